#!/usr/bin/env bash
# The whole Windows test step: the core's tests and the resource check (tools/test-windows-core.sh,
# which also builds the Win32 program and its tests), then the Win32 program's tests under Wine
# without a display at 96, 144, 192 and 288 DPI, the same-pixels comparison with the Qt program at
# ratios 1 and 2, and what reaches an X server (Xvfb, Wine's X11 driver) compared with the Qt
# window's.
# Installs what is missing first. Tells a test that fails from a Wine process that died at start
# (run once more; twice dead is a failure of its own), prints a one-line summary and exits non-zero
# on any failure.
#   tools/test-windows.sh
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source tools/install-missing.sh
source tools/start-xvfb.sh

# Wine's own fonts: the caption buttons' glyphs and the dialogs' MS Sans Serif.
packages=(cmake ninja-build googletest g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64
          fonts-wine xvfb imagemagick python3)
build=build/windows-core
work=$PWD/$build/win32-tests
script=$PWD/tests/pixels/same-game.gestures
qt_pixels=$PWD/build/default/tests/pixels/qt_same_pixels
tests_exe=$build/tests/win32/win32_program_test.exe
pixels_exe=$build/tests/win32/win32_same_pixels.exe
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
[ -x "$wineserver" ] || wineserver=/usr/lib/wine/wineserver

say() { echo "windows: $*"; }
passed=0
failed=0
died=0

install_missing windows "${packages[@]}"

say "the core's tests and the resource check"
core_log=$(mktemp)
tools/test-windows-core.sh 2>&1 | tee "$core_log"
core_status=${PIPESTATUS[0]}
core_summary=$(grep -E '^windows-core: [0-9]+ passed, [0-9]+ failed' "$core_log" | tail -1)
rm -f "$core_log"
if [ -n "$core_summary" ]; then
  passed=$((passed + $(sed -E 's/.*: ([0-9]+) passed.*/\1/' <<<"$core_summary")))
  failed=$((failed + $(sed -E 's/.*passed, ([0-9]+) failed.*/\1/' <<<"$core_summary")))
fi
if [ ! -f "$tests_exe" ] || [ ! -f "$pixels_exe" ]; then
  say "FAILED: the Win32 program's tests did not build (status $core_status)"
  exit 1
fi
((core_status == 0 || failed > 0)) || failed=$((failed + 1))

# The Qt program's surfaces are the reference; the native build makes its runner.
if [ ! -x "$qt_pixels" ]; then
  say "building the Qt reference runner"
  { [ -f build/default/CMakeCache.txt ] || tools/setup.sh default; } >/dev/null &&
    cmake --build build/default --target qt_same_pixels >/dev/null ||
    { say "FAILED: qt_same_pixels does not build"; exit 1; }
fi

rm -rf "$work"
mkdir -p "$work"
prefixes=()
stop_wine() {
  for prefix in "${prefixes[@]}"; do
    WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true
  done
  [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true
}
trap stop_wine EXIT

wine_in() {  # PREFIX program [arguments...]: Wine quiet, without prompts for Mono or Gecko
  local prefix=$1
  shift
  WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" "$@"
}

# One prefix is booted; the others are its copies, each with its own driver and DPI.
base=$work/prefix-base
say "making the Wine prefixes"
if ! (unset DISPLAY; timeout 300 env WINEPREFIX="$base" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
        "$wine" wineboot --init >"$work/boot.log" 2>&1 </dev/null) ||
   ! WINEPREFIX=$base "$wineserver" -w; then
  say "FAILED: Wine does not start (see $work/boot.log)"
  exit 1
fi
# Debian's Wine leaves its own fonts out of a new prefix: without Marlett the caption buttons
# show letters, and the dialogs' MS Sans Serif is some other font.
cp /usr/share/wine/fonts/*.ttf "$base/drive_c/windows/Fonts/" 2>/dev/null || true
make_prefix() {  # NAME null|x11 DPI
  local prefix=$work/prefix-$1
  cp -a "$base" "$prefix"
  prefixes+=("$prefix")
  (
    unset DISPLAY
    [ "$2" = null ] && wine_in "$prefix" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f
    wine_in "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$3" /f
  ) >/dev/null 2>&1 </dev/null
  WINEPREFIX=$prefix "$wineserver" -w
}
make_prefix null96 null 96
make_prefix null144 null 144
make_prefix null192 null 192
make_prefix null288 null 288
make_prefix x96 x11 96
make_prefix x192 x11 192

# A run that never printed the line that shows it started died before it did: once more, then it
# counts as such. attempt LOG MARKER command...: the command's output in LOG, its status in
# LOG.status; fails only when MARKER never shows.
attempt() {
  local log=$1 marker=$2
  shift 2
  for try in 1 2; do
    timeout 600 "$@" >"$log" 2>&1 </dev/null
    echo $? >"$log.status"
    sed -i 's/\r$//' "$log"  # Wine's console ends its lines as Windows does
    grep -q -- "$marker" "$log" && return 0
    ((try == 1)) && echo "(the Wine process died at start; once more)" >>"$log.died"
  done
  return 1
}

run_program_tests() {  # DPI RATIO
  local log=$work/program-tests-$1.log
  if ! attempt "$log" '^\[==========\] Running' env -u DISPLAY PRISMEL_TEST_RATIO="$2" \
         WINEPREFIX="$work/prefix-null$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
         "$wine" "$tests_exe"; then
    echo "died"
    return
  fi
  local ok bad
  ok=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\./\1/p' "$log")
  bad=$(sed -nE 's/^ *([0-9]+) FAILED TESTS?$/\1/p' "$log")
  bad=${bad:-0}
  # Started, but ended before GoogleTest's last word: a crash, one failure more.
  grep -q '^\[==========\] .* ran' "$log" || bad=$((bad + 1))
  echo "${ok:-0} $bad"
}

run_same_pixels() {  # DPI RATIO
  local log=$work/same-pixels-$1.log reference=$work/qt-surface-$2
  if ! attempt "$log" '^\(ok\|FAIL\) ' env -u DISPLAY WINEPREFIX="$work/prefix-null$1" WINEDEBUG=-all \
         WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" "$pixels_exe" --script "$script" --ratio "$2" \
         --reference "$reference"; then
    echo "died"
    return
  fi
  local bad
  bad=$(grep -c '^FAIL ' "$log")
  ((bad > 0 || $(cat "$log.status") == 0)) || bad=1  # it ended before the last snapshot
  echo "$(grep -c '^ok ' "$log") $bad"
}

tally() {  # NAME RESULT LOG
  if [ "$2" = died ]; then
    say "$1: the Wine process died at start, twice (see $3)"
    died=$((died + 1))
    return
  fi
  read -r ok bad <<<"$2"
  say "$1: $ok passed, $bad failed"
  ((bad == 0)) || grep -E -A6 'Failure|^FAIL ' "$3" | head -40
  passed=$((passed + ok))
  failed=$((failed + bad))
}

say "the Qt program's surfaces, the reference"
for ratio in 1 2; do
  QT_QPA_PLATFORM=offscreen "$qt_pixels" --script "$script" --ratio "$ratio" --out "$work/qt-surface-$ratio" \
    >"$work/qt-surface-$ratio.log" 2>&1 || { say "FAILED: qt_same_pixels at ratio $ratio"; exit 1; }
done

# 100%, 150%, 200% and 300%: the ratio is the nearest whole number, as on Linux. The same pixels
# at ratios 1 and 2; at 3 the board is larger than the headless screen, as Qt's reference is not.
say "the Win32 program's tests at 96, 144, 192 and 288 DPI and the same pixels, without a display"
for dpi in 96 144 192 288; do
  run_program_tests "$dpi" $(((dpi + 48) / 96)) >"$work/result-tests-$dpi" &
done
for dpi in 96 192; do
  run_same_pixels "$dpi" $((dpi / 96)) >"$work/result-pixels-$dpi" &
done
wait
for dpi in 96 144 192 288; do
  tally "program tests at $dpi DPI" "$(cat "$work/result-tests-$dpi")" "$work/program-tests-$dpi.log"
done
for dpi in 96 192; do
  tally "same pixels as Qt's surface at $dpi DPI" "$(cat "$work/result-pixels-$dpi")" "$work/same-pixels-$dpi.log"
done

say "what reaches the X server, against the Qt window's, at ratios 1 and 2"
if ! start_xvfb "$work" 1280x1024; then
  say "FAILED: Xvfb did not start"
  exit 1
fi
for ratio in 1 2; do
  dpi=$((96 * ratio))
  shown=$work/shown-$ratio
  log=$work/readback-$ratio.log
  qt_log=$work/readback-qt-$ratio.log
  if ! attempt "$log" '^\(ok\|FAIL\) ' env WINEPREFIX="$work/prefix-x$dpi" WINEDEBUG=-all \
         WINEDLLOVERRIDES="mscoree,mshtml=" python3 tests/pixels/x_readback.py grab "$shown/win32" \
         "$wine" "$pixels_exe" --readback --script "$script" --ratio "$ratio" \
         --reference "$work/qt-surface-$ratio"; then
    tally "the Win32 window on X at ratio $ratio" died "$log"
    continue
  fi
  QT_QPA_PLATFORM=xcb timeout 300 python3 tests/pixels/x_readback.py grab "$shown/qt" "$qt_pixels" --readback \
    --script "$script" --ratio "$ratio" --out "$shown/qt-surface" >"$qt_log" 2>&1 </dev/null
  # The Win32 window's grabs equal the Qt window's, and both the surface Qt drew.
  python3 tests/pixels/x_readback.py compare "$shown/qt" "$shown/win32" >>"$log" 2>&1
  qt_status=$?
  python3 tests/pixels/x_readback.py compare "$work/qt-surface-$ratio" "$shown/win32" >>"$log" 2>&1
  surface_status=$?
  # Counted per snapshot: the runner's own surface checks, then each grab compared.
  ok=$(grep -cE '^ok |: 0 pixels differ$' "$log")
  bad=$(grep -cE '^FAIL |: [1-9][0-9]* pixels differ$|missing from' "$log")
  if ((qt_status != 0 || surface_status != 0 || $(cat "$log.status") != 0)) && ((bad == 0)); then
    bad=1  # a comparison that could not run at all
  fi
  tally "the Win32 window on X at ratio $ratio" "$ok $bad" "$log"
done

total_failed=$((failed + died))
say "$passed passed, $failed failed, $died died at start (logs in $work)"
((total_failed == 0))
