# The two commands a player or developer needs: `make run` and `make test`.
BUILD      := build
BUILD_ASAN := build-asan
BUILD_FUZZ := build-fuzz
JOBS       ?= $(shell nproc)
# make fuzz: seconds per target, how many targets at once, which targets.
FUZZ_SECONDS  ?= 60
FUZZ_PARALLEL ?= 1
FUZZ_TARGETS  ?=

.PHONY: all deps build build-asan run test bench fuzz clean

all: build

deps:
	@scripts/install-deps

# Warnings are errors in the project's own trees only (see
# cmake/ProjectWarnings.cmake); a changed Makefile configures the trees again.
$(BUILD)/build.ninja: Makefile | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON

$(BUILD_ASAN)/build.ninja: Makefile | deps
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWARNINGS_AS_ERRORS=ON \
	  -DENABLE_SANITIZERS=ON -DENABLE_E2E=OFF -DBUILD_BENCHMARKS=OFF

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(BUILD_ASAN)/build.ninja
	cmake --build $(BUILD_ASAN) -j $(JOBS)

run: build
	cd $(BUILD)/game && ./zorvatine

# The sanitizer tree runs first so that the last lines printed are the
# summary of the full run, end-to-end tests included.
test: build build-asan
	ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The readers under libFuzzer: Clang, every fuzz target for FUZZ_SECONDS.
fuzz:
	@FUZZ=1 scripts/install-deps
	cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DENABLE_FUZZING=ON -DENABLE_E2E=OFF -DBUILD_BENCHMARKS=OFF
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	tests/fuzz/run-targets $(BUILD_FUZZ) $(FUZZ_SECONDS) $(FUZZ_PARALLEL) $(FUZZ_TARGETS)

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ)
