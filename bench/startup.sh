#!/usr/bin/env bash
# Start-up and memory against the toolkit's floor, side by side in one run: the bare Qt window
# with the same menus and status bar, and the real program as far as its first painted board.
# Each is started many times, interleaved, after a few unmeasured warm-up runs; the figures are
# the median wall time from process start to exit and the median peak resident memory.
# Runs on the platform that QT_QPA_PLATFORM names if it is set; else on the X server in DISPLAY
# if there is one, else under Xvfb if installed, else on Qt's offscreen platform. The report says
# which.
#   bench/startup.sh [runs]      runs of each program, 40 unless given
#   PRISMEL_BUILD_DIR            the build to measure, build/default unless given
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-40}
build=${PRISMEL_BUILD_DIR:-build/default}
bin=$build/bench/startup

if [ -n "${QT_QPA_PLATFORM:-}" ] && [ -z "${PRISMEL_STARTUP_PLATFORM:-}" ]; then
  export PRISMEL_STARTUP_PLATFORM="Qt's $QT_QPA_PLATFORM platform, as QT_QPA_PLATFORM asks"
elif [ -z "${DISPLAY:-}" ] && [ -z "${PRISMEL_STARTUP_PLATFORM:-}" ]; then
  if command -v xvfb-run > /dev/null; then
    PRISMEL_STARTUP_PLATFORM="Xvfb (xcb)" exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
  fi
  export QT_QPA_PLATFORM=offscreen PRISMEL_STARTUP_PLATFORM="Qt's offscreen platform (no X server, no Xvfb)"
fi
platform=${PRISMEL_STARTUP_PLATFORM:-"the X server $DISPLAY (xcb)"}

if [ ! -x "$bin/bench_first_board_paint" ] || [ ! -x "$bin/bench_bare_window" ]; then
  cmake --build "$build" --target bench_launch bench_bare_window bench_first_board_paint
fi
programs=(bench_bare_window bench_first_board_paint)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One start of program; appends "microseconds KiB" to its results, and fails on a bad exit.
measure() {
  local program=$1 out
  out=$("$bin/bench_launch" "$bin/$program" 2> /dev/null)
  read -r micros kib status <<< "$out"
  if [ "$status" != 0 ]; then
    echo "startup: $program exited with status $status" >&2
    exit 1
  fi
  echo "$micros $kib" >> "$work/$program"
}

for ((i = 0; i < 3; ++i)); do
  for program in "${programs[@]}"; do
    measure "$program"
  done
done
rm -f "$work"/bench_*

# Interleaved, in alternating order, so that drift of the machine falls on both alike.
for ((i = 0; i < runs; ++i)); do
  if ((i % 2)); then order=(1 0); else order=(0 1); fi
  for k in "${order[@]}"; do
    measure "${programs[$k]}"
  done
done

median() {  # column of the results file
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

bare_us=$(median "$work/bench_bare_window" 1)
bare_kib=$(median "$work/bench_bare_window" 2)
real_us=$(median "$work/bench_first_board_paint" 1)
real_kib=$(median "$work/bench_first_board_paint" 2)

echo "Start-up to the first painted window and exit; $runs runs each, interleaved, on $platform"
awk -v bu="$bare_us" -v bk="$bare_kib" -v ru="$real_us" -v rk="$real_kib" 'BEGIN {
  printf "%-28s %12s %16s\n", "", "median ms", "median peak MiB"
  printf "%-28s %12.1f %16.1f\n", "bare Qt window (floor)", bu / 1000, bk / 1024
  printf "%-28s %12.1f %16.1f\n", "Prismel, first board paint", ru / 1000, rk / 1024
  time_ratio = ru / bu
  extra_mib = (rk - bk) / 1024
  printf "time ratio %.3f (goal at most 1.1): %s\n", time_ratio, time_ratio <= 1.1 ? "met" : "MISSED"
  printf "extra memory %+.2f MiB (goal at most 4): %s\n", extra_mib, extra_mib <= 4 ? "met" : "MISSED"
}'
