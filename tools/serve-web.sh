#!/usr/bin/env bash
# Builds the page (tools/setup.sh web) and serves build/web/ on 127.0.0.1 for a person to open
# in a browser: static files only, nothing beyond them.
#   tools/serve-web.sh [port]      port: 8000 unless given
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}
tools/setup.sh web
echo "Prismel is at http://127.0.0.1:${port}/ (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
