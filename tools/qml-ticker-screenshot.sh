#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Shows examples/qml/main.qml with Qt's qml tool on a virtual X display and photographs it:
#   tools/qml-ticker-screenshot.sh [BUILD] [OUT]   (defaults: build, docs/qml-ticker.png)
# Needs a build with the QML module (BUILD/qml), qml-qt6, xvfb, xauth and imagemagick.
set -euo pipefail
build=${1:-build}
out=${2:-docs/qml-ticker.png}
qml=$(command -v qml || echo /usr/lib/qt6/bin/qml) # Debian keeps Qt 6's tools off PATH
export QML_IMPORT_PATH=$PWD/$build/qml
raw=$(mktemp --suffix=.png)
trap 'rm -f "$raw"' EXIT
xvfb-run -a -s "-screen 0 1280x200x24" sh -c "\"$qml\" examples/qml/main.qml & p=\$!; sleep 5;
  import -window root \"$raw\"; kill \$p"
# Without a window manager the window sits at the top-left corner; the black around it is the root's.
convert "$raw" -trim +repage -bordercolor black -border 8 "$out"
echo "Wrote $out"
