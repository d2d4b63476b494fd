# SPDX-License-Identifier: MIT
# Two entry points for a fresh Debian 12 machine:
#   make run    builds the demonstration program (and only what it links) and starts it
#   make test   checks the formatting of the C++ sources, then builds everything with warnings as errors
#               and runs every test (plain build, then ASan + UBSan build)
# Both install missing Debian packages first. `make help` lists every target.

BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

# One configuration for `make run` and the plain test build: `make test` after `make run` only adds
# targets to the same folder and rebuilds nothing. Parts whose packages `make run` does not install
# (GoogleTest, the Designer plugin, Doxygen) are skipped at configure time and join when they appear.
# The benchmarks have a Release build of their own (`make bench`), so the test builds leave them out.
# Optimised without debug information (the program runs fast; the build costs a quarter less CPU).
# Tests run one process per GoogleTest suite (see SANITIZE_FLAGS); tools/test-case-summary.sh counts the cases.
BUILD_FLAGS = -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DLEDARRAY_BENCH=OFF -DLEDARRAY_UNITY_BUILD=ON -DLEDARRAY_TESTS_BY_SUITE=ON \
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" $(CMAKE_FLAGS)
# The sanitizer build: optimised a little (-O1, as the sanitizers' own documentation advises), which
# makes the instrumented tests several times faster than -O0 and keeps stack traces exact. Debug
# information is line tables only (-g1): every report still names file and line, and the build costs
# a third less CPU than with full -g. The examples are compiled once, by the plain build.
# Its tests run one process per GoogleTest suite (a sanitized process costs about 0.6 s of CPU before its
# first case); tools/test-case-summary.sh then counts the cases from the suites' reports.
SANITIZE_FLAGS = -DLEDARRAY_SANITIZE=ON -DLEDARRAY_BENCH=OFF -DLEDARRAY_UNITY_BUILD=ON -DLEDARRAY_EXAMPLES=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DLEDARRAY_TESTS_BY_SUITE=ON \
  "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON $(CMAKE_FLAGS)
# ctest: every test of a run fails the run, and a folder with no tests is an error, not a pass.
CTEST = QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j $(JOBS)

.DEFAULT_GOAL := all

.PHONY: help all deps deps-demo configure run demo test check-format test-plain test-sanitize bench fuzz \
  screenshots docs package install python clean

help:
	@echo "Targets (measured from a fresh clone on a 2-core machine, packages already installed):"
	@echo "  make run           build the demonstration program only and start it (1.7 min CPU, 1.1 min wall)"
	@echo "  make test          format check, plain and ASan + UBSan builds, every test in both (17 min CPU, 9 min wall)"
	@echo "  make test-plain    only the plain build and its tests (about 3.8 min wall)"
	@echo "  make test-sanitize only the sanitizer build and its tests (about 5.2 min wall)"
	@echo "  make check-format  clang-format --dry-run over the tracked C++ sources (seconds)"
	@echo "  make all           build everything of the plain configuration, tests included (about 9 min CPU)"
	@echo "  make bench         Release build of the benchmarks and one full run (about 8 min)"
	@echo "  make fuzz          the libFuzzer targets with clang 14 (about 3 min CPU)"
	@echo "  make screenshots   the program on virtual X displays at 96, 120 and 192 dpi (about 4 min)"
	@echo "  make docs          the API reference with Doxygen (under a minute)"
	@echo "  make package       Release build in build-package/ and its runtime and -dev .debs (about 6 min CPU)"
	@echo "  make install       install into PREFIX (default /usr/local; after make all)"
	@echo "  make python        build the Python module qxledarray and install it with the libraries into PREFIX"
	@echo "  make clean         remove every build folder"

deps:
	@tools/install-deps.sh

deps-demo:
	@tools/install-deps.sh --demo

configure:
	cmake -S . -B $(BUILD) $(BUILD_FLAGS)

all: deps configure
	cmake --build $(BUILD) -j $(JOBS)

demo: deps-demo configure
	cmake --build $(BUILD) -j $(JOBS) --target ledarray-demo

run: demo
	$(BUILD)/src/demo/ledarray-demo

test: check-format test-plain test-sanitize

# clang-format --dry-run -Werror over the tracked C++ sources (.clang-format); changes nothing.
check-format: deps
	tools/check-format.sh

# The test builds treat every compiler warning as an error (BUILD_FLAGS, SANITIZE_FLAGS).
test-plain: deps check-format configure
	cmake --build $(BUILD) -j $(JOBS)
	@test -x $(BUILD)/tests/unit-tests || { echo "The unit tests were not configured (see cmake's messages above)"; exit 1; }
	rm -rf $(BUILD)/test-reports
	cd $(BUILD) && $(CTEST)
	tools/test-case-summary.sh $(BUILD)/test-reports

test-sanitize: deps check-format
	cmake -S . -B $(SANITIZE_BUILD) $(SANITIZE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@test -x $(SANITIZE_BUILD)/tests/unit-tests || { echo "The unit tests were not configured (see cmake's messages above)"; exit 1; }
	rm -rf $(SANITIZE_BUILD)/test-reports
	cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1 $(CTEST)
	tools/test-case-summary.sh $(SANITIZE_BUILD)/test-reports

# Benchmarks in a Release build of their own, three interleaved repetitions each (a few minutes);
# each result is printed as it finishes, the ratios to the peers at the end, each goal marked met or
# MISSED, and a last line "goals: M met, K missed" (a report: the exit status stays 0). BENCH_ARGS=--soak adds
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

screenshots: demo
	@tools/install-deps.sh xvfb xauth x11-xserver-utils imagemagick
	tools/xvfb-screenshots.sh $(BUILD)

docs: deps configure
	cmake --build $(BUILD) --target docs

# The .debs (CPack) from a Release build of the libraries and the Designer plugin of its own:
# build-package/libqxledarray1_1.3_amd64.deb (shared libraries, Designer plugin, QML module),
# build-package/qxledarray-dev_1.3_amd64.deb (headers, CMake package, pkg-config file), and when
# PyQt6's build parts are there build-package/python3-qxledarray_1.3_amd64.deb (the Python module, in
# Debian's folder for the system's python3). The QML module is in the runtime package.
# Compiled with Debian's own build flags (dpkg-buildflags with every hardening feature: stack
# protector, _FORTIFY_SOURCE, format checks, relro and bindnow) less -g: the packages carry no debug
# symbols. dpkg-dev brings dpkg-buildflags and the dpkg-shlibdeps CPack asks for the dependencies.
PACKAGE_BUILD ?= build-package
PACKAGE_BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps
	@tools/install-deps.sh dpkg-dev
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DLEDARRAY_TESTS=OFF -DLEDARRAY_BENCH=OFF \
	  -DLEDARRAY_DEMO=OFF -DLEDARRAY_EXAMPLES=OFF -DLEDARRAY_PYTHON_DIR=lib/python3/dist-packages \
	  "-DCMAKE_CXX_FLAGS=$(filter-out -g,$(shell $(PACKAGE_BUILDFLAGS) CXXFLAGS) $(shell $(PACKAGE_BUILDFLAGS) CPPFLAGS))" \
	  -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG "-DCMAKE_SHARED_LINKER_FLAGS=$(shell $(PACKAGE_BUILDFLAGS) LDFLAGS)" \
	  "-DCMAKE_MODULE_LINKER_FLAGS=$(shell $(PACKAGE_BUILDFLAGS) LDFLAGS)" $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

# PREFIX=/usr/local by default; the Designer plugin goes where Qt's plugins are under that prefix.
PREFIX ?= /usr/local
install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Python module for PyQt6 (python3-pyqt6, pyqt6-dev, sip-tools, python3-sipbuild, python3-dev) and
# the shared libraries it loads, installed where the system's python3 finds them under PREFIX
# (/usr/local/lib/python3.X/dist-packages by default).
python: deps configure
	@grep -q '^LEDARRAY_PYTHON_DIR:' $(BUILD)/CMakeCache.txt || { echo "The Python module was not configured (see cmake's messages above)"; exit 1; }
	cmake --build $(BUILD) -j $(JOBS) --target qxledarray-python
	cmake --install $(BUILD) --prefix $(PREFIX) --component runtime
	cmake --install $(BUILD) --prefix $(PREFIX) --component python

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD) build-fuzz
