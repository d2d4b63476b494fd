#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/marquee.gif: pictures of the ticker example from the offscreen platform, one marquee tick
# apart, assembled by ImageMagick. Usage: tools/marquee-animation.sh [build-dir]
set -euo pipefail
build=${1:-build}
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
QT_QPA_PLATFORM=offscreen "$build/examples/marquee/ledarray-marquee" --frames "$frames" 120
convert -delay 6 -loop 0 "$frames"/frame-*.png -layers Optimize docs/marquee.gif
echo "docs/marquee.gif written"
