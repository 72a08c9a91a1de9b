#!/usr/bin/env bash
# The web page's three figures: what it loads (gzipped), navigation start to the first painted
# board, and the worst press to the light on the canvas. Builds the page first.
#   bench/web/run.sh [LOADS [PRESSES [OLD]]]
# OLD: a folder of build/ holding an earlier build of both pages, OLD/web and OLD/web-test (for
# instance copies of main's build/web and build/web-test); its pages are measured beside this
# build's, by turns in one run.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/setup.sh web >/dev/null
(cd tests/web && [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund >/dev/null)
status=0
node bench/web/page-size.mjs -v || status=1
old=${3:-}
node bench/web/first-paint.mjs "${1:-40}" ${old:+"$old/web"} web || status=1
node bench/web/worst-press.mjs "${2:-30}" ${old:+"$old/web-test"} web-test || status=1
exit "$status"
