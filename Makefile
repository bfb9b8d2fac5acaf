# The two commands a player or developer needs: `make run` and `make test`.
BUILD      := build
BUILD_ASAN := build-asan
JOBS       ?= $(shell nproc)

.PHONY: all deps build build-asan run test bench clean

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

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
