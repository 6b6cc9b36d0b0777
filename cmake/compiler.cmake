set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_SHARED_LIBRARY_PREFIX "")

# Include paths on the command line and relative to the project let every checkout share one compiler cache.
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
                                    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

# The sources are UTF-8; the terminal's texts are GBK, of which GB18030 is the superset that <chrono> compiles in.
string(APPEND CMAKE_CXX_FLAGS " -Wall -Wextra -Werror -Wno-missing-field-initializers -fexec-charset=GB18030")
if(QUORVANE_CHECKS)
    string(APPEND CMAKE_CXX_FLAGS " -O1 -fsanitize=undefined -fsanitize-undefined-trap-on-error -D_GLIBCXX_ASSERTIONS")
else()
    string(APPEND CMAKE_CXX_FLAGS " -O2")
endif()

if(QUORVANE_CPU STREQUAL i686)
    # Prices must round alike at both widths, which x87 arithmetic would not do.
    string(APPEND CMAKE_CXX_FLAGS " -msse2 -mfpmath=sse")
    add_link_options(-Wl,--enable-stdcall-fixup)
endif()
