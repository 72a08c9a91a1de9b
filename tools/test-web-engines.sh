#!/usr/bin/env bash
# The page in every browser engine: the cross-engine tests (tests/web/cross-engine) in Chromium
# (playwright-core), Firefox (Debian's firefox-esr, puppeteer-core over WebDriver BiDi) and WebKit
# (WebKitGTK's MiniBrowser through WebKitWebDriver and selenium-webdriver, on an Xvfb of its own,
# the mouse through xdotool). Builds the page and the Qt program's same-pixels reference, writes
# the Qt surfaces at ratios 1 and 2, and runs the three engines side by side. Ends with one summary
# line; fails on any failing test, a missing engine included, and when a tool cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install-missing.sh

packages=(chromium firefox-esr webkit2gtk-driver xvfb xdotool python3)
command -v node >/dev/null || packages+=(nodejs npm)
install_missing test-web-engines "${packages[@]}"
node_major=$(node -p 'process.versions.node.split(".")[0]')
if ((node_major < 20)); then
  echo "test-web-engines: FAILED: node $(node --version) is too old; the drivers need node 20 or later" >&2
  exit 1
fi

tools/setup.sh default
tools/setup.sh web
for page in build/web/index.html build/web-test/index.html; do
  [ -f "$page" ] || { echo "test-web-engines: FAILED: $page was not built" >&2; exit 1; }
done
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

work=$(mktemp -d "${TMPDIR:-/tmp}/test-web-engines.XXXXXX")
trap 'rm -rf "$work"' EXIT

for ratio in 1 2; do
  mkdir -p "$work/qt/r$ratio"
  QT_QPA_PLATFORM=offscreen build/default/tests/pixels/qt_same_pixels \
    --script tests/pixels/same-game.gestures --ratio "$ratio" --out "$work/qt/r$ratio" \
    >"$work/qt-r$ratio.log" 2>&1 || {
    cat "$work/qt-r$ratio.log" >&2
    echo "test-web-engines: FAILED: the Qt reference could not write its surfaces at ratio $ratio" >&2
    exit 1
  }
done

# Each engine's file serves build/ on a free port of 127.0.0.1 and stops its browser, driver and
# X server itself.
status=0
PRISMEL_QT_PIXELS="$work/qt" \
  node --test --test-concurrency=3 \
    --test-reporter=tap --test-reporter-destination=stdout \
    --test-reporter=tap --test-reporter-destination="$work/results.tap" \
    tests/web/cross-engine/*.test.mjs || status=$?

count() { sed -n "s/^# $1 \([0-9]*\)$/\1/p" "$work/results.tap" | tail -n 1; }
versions="$(chromium --version 2>/dev/null | cut -d' ' -f1-2), $(firefox-esr --version 2>/dev/null | sed 's/^Mozilla //'),"
versions+=" WebKitGTK $(dpkg-query -W -f='${Version}' libwebkit2gtk-4.1-0 2>/dev/null | cut -d- -f1)"
echo "test-web-engines: $(count pass) passed, $(count fail) failed, $(count skipped) skipped of $(count tests)" \
  "cross-engine tests ($versions)"
exit "$status"
