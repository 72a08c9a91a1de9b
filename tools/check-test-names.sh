#!/usr/bin/env bash
# Fails when a test of a preset's build is registered twice under one name, or under a name with
# whitespace in it (which a list read word by word shows as another test's), and names each one.
#   tools/check-test-names.sh [preset...]   (default: default; each preset configured already)
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
for preset in "${@:-default}"; do
  if ! listing=$(ctest --preset "$preset" --show-only=json-v1); then
    echo "$preset: ctest could not list the tests"
    status=1
    continue
  fi
  python3 -c '
import collections, json, sys
preset = sys.argv[1]
names = [test["name"] for test in json.load(sys.stdin)["tests"]]
bad = [f"registered {count} times: {name}" for name, count in collections.Counter(names).items() if count > 1]
bad += [f"has whitespace in its name: {name!r}" for name in names if any(ch.isspace() for ch in name)]
for line in bad:
    print(f"{preset}: test {line}")
print(f"{preset}: {len(names)} test names, {len(bad)} wrong")
sys.exit(1 if bad else 0)
' "$preset" <<<"$listing" || status=1
done
exit $status
