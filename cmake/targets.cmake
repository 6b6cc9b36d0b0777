# One function for each kind of target. Each builds all sources in and below the calling folder, or only those of
# FROM <folders or files>, and links LINKS <libraries>. NEEDS <targets> are built first: what it loads at run time.

# Every program and library of the installation folder.
add_custom_target(whole_terminal)

# Adds every folder below `top` that has a CMakeLists.txt.
function(quorvane_add_folders top)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

macro(quorvane_read_arguments)
    cmake_parse_arguments(arg "" "SHARDS" "FROM;LINKS;NEEDS" ${ARGN})
    if(NOT arg_FROM)
        set(arg_FROM .)
    endif()
    set(sources "")
    foreach(entry ${arg_FROM})
        cmake_path(ABSOLUTE_PATH entry NORMALIZE OUTPUT_VARIABLE path)
        if(IS_DIRECTORY ${path})
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${path}/*.cpp ${path}/*.def)
        else()
            file(GLOB found CONFIGURE_DEPENDS ${path})
        endif()
        list(APPEND sources ${found})
    endforeach()
endmacro()

function(quorvane_compile_as_product name)
    target_precompile_headers(${name} REUSE_FROM product_headers)
endfunction()

# At 32 bits the linker derives a DLL's preferred address from a hash of its name, in the range where Wine keeps its
# own 32-bit system libraries (0x61500000 and up): Frame.dll and Communication.dll fell on user32, Skinvault.dll on
# gdi32, Filltally.dll on shell32, and Entrytally.dll on Plainticket.dll. Wine then maps such a library elsewhere and
# applies its relocations, at every start. So each of ours gets an address of its own, one slot apart in the order of
# declaration, from 0x20000000: above the few of Wine's that sit at 0x10000000 (usp10.dll, tzres.dll, ...) and below
# the rest. At 64 bits none of ours was moved.
set_property(GLOBAL PROPERTY quorvane_next_image_base 0x20000000)
function(quorvane_set_image_base name)
    if(NOT QUORVANE_CPU STREQUAL i686)
        return()
    endif()
    set(slot 0x400000)  # 4 MB: the largest library, Ledgerpane.dll with the run-time checks, takes 2.6 MB
    get_property(base GLOBAL PROPERTY quorvane_next_image_base)
    target_link_options(${name} PRIVATE -Wl,--image-base,${base})
    math(EXPR next "${base} + ${slot}" OUTPUT_FORMAT HEXADECIMAL)
    set_property(GLOBAL PROPERTY quorvane_next_image_base ${next})
endfunction()

macro(quorvane_finish_binary name folder)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    get_target_property(type ${name} TYPE)
    if(type STREQUAL SHARED_LIBRARY)
        quorvane_set_image_base(${name})
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
    add_dependencies(${name} installation ${arg_NEEDS})
    file(RELATIVE_PATH source_folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(source_folder MATCHES "^(src|standins)/")
        add_dependencies(whole_terminal ${name})
    endif()
endmacro()

# A static library, compiled into whatever links it.
function(quorvane_library name)
    quorvane_read_arguments(${ARGN})
    add_library(${name} STATIC ${sources})
    quorvane_compile_as_product(${name})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

# A DLL of the installation folder. It exports what its .def file lists, or everything when it has none.
function(quorvane_dll name)
    quorvane_read_arguments(${ARGN})
    add_library(${name} SHARED ${sources})
    quorvane_compile_as_product(${name})
    target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
    quorvane_finish_binary(${name} ${QUORVANE_DIST})
endfunction()

# A bus module, <name>.dll, with the two bus exports (see bus/module.h). Its code is also the static library
# <name>Code, for tests of its classes.
function(quorvane_module name)
    quorvane_read_arguments(${ARGN})
    add_library(${name}Code STATIC ${sources})
    quorvane_compile_as_product(${name}Code)
    target_link_libraries(${name}Code PUBLIC ${arg_LINKS} bus)
    add_library(${name} SHARED $<TARGET_OBJECTS:bus_exports> ${PROJECT_SOURCE_DIR}/src/bus/exports/module.def)
    set(arg_LINKS ${name}Code)
    quorvane_finish_binary(${name} ${QUORVANE_DIST})
endfunction()

# A program of the installation folder.
function(quorvane_program name)
    quorvane_read_arguments(${ARGN})
    add_executable(${name} ${sources})
    quorvane_compile_as_product(${name})
    quorvane_finish_binary(${name} ${QUORVANE_DIST})
endfunction()

# A GoogleTest program. CTest runs it in a sandbox of its own, or in SHARDS <n> of them side by side.
function(quorvane_test name)
    quorvane_read_arguments(${ARGN})
    add_executable(${name} ${sources})
    quorvane_compile_as_test(${name})
    list(APPEND arg_LINKS test_support)
    quorvane_finish_binary(${name} ${PROJECT_BINARY_DIR}/tests)

    if(NOT arg_SHARDS)
        set(arg_SHARDS 1)
    endif()
    foreach(shard RANGE 1 ${arg_SHARDS})
        set(test ${name})
        if(arg_SHARDS GREATER 1)
            set(test ${name}/${shard})
        endif()
        math(EXPR index "${shard} - 1")
        add_test(NAME ${test} COMMAND ${PROJECT_SOURCE_DIR}/scripts/sandbox $<TARGET_FILE:${name}> --gtest_brief=1)
        set_tests_properties(${test} PROPERTIES
                             TIMEOUT 600 ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# A benchmark program, <name>_bench: test cases that measure with bench/measure.h. Only `make bench` runs it.
function(quorvane_bench name)
    quorvane_read_arguments(${ARGN})
    add_executable(${name}_bench ${sources})
    list(APPEND arg_LINKS bench_support test_support)
    quorvane_finish_binary(${name}_bench ${PROJECT_BINARY_DIR}/tests)
endfunction()
