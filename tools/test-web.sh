#!/usr/bin/env bash
# The web page's tests: builds the page (build/web, build/web-test) and the Qt program's
# same-pixels reference, serves build/ on a free port of 127.0.0.1, writes the Qt surfaces at
# ratios 1 and 2, and runs every browser test in headless Chromium. Ends with one summary line;
# fails on any failing test, and when a tool it needs cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install-missing.sh

packages=(chromium python3)
command -v node >/dev/null || packages+=(nodejs npm)
install_missing test-web "${packages[@]}"
node_major=$(node -p 'process.versions.node.split(".")[0]')
if ((node_major < 20)); then
  echo "test-web: FAILED: node $(node --version) is too old; playwright-core needs node 20 or later" >&2
  exit 1
fi

tools/setup.sh default
tools/setup.sh web
for page in build/web/index.html build/web-test/index.html; do
  [ -f "$page" ] || { echo "test-web: FAILED: $page was not built" >&2; exit 1; }
done
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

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

for ratio in 1 2; do
  mkdir -p "$work/qt/r$ratio"
  # The offscreen platform's chatter goes to a log, shown only if the tool fails.
  QT_QPA_PLATFORM=offscreen build/default/tests/pixels/qt_same_pixels \
    --script tests/pixels/same-game.gestures --ratio "$ratio" --out "$work/qt/r$ratio" \
    >"$work/qt-r$ratio.log" 2>&1 || {
    cat "$work/qt-r$ratio.log" >&2
    echo "test-web: FAILED: the Qt reference could not write its surfaces at ratio $ratio" >&2
    exit 1
  }
done

status=0
PRISMEL_WEB_BASE="http://127.0.0.1:$port/" PRISMEL_QT_PIXELS="$work/qt" \
  node --test --test-concurrency="${PRISMEL_WEB_JOBS:-6}" \
    --test-reporter=tap --test-reporter-destination=stdout \
    --test-reporter=tap --test-reporter-destination="$work/results.tap" \
    tests/web/*.test.mjs || status=$?

count() { sed -n "s/^# $1 \([0-9]*\)$/\1/p" "$work/results.tap" | tail -n 1; }
echo "test-web: $(count pass) passed, $(count fail) failed of $(count tests) browser tests" \
  "($(chromium --version 2>/dev/null | head -n 1 | cut -d' ' -f1-2), build/web and build/web-test)"
exit "$status"
