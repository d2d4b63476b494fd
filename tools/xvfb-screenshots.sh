#!/usr/bin/env bash
# Screenshots of the real demonstration program on a virtual X display.
#
# Usage: tools/xvfb-screenshots.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  where ledarray-demo was built (default: build)
#   OUT_DIR    where the pictures go (default: BUILD_DIR/screenshots)
#
# The program visits its five pages by itself (--screenshot); it saves each page's window as
# OUT_DIR/page-N-NAME.png and prints "page N ready". While it holds the page on the screen, this
# script photographs the whole X screen (ImageMagick's import) as OUT_DIR/screen-N.png; without a
# window manager the window sits frameless at its designed place (243, 136).
# Needs: xvfb-run (xvfb, xauth) and import (imagemagick).
set -euo pipefail
build=${1:-build}
out=${2:-$build/screenshots}
demo=$build/src/demo/ledarray-demo
[ -x "$demo" ] || { echo "No program at $demo: build the ledarray-demo target first." >&2; exit 1; }
for tool in xvfb-run import; do
  command -v "$tool" >/dev/null || { echo "Missing $tool (apt-get install xvfb xauth imagemagick)." >&2; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)

# Runs inside the virtual display: the program in the background, one screen photo per ready page.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  out=$1; demo=$2
  unset QT_QPA_PLATFORM
  while read -r word page rest; do
    echo "$word $page $rest"
    if [ "$word" = page ] && [[ $rest == ready* ]]; then
      import -window root "$out/screen-$page.png"
    fi
  done < <("$demo" --screenshot "$out" --hold 1500)
' screenshots "$out" "$(cd "$(dirname "$demo")" && pwd)/$(basename "$demo")"

ls -1 "$out"/*.png
