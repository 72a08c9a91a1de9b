#!/usr/bin/env bash
# Proves the game core portable to Windows: builds the core and every test that tests/core
# registers with the MinGW-w64 cross compiler and runs them under Wine, then compiles the Windows
# resource script into a checker that reads every resource back under Wine.
# Installs what is missing first. Exits non-zero when that cannot be done (saying in one line which
# packages and why), when a build fails or when a test or check fails.
#   tools/test-windows-core.sh
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source tools/install-missing.sh

# The host's g++ and stb_image build the tool that writes the resource script.
packages=(cmake ninja-build g++ googletest libstb-dev g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64)
build=build/windows-core
prefix=$PWD/$build/wineprefix
gtest=$build/googletest
jobs=$(nproc)
((jobs > 8)) && jobs=8

say() { echo "windows-core: $*"; }
fail() { say "FAILED: $*"; exit 1; }

# GoogleTest for the target, from Debian's sources; rebuilt when that package changes.
build_googletest() {
  local version stamp=$gtest/install/.source-version
  version=$(dpkg-query -W -f='${Version}' googletest)
  [ "$(cat "$stamp" 2>/dev/null)" = "$version" ] && return 0
  say "building GoogleTest $version for Windows"
  rm -rf "$gtest"
  # Without pthreads GoogleTest uses the Win32 primitives it was written for on Windows.
  if ! { cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja \
           -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
           -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PWD/$gtest/install" \
           -Dgtest_disable_pthreads=ON &&
         nice cmake --build "$gtest/build" --parallel "$jobs" &&
         cmake --install "$gtest/build"; } >"$build/googletest.log" 2>&1; then
    fail "GoogleTest did not build (see $build/googletest.log)"
  fi
  echo "$version" >"$stamp"
}

install_missing windows-core "${packages[@]}"
mkdir -p "$build"
build_googletest

# A fresh Wine prefix for every run; the runner creates it on first use. Its server is kept
# running for the whole run (each test is a process of its own) and stopped on the way out.
rm -rf "$prefix" "$prefix.lock" "$prefix.boot.log"
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
stop_wine() { WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true; }
trap stop_wine EXIT
mkdir -p "$prefix"
WINEPREFIX=$prefix "$wineserver" -p || fail "the Wine server does not start"
timeout 300 cmake/toolchains/wine-run.sh "$prefix" cmd.exe /c ver >/dev/null ||
  fail "Wine does not start headless (see $prefix.boot.log)"

say "building the core and its tests"
cmake --preset windows-core >"$build/configure.log" 2>&1 || fail "configure failed (see $build/configure.log)"
nice cmake --build --preset windows-core --parallel "$jobs" || fail "the core or its tests did not build"

passed=0
failed=0
say "running the core's tests under Wine"
# The preset runs a failed test once more: under a parallel load a Wine process now and then dies
# before the test inside it starts, printing nothing. The core's tests themselves are deterministic.
ctest --preset windows-core 2>&1 | tee "$build/ctest.log"
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$build/ctest.log")
[ -n "$summary" ] || fail "ctest found no tests to run"
total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
core_failed=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
passed=$((total - core_failed))
failed=$core_failed

say "compiling the resource script and reading it back under Wine"
resources=$build/resources
if cmake -S tests/windows -B "$resources" -G Ninja \
         -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
         -DCMAKE_BUILD_TYPE=Release >"$build/resources.log" 2>&1 &&
   cmake --build "$resources" >>"$build/resources.log" 2>&1; then
  timeout 120 cmake/toolchains/wine-run.sh "$prefix" "$resources/resource_check.exe" |
    tee "$build/resources-check.log"
  ok=$(grep -c '^ok' "$build/resources-check.log")
  bad=$(grep -c '^FAIL' "$build/resources-check.log")
  ((ok + bad > 0)) || bad=1  # the checker died before it checked anything
  passed=$((passed + ok))
  failed=$((failed + bad))
else
  cat "$build/resources.log"
  say "the resource script or its checker did not compile"
  failed=$((failed + 1))
fi

say "$passed passed, $failed failed"
((failed == 0))
