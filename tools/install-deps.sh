#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages the build needs, and only those that are missing.
# Usage: tools/install-deps.sh [extra-package ...]
set -euo pipefail
# qt6-tools-dev, libqt6uitools6 and libqt6opengl6-dev (which Qt6UiTools's CMake files need): the Designer
# plugin and its QUiLoader test; pkg-config: the installed-package test; doxygen: make docs;
# fonts-dejavu-core: the typeface the LED-font tests rasterise and whose text heights the scaling tests measure.
# clang-format: the format check `make test` runs first (tools/check-format.sh).
# xfonts-base and pcf2bdf: the test that loads a system bitmap font as BDF (skipped without them).
packages=(g++ cmake make qt6-base-dev libgtest-dev libbenchmark-dev qt6-tools-dev libqt6uitools6 clang-format
          libqt6opengl6-dev pkg-config doxygen fonts-dejavu-core xfonts-base pcf2bdf "$@")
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
