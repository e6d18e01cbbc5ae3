# `make run` starts the workbench, `make test` builds and runs every test; both set up a fresh machine first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup setup-fuzz build test run folder bench fuzz clean

all: build

setup:
	@tools/setup tools/packages.txt

setup-fuzz:
	@tools/setup tools/packages.txt tools/packages-fuzz.txt

# Configured once; from then on the build itself runs CMake again when a CMakeLists.txt changes.
$(BUILD)/build.ninja: | setup
	@cmake -S . -B $(BUILD) -G Ninja

build: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@tools/run RGB $(BUILD)/bin

folder: build
	@tools/run FOLDER $(BUILD)/bin

# Only the benchmark programs, one after another; the first that fails fails the target.
bench: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target run_benchmarks

# The file readers' fuzz targets under AddressSanitizer and UBSan, each run FUZZ_SECONDS; a build
# of their own with clang, apart from the normal one.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
$(FUZZ_BUILD)/build.ninja: | setup-fuzz
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTINTARA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++

fuzz: $(FUZZ_BUILD)/build.ninja
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
