#!/usr/bin/env bash
# Starts the program, as far as its first painted board, with the name of an existing file whose
# bytes are not UTF-8 (Latin-1 "é"). It must open it and start; a name changed on its way in
# would be reported missing, and the message box would keep the program from ending.
#   StartWithForeignName.sh PROBE
set -euo pipefail
probe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
name=$'partie \xe9t\xe9'
printf 'not a game' > "$dir/$name"
QT_QPA_PLATFORM=offscreen timeout 60 "$probe" "$dir/$name"
[ "$(cat "$dir/$name")" = 'not a game' ]
