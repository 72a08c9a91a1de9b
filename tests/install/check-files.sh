#!/usr/bin/env bash
# The staged install holds exactly the files of the list: each at its place, none left over.
#   check-files.sh STAGE LIST BINDIR HAVE_PROGRAM
set -euo pipefail
stage=$1 list=$2 bindir=${3#/} have_program=$4

expected=$(mktemp) found=$(mktemp)
trap 'rm -f "$expected" "$found"' EXIT
grep -v -e '^#' -e '^$' "$list" | while read -r path; do
  path=${path//@BINDIR@/$bindir}
  case $path in
    "$bindir/prismel") [ "$have_program" = 1 ] || continue ;;
  esac
  echo "$path"
done | sort >"$expected"
(cd "$stage" && find . ! -type d | sed 's|^\./||' | sort) >"$found"

if ! diff -u --label expected --label installed "$expected" "$found"; then
  echo "The staged install differs from $list (- missing, + unexpected)." >&2
  exit 1
fi
[ "$have_program" = 1 ] || echo "Note: no program target yet, so the list was checked without it."
