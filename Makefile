# `make run` starts the workbench from its program folder, `make test` builds and runs every test;
# both set up a fresh machine first.
BUILD ?= build
JOBS ?= $(shell nproc)
# The program folder `make install` lays out: the programs, their pictures and the users'
# projects. Never inside the build tree, so `make clean` cannot take the projects with it.
TINTARA_HOME ?= $(shell tools/home)
HOME_FOLDER := $(abspath $(TINTARA_HOME))

.PHONY: all setup setup-fuzz build test install run folder bench fuzz clean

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

# Brings the programs and pictures of the program folder up to date; its table, index and
# RGB.bmp stay as they are.
install: build
	@cmake --install $(BUILD) --prefix "$(HOME_FOLDER)"

# A desktop program needs a display: said before anything is built.
run:
	@tools/run --check RGB
	@$(MAKE) --no-print-directory install
	@tools/run RGB "$(HOME_FOLDER)"

folder:
	@tools/run --check FOLDER
	@$(MAKE) --no-print-directory install
	@tools/run FOLDER "$(HOME_FOLDER)"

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

# Only what the builds made; the program folder and its projects stay. A table left in a build
# folder (`make run` started the programs there before they had a program folder) is kept.
clean:
	@left=$$(find $(BUILD) $(FUZZ_BUILD) -iname PROJECT.DBF 2>/dev/null); \
	if [ -n "$$left" ]; then \
	  echo "clean: projects are kept in the build: $$left; move it with its PROJECT.CDX into $(HOME_FOLDER) first" >&2; \
	  exit 1; \
	fi
	rm -rf $(BUILD) $(FUZZ_BUILD)
