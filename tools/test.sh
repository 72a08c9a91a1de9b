#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole test suite twice: in the normal build and
# in the AddressSanitizer + UndefinedBehaviorSanitizer build, then builds the Debian package and
# checks it with lintian. Fails on any failing test or report.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh default
tools/setup.sh asan
ctest --preset default
ctest --preset asan
tools/package.sh
