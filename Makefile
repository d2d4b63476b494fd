# SPDX-License-Identifier: MIT
# Two entry points for a fresh Debian 12 machine:
#   make run    builds the demonstration program and starts it
#   make test   checks the formatting of the C++ sources, then builds everything with warnings as errors
#               and runs every test (plain build, then ASan + UBSan build)
# Both install missing Debian packages first.

BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps run test check-format test-plain test-sanitize bench fuzz screenshots docs package install clean

all: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@tools/install-deps.sh

run: all
	$(BUILD)/src/demo/ledarray-demo

test: check-format test-plain test-sanitize

# clang-format --dry-run -Werror over the tracked C++ sources (.clang-format); changes nothing.
check-format: deps
	tools/check-format.sh

# The test builds treat every compiler warning as an error.
test-plain: deps check-format
	cmake -S . -B $(BUILD) -DLEDARRAY_BENCH=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: deps check-format
	cmake -S . -B $(SANITIZE_BUILD) -DLEDARRAY_SANITIZE=ON -DLEDARRAY_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

# Benchmarks in a Release build of their own, three interleaved repetitions each (a few minutes);
# each result is printed as it finishes, the ratios to the peers at the end. BENCH_ARGS=--soak adds
# the 100,000-round soak of the demonstration form; other Google Benchmark options go there too.
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DLEDARRAY_BENCH=ON -DLEDARRAY_TESTS=OFF -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target ledarray-bench
	QT_QPA_PLATFORM=offscreen $(BENCH_BUILD)/bench/ledarray-bench --benchmark_repetitions=3 \
	  --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true \
	  --benchmark_min_time=0.2 $(BENCH_ARGS)

fuzz:
	@tools/install-deps.sh clang-14 libclang-rt-14-dev
	CXX=clang++-14 cmake -S . -B build-fuzz -DLEDARRAY_FUZZ=ON -DLEDARRAY_TESTS=OFF -DLEDARRAY_BENCH=OFF -DLEDARRAY_DEMO=OFF
	cmake --build build-fuzz -j $(JOBS)

screenshots: all
	@tools/install-deps.sh xvfb xauth x11-xserver-utils imagemagick
	tools/xvfb-screenshots.sh $(BUILD)

docs: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target docs

# The .debs (CPack) from a Release build of the libraries and the Designer plugin of its own:
# build-package/libqxledarray1_1.3_amd64.deb (shared libraries, plugin) and
# build-package/qxledarray-dev_1.3_amd64.deb (headers, CMake package, pkg-config file).
PACKAGE_BUILD ?= build-package
package: deps
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DLEDARRAY_TESTS=OFF -DLEDARRAY_BENCH=OFF \
	  -DLEDARRAY_DEMO=OFF -DLEDARRAY_EXAMPLES=OFF $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

# PREFIX=/usr/local by default; the Designer plugin goes where Qt's plugins are under that prefix.
PREFIX ?= /usr/local
install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD) build-fuzz
