#!/usr/bin/env bash
# Starts the installed program as a desktop does, from its entry's Exec line, on a virtual
# screen: a window must appear whose X11 class is the entry's StartupWMClass, or the desktop
# cannot tell that the program it launched has started.
#   check-launch.sh STAGE
set -euo pipefail

# Second stage, on the virtual screen: start the program, wait up to 20 s for its first windows
# to carry a class, and compare; the program is ended either way.
if [ "${1:-}" = --on-screen ]; then
  program=$2 wm_class=$3
  "$program" & pid=$!
  trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    classes=$(for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
                xprop -id "$id" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = //p'
              done)
    [ -z "$classes" ] || break
    kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended without a window" >&2; exit 1; }
    sleep 0.2
  done
  echo "Window classes (instance, class): ${classes:-none within 20 s}"
  grep -qF ", \"$wm_class\"" <<<"$classes" && exit 0
  echo "FAIL: no window of class '$wm_class'" >&2
  exit 1
fi

stage=$1
entry=$stage/usr/share/applications/org.prismel.Prismel.desktop
program=$stage$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --on-screen "$program" "$wm_class"
