#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of the real demonstration program on a virtual X display, at several screen densities.
#
# Usage: tools/xvfb-screenshots.sh [BUILD_DIR] [OUT_DIR] [DPI ...]
#   BUILD_DIR  where ledarray-demo was built (default: build)
#   OUT_DIR    where the pictures go (default: BUILD_DIR/screenshots)
#   DPI        screen densities to photograph (default: 96 120 192); 96 lands in OUT_DIR itself,
#              every other density in OUT_DIR/dpi-N
#
# Each density gets its own virtual display whose X resources say "Xft.dpi: N" (set through xrdb, as
# a desktop does at 125 % or 200 %); the program scales its form to it while reading it. The program
# visits its five pages by itself (--screenshot); it saves each page's window as page-N-NAME.png and
# prints "page N ready". While it holds the page on the screen, this script photographs the whole X
# screen (ImageMagick's import) as screen-N.png; without a window manager the window sits frameless
# at its designed place (243, 136).
# Needs: xvfb-run (xvfb, xauth), xrdb (x11-xserver-utils) and import (imagemagick).
set -euo pipefail
build=${1:-build}
out=${2:-$build/screenshots}
shift $(($# > 2 ? 2 : $#))
densities=("$@")
[ ${#densities[@]} -gt 0 ] || densities=(96 120 192)
demo=$build/src/demo/ledarray-demo
[ -x "$demo" ] || { echo "No program at $demo: build the ledarray-demo target first." >&2; exit 1; }
for tool in xvfb-run xrdb import; do
  command -v "$tool" >/dev/null || {
    echo "Missing $tool (apt-get install xvfb xauth x11-xserver-utils imagemagick)." >&2; exit 1; }
done
for dpi in "${densities[@]}"; do
  [[ $dpi =~ ^[0-9]+$ ]] && [ "$dpi" -ge 24 ] && [ "$dpi" -le 768 ] || {
    echo "Not a screen density (24 .. 768): $dpi" >&2; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)
demo=$(cd "$(dirname "$demo")" && pwd)/$(basename "$demo")

for dpi in "${densities[@]}"; do
  dir=$out
  [ "$dpi" = 96 ] || dir=$out/dpi-$dpi
  mkdir -p "$dir"
  echo "== $dpi dpi: $dir"
  # Runs inside the virtual display: the density first, then the program in the background, one
  # screen photo per ready page. The screen is large enough for the form at 192 dpi; -noreset keeps
  # the server (and so the resources xrdb set) alive when xrdb, its first client, disconnects.
  xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash -c '
    set -euo pipefail
    dir=$1; demo=$2; dpi=$3
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    echo "Xft.dpi: $dpi" | xrdb -merge
    while read -r word page rest; do
      echo "$word $page $rest"
      if [ "$word" = page ] && [[ $rest == ready* ]]; then
        import -window root "$dir/screen-$page.png"
      fi
    done < <("$demo" --screenshot "$dir" --hold 1500)
  ' screenshots "$dir" "$demo" "$dpi"
done

find "$out" -name '*.png' | sort
