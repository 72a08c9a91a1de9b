#!/usr/bin/env bash
# Runs a program in a Wayland session of its own: Debian's weston on its headless backend, with a
# runtime folder and a socket of its own, stopped again when the program ends.
#   OnWeston.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
finish() {
  [ -z "$weston_pid" ] || { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; } || true
  rm -rf "$runtime"
}
trap finish EXIT

# A screen shorter than the largest board, so that fitting the frame to it shows.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=prismel-test \
  --width=1024 --height=768 --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/prismel-test" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$runtime/prismel-test" ]; then
  echo "weston did not start:"
  cat "$runtime/weston.log"
  exit 1
fi

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=prismel-test QT_QPA_PLATFORM=wayland "$@"
