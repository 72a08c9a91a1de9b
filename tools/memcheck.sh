#!/usr/bin/env bash
# Runs one whole session of play under valgrind's memcheck on Qt's offscreen platform: the
# scripted session (tests/abuse/ScriptedSession.cpp) starts the program as it starts itself and
# plays it from outside, through keys, menus and clicks: New, shots and marks, Show actual board,
# Done, both settings dialogs, About, Open, Save and Exit. Fails on any invalid access, on any
# leak not suppressed in tools/memcheck.supp (which lists only the toolkit's and the system
# libraries' own), and when the session does not play to its end. The full report goes to
# memcheck/valgrind.log in the build. Installs valgrind when missing, and fails when it cannot
# (saying in one line why).
#   tools/memcheck.sh
#   PRISMEL_BUILD_DIR            the build to use, build/default (the default preset) unless given
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source tools/install-missing.sh

say() { echo "memcheck: $*"; }
fail() { say "FAILED: $*"; exit 1; }

install_missing memcheck valgrind

build=${PRISMEL_BUILD_DIR:-build/default}
out=$build/memcheck
if [ ! -f "$build/CMakeCache.txt" ]; then
  [ "$build" = build/default ] || fail "$build is not a configured build"
  cmake --preset default > /dev/null || fail "configure failed"
fi
nice cmake --build "$build" --target scripted_session > /dev/null || fail "the session did not build"
rm -rf "$out"
mkdir -p "$out"

say "playing one session under valgrind (a minute or so)"
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=99 \
  --leak-check=full --show-leak-kinds=definite,indirect,possible \
  --errors-for-leak-kinds=definite,indirect,possible \
  --suppressions=tools/memcheck.supp --gen-suppressions=all --num-callers=40 \
  --log-file="$out/valgrind.log" \
  "$build/tests/abuse/scripted_session" "$out/saved" > "$out/session.log" 2>&1
status=$?

grep -E '^scripted session' "$out/session.log"
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost' "$out/valgrind.log" | sed 's/^==[0-9]*== */  /'
case $status in
  0) say "passed: no invalid access, no leak of the program's own" ;;
  99) fail "valgrind found errors; see $out/valgrind.log" ;;
  *) fail "the session ended with status $status; see $out/session.log" ;;
esac
