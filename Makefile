# The everyday commands. CMake does the building; see docs/conventions.md.
JOBS ?= $(shell nproc)
SEEDS ?= 1-1000

.PHONY: all x64 x86 release test soak run bench format packages clean
.NOTPARALLEL:

all: x64 x86

x64 x86 release: packages
	@test -f build/$@/build.ninja || cmake --preset $@
	cmake --build build/$@ --parallel $(JOBS)

test: all
	ctest --test-dir build/x64 --parallel $(JOBS) --output-on-failure --no-tests=error

soak: x64
	@scripts/soak build/x64 $(SEEDS) $(JOBS)

run: x64
	@scripts/run build/x64

bench: release
	@scripts/bench build/release

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

packages:
	@scripts/install-packages

clean:
	rm -rf build
