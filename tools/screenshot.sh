#!/usr/bin/env bash
# Makes the README's screenshot of a game in progress: starts Prismel under Xvfb, starts a game
# from the menu, marks two cells, fires a port, then holds the right button on it (the preview
# through the marks with the real exits over it) and saves the window as doc/screenshot.png.
#   tools/screenshot.sh [output.png]
#   PRISMEL_BUILD_DIR            a configured build to take the program from, instead of setting
#                                up and building the default preset
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install-missing.sh
install_missing screenshot xvfb xauth xdotool imagemagick
output=${1:-doc/screenshot.png}
build=${PRISMEL_BUILD_DIR:-build/default}
if [ -n "${PRISMEL_BUILD_DIR:-}" ]; then
  cmake --build "$build" --target prismel >/dev/null
else
  tools/setup.sh default >/dev/null
fi
program=$(realpath "$build/platform/qt/prismel")

xvfb-run -a -s "-screen 0 800x600x24" bash -s "$program" "$output" <<'SESSION'
set -euo pipefail
"$1" 2>/dev/null &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdotool search --name '^Prismel$' >/dev/null 2>&1 && break; sleep 0.1; done
window=$(xdotool search --name '^Prismel$' | head -1)
sleep 0.5
# Without a window manager the window sits at the screen's corner; the board starts below the
# menu bar, about 21 pixels down.
xdotool mousemove 20 8 click 1 sleep 0.3 mousemove 40 30 click 1 sleep 0.3   # File > New
xdotool mousemove 100 150 click 1 sleep 0.2                                   # a red mark
# Clicks further apart than a double click: the second press of a double click is ignored.
xdotool mousemove 190 140 click 1 sleep 0.6 click 1 sleep 0.6 click 1 sleep 0.6 click 1 sleep 0.6  # yellow
xdotool mousemove 20 140 click 1 sleep 0.6                                    # fire row 2's left port
xdotool mousemove 130 35 click 1 sleep 0.6                                    # and column 2's top port
xdotool mousemove 20 140 mousedown 3 sleep 0.5                                # hold the right button
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
xdotool mouseup 3
SESSION
echo "screenshot: wrote $output"
