# `make run` starts the workbench, `make test` builds and runs every test; both set up a fresh machine first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build test run folder bench fuzz clean

all: build

setup:
	@tools/setup

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@tools/run RGB $(BUILD)/bin

folder: build
	@tools/run FOLDER $(BUILD)/bin

bench: build
	@for b in $(BUILD)/bench/*; do [ -x "$$b" ] && "$$b"; done; true

# The file readers' fuzz targets under AddressSanitizer and UBSan, each run FUZZ_SECONDS; a build
# of their own with clang, apart from the normal one.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: setup
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTINTARA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
