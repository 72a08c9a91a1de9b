# Sourced by the scripts that run the page's browser tests (it sources tools/install-missing.sh):
#   prepare_web_tests LABEL WHO package...
# installs the packages that are missing (node and npm too when there is no node), checks that
# node is 20 or later (WHO needs it), builds the Qt program and the page (build/web and
# build/web-test) and installs the tests' node modules.
#   write_qt_surfaces LABEL DIR
# writes the Qt program's same-pixels surfaces at ratios 1 and 2 into DIR/r1 and DIR/r2.
# Either exits the calling script with status 1, saying "LABEL: FAILED: ...", when it cannot.
# shellcheck shell=bash
# shellcheck source=tools/install-missing.sh
source tools/install-missing.sh

prepare_web_tests() {
  local label=$1 who=$2 page
  shift 2
  local packages=("$@")
  command -v node >/dev/null || packages+=(nodejs npm)
  install_missing "$label" "${packages[@]}"
  local node_major
  node_major=$(node -p 'process.versions.node.split(".")[0]')
  if ((node_major < 20)); then
    echo "$label: FAILED: node $(node --version) is too old; $who needs node 20 or later" >&2
    exit 1
  fi

  tools/setup.sh default
  tools/setup.sh web
  for page in build/web/index.html build/web-test/index.html; do
    [ -f "$page" ] || { echo "$label: FAILED: $page was not built" >&2; exit 1; }
  done
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
}

write_qt_surfaces() {
  local label=$1 dir=$2 ratio
  for ratio in 1 2; do
    mkdir -p "$dir/r$ratio"
    # The offscreen platform's chatter goes to a log, shown only if the tool fails.
    QT_QPA_PLATFORM=offscreen build/default/tests/pixels/qt_same_pixels \
      --script tests/pixels/same-game.gestures --ratio "$ratio" --out "$dir/r$ratio" \
      >"$dir/r$ratio.log" 2>&1 || {
      cat "$dir/r$ratio.log" >&2
      echo "$label: FAILED: the Qt reference could not write its surfaces at ratio $ratio" >&2
      exit 1
    }
  done
}

# The last count of KIND (pass, fail, skipped, tests) in the TAP file's closing lines.
#   tap_count FILE KIND
tap_count() { sed -n "s/^# $2 \([0-9]*\)$/\1/p" "$1" | tail -n 1; }
