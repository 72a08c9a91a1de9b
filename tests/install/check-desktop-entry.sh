#!/usr/bin/env bash
# The installed desktop entry is valid, starts the installed program by its absolute path, and
# names an icon that exists. (check-launch.sh checks its window class.)
#   check-desktop-entry.sh STAGE PROGRAM      (PROGRAM: its path on the target system)
set -euo pipefail
stage=$1 program=$2
entry=$stage/usr/share/applications/org.prismel.Prismel.desktop
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
key() { sed -n "s/^$1=//p" "$entry"; }

# Hints count too: a clean entry prints nothing.
report=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$report" ] || fail "desktop-file-validate: $report"

exec_line=$(key Exec)
[ "$exec_line" = "$program" ] || fail "Exec is '$exec_line', expected '$program'"
[ -x "$stage$program" ] || fail "Exec names $program, which the install does not hold"

icon=$(key Icon)
icons=$(find "$stage/usr/share/icons" -name '*.png' 2>/dev/null || true)
if [ -n "$icons" ]; then
  grep -q "/$icon\.png\$" <<<"$icons" || fail "Icon '$icon' matches no installed icon"
fi
exit $status
