#!/usr/bin/env bash
# Builds the beam tracer's libFuzzer target with clang (AddressSanitizer and UBSan on) and runs it
# from the seed corpus in fuzz/corpus for SECONDS (180 by default); with 0 it only replays the
# corpus, a quick regression run. New inputs go to build/fuzz/corpus, findings to
# build/fuzz/findings. Installs clang and the libFuzzer runtime when missing. Exits non-zero on any
# finding, and when what is missing cannot be installed (saying in one line which packages and why).
#   tools/fuzz-core.sh [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source tools/install-missing.sh

seconds=${1:-180}
build=build/fuzz
fuzzer=$build/fuzz/prismel_trace_fuzzer
jobs=$(nproc)
((jobs > 8)) && jobs=8

say() { echo "fuzz-core: $*"; }
fail() { say "FAILED: $*"; exit 1; }

install_missing fuzz-core cmake ninja-build clang libclang-rt-dev

mkdir -p "$build"
cmake --preset fuzz >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; fail "configure failed"; }
nice cmake --build --preset fuzz --parallel "$jobs" || fail "the fuzz target did not build"

mkdir -p "$build/corpus" "$build/findings"
# A path of the tracer takes microseconds; a second means a runaway trace.
options=(-timeout=10 -max_len=2060 -artifact_prefix="$build/findings/" -print_final_stats=1)
if [ "$seconds" -eq 0 ]; then
  say "replaying the seed corpus"
  run=(-runs=0 fuzz/corpus)
else
  say "fuzzing the beam tracer for $seconds seconds"
  run=(-max_total_time="$seconds" "$build/corpus" fuzz/corpus)
fi
"$fuzzer" "${options[@]}" "${run[@]}" >"$build/fuzz.log" 2>&1
status=$?

grep -E '^(trace fault|==[0-9]+==ERROR|SUMMARY)|runtime error|Test unit written' "$build/fuzz.log"
runs=$(sed -nE 's/^stat::number_of_executed_units:[[:space:]]+([0-9]+)/\1/p' "$build/fuzz.log")
speed=$(sed -nE 's/^stat::average_exec_per_sec:[[:space:]]+([0-9]+)/\1/p' "$build/fuzz.log")
corpus=$(find "$build/corpus" -type f | wc -l)
say "${runs:-0} executions (${speed:-0} per second), $corpus new corpus inputs in $build/corpus; log $build/fuzz.log"
((status == 0)) || fail "the fuzzer stopped with status $status; the input is in $build/findings"
say "no finding"
