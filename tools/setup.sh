#!/usr/bin/env bash
# Installs the Debian packages that are missing (and only those), then configures and builds one
# preset. Running it again installs nothing and rebuilds only what changed. Fails, saying which
# packages and why, when the missing ones cannot be installed.
#   tools/setup.sh [preset]      preset: default (the default) or asan
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install-missing.sh
preset=${1:-default}

mapfile -t wanted < <(grep -v '^\s*#' tools/debian-packages.txt | grep -v '^\s*$')
install_missing setup "${wanted[@]}"

[ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset"
cmake --build --preset "$preset"
