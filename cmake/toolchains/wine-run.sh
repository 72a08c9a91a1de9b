#!/usr/bin/env bash
# Runs a Windows executable under Debian's wine64 with no display and no prompts: the cross build's
# test runner.   wine-run.sh PREFIX-DIR program.exe [arguments...]
set -euo pipefail
prefix=$1
shift

wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No Mono or Gecko: without these overrides a new prefix offers to download them in a dialog.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# Parallel test runs share the prefix; the first one creates it while the others wait.
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -f "$prefix/.initialised" ]; then
    # 9>&-: the Wine services that wineboot leaves running must not keep the lock.
    timeout 300 "$wine" wineboot --init </dev/null >"$prefix.boot.log" 2>&1 9>&-
    touch "$prefix/.initialised"
  fi
) 9>"$prefix.lock"

exec "$wine" "$@" </dev/null
