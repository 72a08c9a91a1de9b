#!/usr/bin/env bash
# Builds the packages for Windows players from a release cross build of prismel.exe (MinGW-w64,
# in build/windows-release): prismel-<version>-win64.zip (the program, README.txt, LICENSE.txt)
# and the installer prismel-<version>-win64-setup.exe, both left in build/windows-release/packages.
# With --check it then tests them (packaging/windows/check-package.sh): the imports, the version
# against the Debian package's, the zip's contents, and the installer and uninstaller under Wine.
# Installs what is missing first; exits non-zero when that, a build or a check fails.
#   tools/package-windows.sh [--check] [--exe PATH]
#   --exe PATH  package that executable instead of building one (a stand-in, say)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install-missing.sh

check=false
exe=
while (($#)); do
  case $1 in
    --check) check=true ;;
    --exe) exe=$(realpath "$2"); shift ;;
    *) echo "usage: $0 [--check] [--exe PATH]" >&2; exit 2 ;;
  esac
  shift
done

say() { echo "package-windows: $*"; }
packages=(cmake ninja-build g++ g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libstb-dev nsis zip)
$check && packages+=(wine64 unzip)
install_missing package-windows "${packages[@]}"

build=build/windows-release
out=$build/packages
# The release build: no tests, nothing but the program. -O2, the level the tested builds use:
# GCC 12 at -O3 warns falsely (-Wrestrict) inside std::string in the core.
if [ -z "$exe" ]; then
  say "building prismel.exe (release)"
  mkdir -p "$build"
  cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DPRISMEL_WARNINGS_AS_ERRORS=ON -DPRISMEL_BUILD_GUI=OFF \
        -DPRISMEL_BUILD_TESTS=OFF -DPRISMEL_BUILD_BENCHMARKS=OFF >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; say "FAILED: configure (see $build/configure.log)"; exit 1; }
  nice cmake --build "$build" --target prismel
  exe=$PWD/$build/platform/win32/prismel.exe
fi
[ -f "$exe" ] || { say "FAILED: no $exe"; exit 1; }

# The version the .deb carries too (cmake/Packaging.cmake): the project's.
version=$(sed -nE 's/^project\(Prismel VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { say "FAILED: no project version in CMakeLists.txt"; exit 1; }
zip=$PWD/$out/prismel-$version-win64.zip
setup=$PWD/$out/prismel-$version-win64-setup.exe

stage=$out/stage
rm -rf "$out"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/prismel.exe" "$exe"
# Text files as Windows shows them: CRLF line ends, a .txt name Notepad opens.
sed 's/\r$//; s/$/\r/' README.md >"$stage/README.txt"
sed 's/\r$//; s/$/\r/' LICENSE >"$stage/LICENSE.txt"
# The last commit's time on every file, so that the same tree makes the same zip.
stamp=$(git log -1 --format=%cI 2>/dev/null || date -u +%FT%TZ)
touch -d "$stamp" "$stage"/*

(cd "$stage" && zip -q -X -9 "$zip" prismel.exe README.txt LICENSE.txt)
# -WX: a warning of makensis fails the build, as the compilers' do.
makensis -V2 -WX -DVERSION="$version" -DCOPYRIGHT="$(grep -m1 '^Copyright' LICENSE)" -DSTAGE="$PWD/$stage" -DOUTFILE="$setup" packaging/windows/prismel.nsi

say "built $(basename "$zip") ($(stat -c %s "$zip") bytes) and $(basename "$setup") ($(stat -c %s "$setup") bytes);" \
    "prismel.exe is $(stat -c %s "$stage/prismel.exe") bytes"
if $check; then
  packaging/windows/check-package.sh "$stage/prismel.exe" "$zip" "$setup"
fi
