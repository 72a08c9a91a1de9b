#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Prismel.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh default
exec build/default/app/prismel "$@"
