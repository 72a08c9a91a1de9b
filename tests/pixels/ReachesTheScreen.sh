#!/usr/bin/env bash
# What a same-pixels runner shows on a real X server is its surface: plays the script with
# --readback on an Xvfb of its own, grabs the view at every snapshot and compares each grab with
# the surface the runner wrote.
#   ReachesTheScreen.sh RATIO RUNNER [ARGUMENTS...]   (the runner gets --out and --readback)
set -euo pipefail
ratio=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/start-xvfb.sh"
work=$(mktemp -d)
finish() {
  [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

start_xvfb "$work" 1600x1200 || { echo "Xvfb did not start"; exit 1; }

python3 "$here/x_readback.py" grab "$work/shown" "$@" --ratio "$ratio" --out "$work/surface" --readback
python3 "$here/x_readback.py" compare "$work/surface" "$work/shown"
