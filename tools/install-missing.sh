# Sourced by the test scripts that need extra Debian packages:
#   install_missing LABEL package...
# installs those of the packages that are missing. Where that cannot be done (no apt-get, not root
# and no password-less sudo, apt-get fails) it prints "LABEL: SKIPPED: <why>" and exits the calling
# script with status 0, since the machine, not the project, lacks what the step needs.
# shellcheck shell=bash
install_missing() {
  local label=$1 pkg missing=()
  shift
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  ((${#missing[@]})) || return 0
  local skipping="$label: SKIPPED: cannot install ${missing[*]}"
  command -v apt-get >/dev/null || { echo "$skipping: no apt-get on this machine"; exit 0; }
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    # -n: never wait for a password nobody will type.
    sudo -n true 2>/dev/null || { echo "$skipping: not root and no password-less sudo"; exit 0; }
    sudo="sudo -n"
  fi
  echo "$label: installing ${missing[*]}"
  local log
  log=$(mktemp)
  if ! { $sudo apt-get update && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y \
           --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    echo "$skipping: apt-get said: $(grep -E '^(E|W):' "$log" | head -1)"
    rm -f "$log"
    exit 0
  fi
  rm -f "$log"
}
