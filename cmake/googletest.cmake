# GoogleTest, cross-built from the sources that Debian's `googletest` package installs.
set(googletest /usr/src/googletest)

add_library(gtest STATIC ${googletest}/googletest/src/gtest-all.cc ${googletest}/googlemock/src/gmock-all.cc)
target_include_directories(gtest SYSTEM PUBLIC ${googletest}/googletest/include ${googletest}/googlemock/include)
target_include_directories(gtest PRIVATE ${googletest}/googletest ${googletest}/googlemock)
target_compile_options(gtest PRIVATE -w -O0 -fno-sanitize=undefined)

# Tests are not optimised: they are compiled far longer than they run.
quorvane_precompile(test_headers <gmock/gmock.h> <gtest/gtest.h>)
target_include_directories(test_headers SYSTEM PRIVATE ${googletest}/googletest/include ${googletest}/googlemock/include)
target_compile_options(test_headers PRIVATE -O0)

function(quorvane_compile_as_test name)
    target_compile_options(${name} PRIVATE -O0)
    set_target_properties(${name} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM test_headers)
    add_dependencies(${name} test_headers)
endfunction()
