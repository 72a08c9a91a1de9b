#!/usr/bin/env bash
# The web page's tests: builds the page (build/web, build/web-test) and the Qt program's
# same-pixels reference, serves build/ on a free port of 127.0.0.1, writes the Qt surfaces at
# ratios 1 and 2, and runs every browser test in headless Chromium. Ends with one summary line;
# fails on any failing test, and when a tool it needs cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/web-tests.sh

prepare_web_tests test-web "playwright-core" chromium python3

work=$(mktemp -d "${TMPDIR:-/tmp}/test-web.XXXXXX")
server_pid=""
cleanup() {
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Port 0: the system picks a free port, and the server names it on its first line.
python3 -u -m http.server 0 --bind 127.0.0.1 --directory build >"$work/server.log" 2>&1 &
server_pid=$!
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/.*port \([0-9][0-9]*\).*/\1/p' "$work/server.log" | head -n 1)
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$port" ] || { echo "test-web: FAILED: the static server did not start: $(cat "$work/server.log")" >&2; exit 1; }

write_qt_surfaces test-web "$work/qt"

status=0
PRISMEL_WEB_BASE="http://127.0.0.1:$port/" PRISMEL_QT_PIXELS="$work/qt" \
  node --test --test-concurrency="${PRISMEL_WEB_JOBS:-6}" \
    --test-reporter=tap --test-reporter-destination=stdout \
    --test-reporter=tap --test-reporter-destination="$work/results.tap" \
    tests/web/*.test.mjs || status=$?

count() { tap_count "$work/results.tap" "$1"; }
echo "test-web: $(count pass) passed, $(count fail) failed of $(count tests) browser tests" \
  "($(chromium --version 2>/dev/null | head -n 1 | cut -d' ' -f1-2), build/web and build/web-test)"
exit "$status"
