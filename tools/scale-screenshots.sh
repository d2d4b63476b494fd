#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Qt widget example at several device pixel ratios: one picture of its window per Qt scale factor,
# at device resolution, on the offscreen platform. The LED array keeps its physical size beside the
# spin box and the label, and its LEDs stay equal and crisp.
#
# Usage: tools/scale-screenshots.sh EXAMPLE OUT_DIR [FACTOR ...]
#   EXAMPLE  the built qt-widget-example (examples/qt-widget, built against the installed package;
#            `make test` builds one under build/tests/)
#   OUT_DIR  where qt-widget-scale-FACTOR.png go
#   FACTOR   Qt scale factors (default: 1 1.25 2 3)
set -euo pipefail
[ $# -ge 2 ] || { echo "Usage: $0 EXAMPLE OUT_DIR [FACTOR ...]" >&2; exit 2; }
example=$1
out=$2
shift 2
factors=("$@")
[ ${#factors[@]} -gt 0 ] || factors=(1 1.25 2 3)
[ -x "$example" ] || { echo "No program at $example" >&2; exit 1; }
for factor in "${factors[@]}"; do
  [[ $factor =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "Not a scale factor: $factor" >&2; exit 1; }
done
mkdir -p "$out"
for factor in "${factors[@]}"; do
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$factor "$example" --screenshot "$out/qt-widget-scale-$factor.png"
done
