#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: the normal build, the Windows cross build
# of the core under Wine, a replay of the fuzzer's corpus, the whole suite again in the
# AddressSanitizer + UndefinedBehaviorSanitizer build, and last the Debian package, built and
# checked with lintian. Fails on any failing test or report.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh default
tools/setup.sh asan
tools/test-windows-core.sh
tools/fuzz-core.sh 0
ctest --preset default
ctest --preset asan
tools/package.sh
