#!/usr/bin/env bash
# The page in every browser engine: the cross-engine tests (tests/web/cross-engine) in Chromium
# (playwright-core), Firefox (Debian's firefox-esr, puppeteer-core over WebDriver BiDi) and WebKit
# (WebKitGTK's MiniBrowser through WebKitWebDriver and selenium-webdriver, on an Xvfb of its own,
# the mouse through xdotool). Builds the page and the Qt program's same-pixels reference, writes
# the Qt surfaces at ratios 1 and 2, and runs the three engines side by side. Ends with one summary
# line; fails on any failing test, a missing engine included, and when a tool cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/web-tests.sh

prepare_web_tests test-web-engines "the drivers" chromium firefox-esr webkit2gtk-driver xvfb xdotool python3

work=$(mktemp -d "${TMPDIR:-/tmp}/test-web-engines.XXXXXX")
trap 'rm -rf "$work"' EXIT

write_qt_surfaces test-web-engines "$work/qt"

# Each engine's file serves build/ on a free port of 127.0.0.1 and stops its browser, driver and
# X server itself.
status=0
PRISMEL_QT_PIXELS="$work/qt" \
  node --test --test-concurrency=3 \
    --test-reporter=tap --test-reporter-destination=stdout \
    --test-reporter=tap --test-reporter-destination="$work/results.tap" \
    tests/web/cross-engine/*.test.mjs || status=$?

count() { tap_count "$work/results.tap" "$1"; }
versions="$(chromium --version 2>/dev/null | cut -d' ' -f1-2), $(firefox-esr --version 2>/dev/null | sed 's/^Mozilla //'),"
versions+=" WebKitGTK $(dpkg-query -W -f='${Version}' libwebkit2gtk-4.1-0 2>/dev/null | cut -d- -f1)"
echo "test-web-engines: $(count pass) passed, $(count fail) failed, $(count skipped) skipped of $(count tests)" \
  "cross-engine tests ($versions)"
exit "$status"
