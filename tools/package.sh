#!/usr/bin/env bash
# Builds the Debian package from the default build and checks it with lintian: every tag lintian
# shows, down to the pedantic ones, fails the run (packaging/debian/lintian-overrides holds the
# few that stay, each with its reason). Sets up what is missing first, as tools/setup.sh does.
#   tools/package.sh     the package is left in build/default/, its name printed at the end
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh default

build=build/default
rm -f "$build"/prismel_*.deb
(cd "$build" && cpack --config CPackConfig.cmake)
deb=$(find "$build" -maxdepth 1 -name 'prismel_*.deb')

dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
lintian --info --display-info --pedantic --fail-on error,warning,info,pedantic "$deb"
echo "Built and checked: $deb"
