#!/usr/bin/env bash
# Compares one output of two builds byte for byte, as the packaging scripts' reproducibility
# checks do, and says where they differ:
#   tools/same-bytes.sh WHAT FIRST SECOND
# Prints one "ok"/"FAIL" line; a failure names how many bytes differ and the first offsets, with
# the PE header's fields by name where a Windows program differs there. Exits non-zero when the
# files differ or one is missing.
set -uo pipefail
what=$1 first=$2 second=$3

if [ ! -f "$first" ] || [ ! -f "$second" ]; then
  echo "FAIL: $what: missing from a build (${first} / ${second})"
  exit 1
fi
if cmp -s "$first" "$second"; then
  echo "ok  : $what is the same in both builds ($(stat -c %s "$first") bytes)"
  exit 0
fi

# The fields of a Windows program's header that a link stamps: the PE header starts where the
# DOS header's e_lfanew (at 0x3c) says; TimeDateStamp is 8 bytes into it, CheckSum 88.
pe_header=
[ "$(head -c 2 "$first")" = MZ ] && pe_header=$(od -An -tu4 -j60 -N4 "$first" | tr -d ' ')
field() {
  [ -n "$pe_header" ] || return 0
  local at=$(($1 - pe_header))
  if ((at >= 8 && at < 12)); then
    echo " (TimeDateStamp)"
  elif ((at >= 88 && at < 92)); then
    echo " (CheckSum)"
  fi
}
# cmp -l counts from 1; the offsets are shown from 0.
mapfile -t offsets < <(cmp -l "$first" "$second" 2>/dev/null | awk '{ print $1 - 1 }')
sizes="$(stat -c %s "$first") and $(stat -c %s "$second") bytes"
shown=
for offset in "${offsets[@]:0:6}"; do
  shown+=" $(printf '0x%x' "$offset")"
  shown+=$(field "$offset")
done
echo "FAIL: $what differs between the builds ($sizes): ${#offsets[@]} bytes differ, first at$shown"
exit 1
