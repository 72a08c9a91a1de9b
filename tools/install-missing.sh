# Sourced by the scripts that need Debian packages:
#   install_missing LABEL package...
# installs those of the packages that are missing, and only those, with apt-get, through sudo
# when not root (sudo -n without a terminal), after an apt-get update (once a run: scripts the
# caller starts afterwards skip it).
# Where they cannot be installed (no apt-get, not root and no password-less sudo, apt-get fails)
# it prints one line, "LABEL: FAILED: cannot install <packages>: <why>", and exits the calling
# script with status 1: a step whose tools are missing has not run, so it must not pass.
# shellcheck shell=bash

_package_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# The first error apt-get printed, else its first warning, else its last line.
_apt_complaint() {
  local line
  line=$(grep -m1 '^E:' "$1" || grep -m1 '^W:' "$1" || grep -v '^[[:space:]]*$' "$1" | tail -n 1)
  echo "${line:-no output}"
}

# Exits the script that sourced this file: LABEL: FAILED: cannot install PACKAGES: WHY.
_cannot_install() {
  echo "$1: $2" >&2
  exit 1
}

install_missing() {
  local label=$1 pkg missing=()
  shift
  for pkg in "$@"; do
    _package_installed "$pkg" || missing+=("$pkg")
  done
  ((${#missing[@]})) || return 0

  local failing="$label: FAILED: cannot install ${missing[*]}"
  command -v apt-get >/dev/null || _cannot_install "$failing" "no apt-get on this machine"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || _cannot_install "$failing" "not root, and sudo is not installed"
    if [ -t 0 ]; then
      # A person at a terminal can type the password.
      sudo -v || _cannot_install "$failing" "not root, and sudo refused"
      sudo=(sudo)
    else
      # -n: never wait for a password nobody will type.
      sudo -n true 2>/dev/null || _cannot_install "$failing" \
        "not root, and no password-less sudo; run sudo -v first, or install them yourself"
      sudo=(sudo -n)
    fi
  fi

  local log update_said=""
  log=$(mktemp "${TMPDIR:-/tmp}/install-missing.XXXXXX")
  # A fresh machine's package lists are empty or stale. Should the update fail, the lists there
  # are may still hold the packages; what it said goes with the install's failure if that fails.
  if [ -z "${PRISMEL_APT_UPDATED:-}" ]; then
    echo "$label: updating the package lists"
    if "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update >"$log" 2>&1; then
      export PRISMEL_APT_UPDATED=1
    else
      update_said="; apt-get update had said: $(_apt_complaint "$log")"
      echo "$label: apt-get update failed; installing from the package lists there are"
    fi
  fi
  echo "$label: installing ${missing[*]}"
  # Through env, since sudo does not pass the caller's environment on. A fresh machine's own
  # updates may hold the package lock for a while: wait for it rather than fail.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}" >"$log" 2>&1 ||
    _cannot_install "$failing" \
      "apt-get install said: $(_apt_complaint "$log")$update_said (all of it in $log)"

  # A name that only another package provides installs that one, and the name stays missing.
  local still=()
  for pkg in "${missing[@]}"; do
    _package_installed "$pkg" || still+=("$pkg")
  done
  ((${#still[@]} == 0)) ||
    _cannot_install "$failing" \
      "apt-get succeeded, but ${still[*]} is still not installed (all of it in $log)"
  rm -f "$log"
}
