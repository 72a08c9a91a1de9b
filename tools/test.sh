#!/usr/bin/env bash
# Sets up what is missing, builds (the Release build too, which is only built: its warnings are
# errors as in the others), checks that no files of the program include each other in a circle,
# and runs every test on every backend: the Windows program and the core under Wine, the Windows
# packages, the web page in headless Chromium and then in all three browser engines (Chromium,
# Firefox, WebKit), a replay of the fuzzer's corpus, the Debian package built and checked with
# lintian, one scripted session of play under valgrind's memcheck, then the whole suite in the
# normal build and last in the AddressSanitizer + UndefinedBehaviorSanitizer build, so that
# ctest's summary closes the output. Every test of those builds must have a name of its own.
# Fails on any failing test or report, and when a tool a step needs cannot be installed: no step
# is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh default
tools/check-include-cycles.py
tools/setup.sh release
tools/setup.sh asan
tools/test-windows.sh
tools/check-test-names.sh default asan windows-core
tools/package-windows.sh --check
tools/test-web.sh
tools/test-web-engines.sh
tools/fuzz-core.sh 0
tools/package.sh
tools/memcheck.sh
ctest --preset default
ctest --preset asan
