# The everyday commands. CMake does the building; see docs/conventions.md.
# WIDTH=x86 makes `soak`, `run` and `bench` use the 32-bit build; `test` always runs both widths. QUICK=1 runs each
# benchmark in few rounds and holds no ratio to its limit, which shows that every one runs.
JOBS ?= $(shell nproc)
SEEDS ?= 1-1000
WIDTH ?= x64
RELEASE = $(if $(filter x86,$(WIDTH)),release-x86,release)
# Each width's tests get half of the jobs, so that the two run side by side.
HALF_JOBS = $(shell echo $$(( ($(JOBS) + 1) / 2 )))

.PHONY: all x64 x86 release release-x86 test test-x64 test-x86 soak run bench format packages clean
.NOTPARALLEL:

all: x64 x86

x64 x86 release release-x86: packages
	@test -f build/$@/build.ninja || cmake --preset $@
	cmake --build build/$@ --parallel $(JOBS)

test: all
	@scripts/test-both-widths $(HALF_JOBS)

test-x64 test-x86: test-%: %
	ctest --test-dir build/$* --parallel $(JOBS) --output-on-failure --no-tests=error

soak: $(WIDTH)
	@scripts/soak build/$(WIDTH) $(SEEDS) $(JOBS)

run: $(WIDTH)
	@scripts/run build/$(WIDTH)

bench: $(RELEASE)
	@scripts/bench build/$(RELEASE) $(if $(QUICK),--quick)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

packages:
	@scripts/install-packages

clean:
	rm -rf build
