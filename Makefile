# `make run` starts the workbench, `make test` builds and runs every test; both set up a fresh machine first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build test run folder bench clean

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

clean:
	rm -rf $(BUILD)
