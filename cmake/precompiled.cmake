# Most of a source file's compile time is <windows.h> and the standard library, so those are compiled once: as
# `product_headers`, and with GoogleTest as `test_headers`.
set(common_headers <windows.h> <algorithm> <array> <atomic> <chrono> <cmath> <cstring> <functional> <map> <memory>
                   <mutex> <optional> <set> <span> <string> <string_view> <utility> <vector>)

function(quorvane_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${common_headers} ${ARGN})

    # What ccache hashes in place of the precompiled file, whose bytes differ from build to build.
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${common_headers} ${ARGN}\n")
endfunction()

quorvane_precompile(product_headers)
