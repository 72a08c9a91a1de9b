#!/usr/bin/env bash
# Start-up of the Windows program under Wine against Wine's own notepad.exe, measured the same way
# for both: from the launch to its top-level window being mapped on an Xvfb of its own (the frame
# shows with its board already drawn), over many runs each, alternating; prints the medians and
# their ratio. Wine is not Windows: only the ratio means anything.
#   bench/windows-startup.sh [RUNS]      (after tools/test-windows.sh has built the program)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install-missing.sh
source tools/start-xvfb.sh
install_missing windows-startup wine64 fonts-wine xvfb xdotool

runs=${1:-21}
program=$PWD/build/windows-core/platform/win32/prismel.exe
[ -f "$program" ] || { echo "windows-startup: build the program first (tools/test-windows.sh)"; exit 1; }
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
finish() {
  "$wineserver" -k 2>/dev/null || true
  [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

start_xvfb "$work" 1280x1024 || { echo "windows-startup: Xvfb did not start"; exit 1; }

# A booted prefix and a running server, so that neither run pays for them.
"$wine" wineboot --init >/dev/null 2>&1
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
"$wineserver" -w
"$wineserver" -p

# Milliseconds from the launch to the window of that title being mapped; the process then ends.
time_to_window() {  # TITLE program [arguments...]
  local title=$1
  shift
  local start end pid
  start=$(date +%s%N)
  "$wine" "$@" >/dev/null 2>&1 &
  pid=$!
  # Polled every few milliseconds: xdotool's own --sync looks only twice a second.
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    (($(date +%s%N) - start < 30000000000)) || break
    sleep 0.005
  done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run of each first, untimed: the file cache.
time_to_window Prismel "$program" >/dev/null
time_to_window "Untitled - Notepad" notepad.exe >/dev/null
: >"$work/prismel"
: >"$work/notepad"
for _ in $(seq "$runs"); do
  time_to_window Prismel "$program" >>"$work/prismel"
  time_to_window "Untitled - Notepad" notepad.exe >>"$work/notepad"
done
ours=$(median <"$work/prismel")
theirs=$(median <"$work/notepad")
echo "prismel.exe: median $ours ms to its window over $runs runs (min $(sort -n "$work/prismel" | head -1), max $(sort -n "$work/prismel" | tail -1))"
echo "notepad.exe: median $theirs ms to its window over $runs runs (min $(sort -n "$work/notepad" | head -1), max $(sort -n "$work/notepad" | tail -1))"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "ratio prismel / notepad: %.2f\n", a / b }'
