#!/usr/bin/env bash
# The installed AppStream metainfo passes the validator without a single warning or hint, and
# the install around it holds what it refers to (the desktop entry it launches).
#   check-metainfo.sh STAGE
set -euo pipefail
stage=$1
status=0

# --strict fails on every issue above pedantic. The one pedantic hint left is the upper case in
# the component id, which must be the desktop entry's id, chosen once for the program.
appstreamcli validate --no-net --strict "$stage/usr/share/metainfo/org.prismel.Prismel.metainfo.xml" ||
  status=1
appstreamcli validate-tree --no-net --strict "$stage" || status=1
exit $status
