#!/usr/bin/env bash
# The installed program answers --version and --help without a display, so scripts and package
# tools can ask it on a machine with no screen.
#   check-program.sh PROGRAM VERSION
set -euo pipefail
program=$1 version=$2
[ -x "$program" ] || { echo "FAIL: $program is not installed" >&2; exit 1; }

status=0
ask() {  # ask OPTION PATTERN: the program exits 0 and prints a line matching PATTERN
  local output rc=0
  # A program that opens a window instead of answering would wait for ever; 30 s is plenty.
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$program" "$1" 2>&1) || rc=$?
  if [ $rc -ne 0 ] || ! grep -Eq -e "$2" <<<"$output"; then
    echo "FAIL: '$program $1' exited with $rc and printed:" >&2
    echo "$output" >&2
    status=1
  fi
}
ask --version "(^|[^0-9.])${version//./\\.}\$"
ask --help "--version"
exit $status
