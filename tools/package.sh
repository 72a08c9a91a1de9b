#!/usr/bin/env bash
# Builds the Debian package from the default build and checks it with lintian: every tag lintian
# shows, down to the pedantic ones, fails the run (packaging/debian/lintian-overrides holds the
# few that stay, each with its reason). Then makes it a second time, the program linked again from
# the same objects and the compressed documents made again, and compares the two byte for byte
# (tools/same-bytes.sh). Sets up what is missing first, as tools/setup.sh does.
#   tools/package.sh     the package is left in build/default/, its name printed at the end
set -euo pipefail
cd "$(dirname "$0")/.."
# The last commit's time stands for every time the package holds: CPack gives it to every file
# and member of the archives. So the same tree makes the same package.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
tools/setup.sh default

build=build/default
make_deb() {
  rm -f "$build"/prismel_*.deb
  (cd "$build" && cpack --config CPackConfig.cmake) >&2
  find "$build" -maxdepth 1 -name 'prismel_*.deb'
}
deb=$(make_deb)

dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
lintian --info --display-info --pedantic --fail-on error,warning,info,pedantic "$deb"

# The second package, two seconds later, so that any time stamped in it would differ.
echo "Making the package again: the program linked again, the compressed documents made again"
first=$build/prismel-first.deb
cp "$deb" "$first"
sleep 2
rm -f "$build/platform/qt/prismel" "$build"/packaging/*.gz
cmake --build "$build" --target prismel prismel_compressed_docs >/dev/null
again=$(make_deb)
tools/same-bytes.sh "$(basename "$deb")" "$first" "$again" ||
  { echo "The two builds of the package differ (the first is $first)"; exit 1; }
rm -f "$first"
echo "Built and checked: $deb"
