#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages a build needs, and only those that are missing.
# Usage: tools/install-deps.sh [--demo] [extra-package ...]
#   --demo  only what building and running the demonstration program needs (what `make run` asks for);
#           without it, everything the tests, the Designer plugin and the API reference need as well.
set -euo pipefail
# The demonstration: a compiler, CMake and Qt's base development files; fonts-dejavu-core so that the
# program's labels have a typeface on a machine without a desktop.
demo_packages=(g++ cmake make qt6-base-dev fonts-dejavu-core)
# The rest of `make test`: GoogleTest and Google Benchmark; qt6-tools-dev, libqt6uitools6 and
# libqt6opengl6-dev (which Qt6UiTools's CMake files need): the Designer plugin and its QUiLoader test;
# pkg-config: the installed-package test; doxygen: make docs; clang-format: the format check `make test`
# runs first (tools/check-format.sh). fonts-dejavu-core is also the typeface the LED-font tests
# rasterise and whose text heights the scaling tests measure. xfonts-base and pcf2bdf: the test that
# loads a system bitmap font as BDF (skipped without them). Qt Quick's development files and QML
# modules: the QML module QxLEDArray, its tests and the qml tool for examples/qml. PyQt6, its .sip
# files, sip and Python's headers: the Python module qxledarray and its test.
test_packages=(libgtest-dev libbenchmark-dev qt6-tools-dev libqt6uitools6 clang-format libqt6opengl6-dev
               pkg-config doxygen xfonts-base pcf2bdf
               qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-window
               qml6-module-qtqml-workerscript qml-qt6 qt6-declarative-dev-tools
               python3-pyqt6 pyqt6-dev sip-tools python3-sipbuild python3-dev)
packages=("${demo_packages[@]}")
if [ "${1:-}" = "--demo" ]; then
  shift
else
  packages+=("${test_packages[@]}")
fi
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
