#!/usr/bin/env bash
# Installs the Debian packages that are missing (and only those), then configures and builds one
# preset. Running it again installs nothing and rebuilds only what changed. Fails, saying which
# packages and why, when the missing ones cannot be installed.
#   tools/setup.sh [preset]      preset: default (the default), release, asan, or web (the page, into
#                                build/web and build/web-test)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install-missing.sh
preset=${1:-default}

mapfile -t wanted < <(grep -v '^\s*#' tools/debian-packages.txt | grep -v '^\s*$')
install_missing setup "${wanted[@]}"
if [ "$preset" = web ]; then
  # The page's compiler, the PNG decoder it compiles in, and the Markdown module that puts the
  # README's rules on the page; the compiler's tools find their node modules only there when
  # node is not Debian's.
  install_missing setup emscripten libstb-dev python3-markdown
  export NODE_PATH=/usr/share/nodejs
fi

binary_dir=build/$preset
[ "$preset" = web ] && binary_dir=build/web-build  # build/web is the page itself
[ -f "$binary_dir/CMakeCache.txt" ] || cmake --preset "$preset"
cmake --build --preset "$preset"
