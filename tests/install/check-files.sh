#!/usr/bin/env bash
# The staged install holds exactly the files of the list: each at its place, none left over, and
# no empty folder (a package would ship it).
#   check-files.sh STAGE LIST BINDIR
set -euo pipefail
stage=$1 list=$2 bindir=${3#/}

expected=$(mktemp) found=$(mktemp)
trap 'rm -f "$expected" "$found"' EXIT
grep -v -e '^#' -e '^$' "$list" | sed "s|@BINDIR@|$bindir|" | sort >"$expected"
(cd "$stage" && find . ! -type d | sed 's|^\./||' | sort) >"$found"

if ! diff -u --label expected --label installed "$expected" "$found"; then
  echo "The staged install differs from $list (- missing, + unexpected)." >&2
  exit 1
fi
empty=$(cd "$stage" && find . -mindepth 1 -type d -empty | sed 's|^\./||')
if [ -n "$empty" ]; then
  echo "The staged install holds empty folders: $empty" >&2
  exit 1
fi
