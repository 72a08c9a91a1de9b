#!/usr/bin/env bash
# The installed manual page is compressed as Debian wants (gzip without a name or time stamp,
# so builds are reproducible) and formats without a single warning.
#   check-manpage.sh PAGE.gz
set -euo pipefail
page=$1
status=0

gzip -t "$page" || exit 1
# Header bytes 3 to 7: the flags (bit 3: a file name follows) and the modification time.
read -r flags t0 t1 t2 t3 < <(od -An -tu1 -j3 -N5 "$page")
(( (flags & 8) == 0 )) || { echo "FAIL: $page stores a file name" >&2; status=1; }
(( t0 + t1 + t2 + t3 == 0 )) || { echo "FAIL: $page stores a time stamp" >&2; status=1; }

# The way lintian formats manual pages; any message is a fault.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
           man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || status=1
[ -z "$warnings" ] || { echo "FAIL: man: $warnings" >&2; status=1; }
exit $status
