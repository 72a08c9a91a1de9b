# Sourced by the scripts that need an X server of their own:
#   start_xvfb WORKDIR WIDTHxHEIGHT
# starts Xvfb on a free display at 24-bit colour (so that a grab holds the pixels exactly),
# exports DISPLAY and sets XVFB_PID for the caller to stop it; returns 1 when it does not start.
# shellcheck shell=bash
XVFB_PID=

start_xvfb() {
  local work=$1 size=$2
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$work/display" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || return 1
  export DISPLAY=:$(cat "$work/display")
}
