#!/usr/bin/env bash
# Installs the build into a fresh staging folder under prefix /usr, as the Debian package does:
# the plain install, then the component of Debian-only files.
#   stage.sh CMAKE BUILD_DIR STAGE
set -euo pipefail
cmake=$1 build=$2 stage=$3
rm -rf "$stage"
DESTDIR=$stage "$cmake" --install "$build" --prefix /usr
DESTDIR=$stage "$cmake" --install "$build" --prefix /usr --component Debian
