#!/usr/bin/env bash
# Every file that names the release agrees with the project's version.
#   check-versions.sh SOURCE_DIR VERSION
set -euo pipefail
source=$1 version=$2
status=0
expect() {  # expect WHAT FOUND
  [ "$2" = "$version" ] || { echo "FAIL: $1 names '$2', the project is $version" >&2; status=1; }
}

expect "the newest release of the metainfo" \
  "$(grep -o -m1 '<release version="[^"]*"' "$source/packaging/org.prismel.Prismel.metainfo.xml" |
     cut -d'"' -f2)"
expect "the manual page's header" \
  "$(sed -n 's/^\.TH .*"Prismel \([^"]*\)".*/\1/p' "$source/packaging/prismel.6")"
# Changes not yet released gather under "## Unreleased", which names no release.
expect "the newest release in CHANGELOG.md" \
  "$(sed -n 's/^## \([^ ]*\).*/\1/p' "$source/CHANGELOG.md" | grep -vx Unreleased | head -n1)"
# The Debian changelog adds the package's revision after the last hyphen.
debian=$(sed -n '1s/^prismel (\(.*\)).*/\1/p' "$source/packaging/debian/changelog")
expect "the newest entry of the Debian changelog" "${debian%-*}"
exit $status
