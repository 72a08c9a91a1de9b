#!/usr/bin/env bash
# Builds the packages for Windows players from a release cross build of prismel.exe (MinGW-w64,
# in build/windows-release): prismel-<version>-win64.zip (the program, README.txt, LICENSE.txt)
# and the installer prismel-<version>-win64-setup.exe, both left in build/windows-release/packages.
# With --check it then tests them (packaging/windows/check-package.sh): the imports, the version
# against the Debian package's, the zip's contents, and the installer and uninstaller under Wine;
# and makes them a second time, the program linked again from the same objects with its resources
# compiled again, to compare the two byte for byte (tools/same-bytes.sh).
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
packages=(cmake ninja-build g++ g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libstb-dev nsis zip
          strip-nondeterminism)
$check && packages+=(wine64 unzip)
install_missing package-windows "${packages[@]}"

build=build/windows-release
out=$build/packages
# The last commit's time stands for every time the packages hold: the files' times in the zip and
# the installer, and the packaged program's PE header, which strip stamps with SOURCE_DATE_EPOCH
# or else the time it runs (the link leaves it empty: platform/win32/CMakeLists.txt). So the same
# tree makes the same packages.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
# The release build: no tests, nothing but the program. -O2, the level the tested builds use:
# GCC 12 at -O3 warns falsely (-Wrestrict) inside std::string in the core.
built=false
if [ -z "$exe" ]; then
  say "building prismel.exe (release)"
  mkdir -p "$build"
  cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DPRISMEL_WARNINGS_AS_ERRORS=ON -DPRISMEL_BUILD_GUI=OFF \
        -DPRISMEL_BUILD_TESTS=OFF -DPRISMEL_BUILD_BENCHMARKS=OFF >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; say "FAILED: configure (see $build/configure.log)"; exit 1; }
  nice cmake --build "$build" --target prismel
  exe=$PWD/$build/platform/win32/prismel.exe
  built=true
fi
[ -f "$exe" ] || { say "FAILED: no $exe"; exit 1; }

# The version the .deb carries too (cmake/Packaging.cmake): the project's.
version=$(sed -nE 's/^project\(Prismel VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { say "FAILED: no project version in CMakeLists.txt"; exit 1; }
zip_name=prismel-$version-win64.zip
setup_name=prismel-$version-win64-setup.exe

# package EXE FOLDER: the zip and the installer of EXE in FOLDER, its files staged in FOLDER/stage.
package() {
  local program=$1 folder=$PWD/$2
  local stage=$folder/stage
  rm -rf "$folder"
  mkdir -p "$stage"
  x86_64-w64-mingw32-strip -o "$stage/prismel.exe" "$program"
  # Text files as Windows shows them: CRLF line ends, a .txt name Notepad opens.
  sed 's/\r$//; s/$/\r/' README.md >"$stage/README.txt"
  sed 's/\r$//; s/$/\r/' LICENSE >"$stage/LICENSE.txt"
  touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
  # A zip's times are local times: UTC's, whatever the machine's zone. strip-nondeterminism
  # leaves nothing of the machine in it either (the umask's permission bits, extra fields).
  (cd "$stage" && TZ=UTC zip -q -X -9 "$folder/$zip_name" prismel.exe README.txt LICENSE.txt)
  TZ=UTC strip-nondeterminism -t zip -T "$SOURCE_DATE_EPOCH" "$folder/$zip_name" >/dev/null
  # -WX: a warning of makensis fails the build, as the compilers' do.
  makensis -V2 -WX -DVERSION="$version" -DCOPYRIGHT="$(grep -m1 '^Copyright' LICENSE)" -DSTAGE="$stage" \
           -DOUTFILE="$folder/$setup_name" packaging/windows/prismel.nsi
}

package "$exe" "$out"
zip=$PWD/$out/$zip_name
setup=$PWD/$out/$setup_name
stage=$out/stage
say "built $(basename "$zip") ($(stat -c %s "$zip") bytes) and $(basename "$setup") ($(stat -c %s "$setup") bytes);" \
    "prismel.exe is $(stat -c %s "$stage/prismel.exe") bytes"
$check || exit 0
packaging/windows/check-package.sh "$stage/prismel.exe" "$zip" "$setup"

# The second build. Its objects are the first build's, not compiled again (that would be the whole
# release build once more): so this finds what a link, the resource compiler, strip, zip and
# makensis put in from elsewhere (a time, a path, an order). Made two seconds later, so that a
# stamped time would differ even in a zip's two-second steps.
again=$build/packages-again
first_exe=$build/prismel-first.exe
if $built; then
  say "building the packages again: prismel.exe linked again, its resources compiled again"
  cp "$exe" "$first_exe"
  sleep 2
  rm -f "$exe"
  find "$build/platform/win32" \( -name 'prismel.rc' -o -name 'prismel.rc.res' \) -delete
  nice cmake --build "$build" --target prismel >/dev/null
else
  say "packaging $exe again (a given program: not linked again)"
  cp "$exe" "$first_exe"
  sleep 2
fi
package "$exe" "$again"
same=0
tools/same-bytes.sh "prismel.exe as linked" "$first_exe" "$exe" || same=1
tools/same-bytes.sh "prismel.exe as packaged" "$stage/prismel.exe" "$again/stage/prismel.exe" || same=1
tools/same-bytes.sh "$zip_name" "$zip" "$again/$zip_name" || same=1
tools/same-bytes.sh "$setup_name" "$setup" "$again/$setup_name" || same=1
((same == 0)) || { say "FAILED: the two builds differ (the second is in $again)"; exit 1; }
rm -rf "$again" "$first_exe"
