# GoogleTest, cross-built from the sources that Debian's `googletest` package installs.
set(googletest /usr/src/googletest)

add_library(gtest STATIC ${googletest}/googletest/src/gtest-all.cc ${googletest}/googlemock/src/gmock-all.cc)
target_include_directories(gtest SYSTEM PUBLIC ${googletest}/googletest/include ${googletest}/googlemock/include)
target_include_directories(gtest PRIVATE ${googletest}/googletest ${googletest}/googlemock)
target_compile_options(gtest PRIVATE -w -O0 -fno-sanitize=undefined)
