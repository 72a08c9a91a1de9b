#!/usr/bin/env bash
# What a same-pixels runner shows on a real X server is its surface: plays the script with
# --readback on an Xvfb of its own, grabs the view at every snapshot and compares each grab with
# the surface the runner wrote.
#   ReachesTheScreen.sh RATIO RUNNER [ARGUMENTS...]   (the runner gets --out and --readback)
set -euo pipefail
ratio=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=
finish() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# 24-bit colour, so that a grab holds the pixels exactly.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1600x1200x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")

python3 "$here/x_readback.py" grab "$work/shown" "$@" --ratio "$ratio" --out "$work/surface" --readback
python3 "$here/x_readback.py" compare "$work/surface" "$work/shown"
