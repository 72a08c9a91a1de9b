#!/usr/bin/env bash
# Tests the Windows packages that tools/package-windows.sh made:
#   check-package.sh prismel.exe prismel-<version>-win64.zip prismel-<version>-win64-setup.exe
# - prismel.exe imports only DLLs that ship with Windows;
# - its version resource is the Debian package's upstream version (from the .deb that
#   tools/package.sh built, else from the default build's CPack configuration);
# - the zip holds exactly prismel.exe (this one), README.txt and LICENSE.txt, with CRLF line ends;
# - the installer, run silently under Wine in a fresh prefix, puts the program, its texts and the
#   uninstaller in %LOCALAPPDATA%\Programs\Prismel and a shortcut in the Start menu, adds to the
#   registry only the uninstaller's entry, and its uninstaller takes all of that away again.
# Prints one "ok"/"FAIL" line a check; exits non-zero when any fails.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
exe=$(realpath "$1")
zip=$(realpath "$2")
setup=$(realpath "$3")

failures=0
check() {  # check CONDITION-STATUS WHAT
  if [ "$1" -eq 0 ]; then echo "ok  : $2"; else echo "FAIL: $2"; failures=$((failures + 1)); fi
}
holds() { "$@" >/dev/null 2>&1; echo $?; }
oneline() { tr '\n' ' ' <<<"$1" | sed 's/ *$//'; }

# The import table. The C runtime is msvcrt.dll, which every Windows has; the C++ and GCC
# runtimes are linked in (cmake/toolchains/mingw-w64-x86_64.cmake).
allowed="kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll msvcrt.dll"
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -nE 's/^\s*DLL Name: (.*)$/\1/p' | sort -f)
echo "prismel.exe imports: $(oneline "$imports")"
stray=$(for dll in $imports; do [[ " $allowed " == *" ${dll,,} "* ]] || echo "$dll"; done)
check "$([ -n "$imports" ] && [ -z "$stray" ]; echo $?)" "every imported DLL ships with Windows${stray:+ (not: $(oneline "$stray"))}"

# The version: the Debian package's, less its Debian revision.
deb=$(find build/default -maxdepth 1 -name 'prismel_*.deb' 2>/dev/null | head -n 1)
if [ -n "$deb" ]; then
  debian=$(dpkg-deb -f "$deb" Version)
else
  config=build/default/CPackConfig.cmake
  debian=$(sed -nE 's/^set\(CPACK_PACKAGE_VERSION "([^"]*)"\)/\1/p' "$config" 2>/dev/null)
  release=$(sed -nE 's/^set\(CPACK_DEBIAN_PACKAGE_RELEASE "([^"]*)"\)/\1/p' "$config" 2>/dev/null)
  debian=${debian:+$debian${release:+-$release}}
fi
upstream=${debian%-*}
resources=$(x86_64-w64-mingw32-windres -J coff -O rc -i "$exe" 2>/dev/null)
fixed=$(sed -nE 's/^ *FILEVERSION (.*)$/\1/p' <<<"$resources" | tr -d ' ' | tr , .)
product=$(sed -nE 's/^ *PRODUCTVERSION (.*)$/\1/p' <<<"$resources" | tr -d ' ' | tr , .)
texts=$(sed -nE 's/.*VALUE "(File|Product)Version", "([^"]*)".*/\2/p' <<<"$resources" | sort -u)
check "$([ -n "$upstream" ] && [ "$fixed" = "$upstream" ] && [ "$product" = "$upstream" ] &&
         [ "$texts" = "$upstream" ]; echo $?)" \
  "version resource $fixed (texts: $(oneline "$texts")) is the Debian package's ${debian:-(none found: run tools/package.sh or tools/setup.sh first)}"

# The zip.
listing=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
check "$([ "$listing" = "LICENSE.txt README.txt prismel.exe " ]; echo $?)" "the zip holds prismel.exe, README.txt, LICENSE.txt ($listing)"
check "$(unzip -p "$zip" prismel.exe | cmp -s - "$exe"; echo $?)" "the zip's prismel.exe is the one checked here"
for text in README.txt LICENSE.txt; do
  check "$(unzip -p "$zip" "$text" | grep -qv $'\r$'; [ $? -eq 1 ]; echo $?)" "the zip's $text has CRLF line ends"
done

# The installer under Wine, in a prefix and a home of its own; no menu entries on the host (the
# Start-menu shortcut would make one).
work=$(mktemp -d "${TMPDIR:-/tmp}/prismel-setup.XXXXXX")
export HOME=$work/home WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
cleanup() { "$wineserver" -k 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
run() { timeout 300 "$wine" "$@" </dev/null >>"$work/wine.log" 2>&1; local status=$?; "$wineserver" -w; return $status; }

# Each key and each of its values as one line, sorted, so two exports compare as sets. Left out:
# the display adapters and monitors under Control\Class, which Wine itself rewrites (a driver date)
# each time its server starts, whoever runs.
registry() {
  local hive
  for hive in HKCU HKLM; do
    run reg export "$hive" "C:\\$hive.reg" /y
    iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/$hive.reg" | tr -d '\r'
    rm -f "$WINEPREFIX/drive_c/$hive.reg"
  done | awk '/^\[/ { key = $0; print key; next } NF && !/^Windows Registry Editor/ { print key "\t" $0 }' |
    grep -vF '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Class\' | sort
}
# Left out: the uninstaller's copy of itself in %TEMP% (~nsu*.tmp\Un*.exe), which NSIS runs so that
# the installed uninstaller can be deleted, and which it cannot delete while it runs.
files() {
  (cd "$WINEPREFIX/drive_c" && find . | grep -v '^./HK' | grep -vE '^\./users/[^/]+/Temp/~nsu[^/]*\.tmp(/Un[^/]*\.exe)?$' | sort)
}

run wineboot --init
check "$(holds test -d "$WINEPREFIX/drive_c/users")" "a fresh Wine prefix starts"
registry >"$work/registry-before"
files >"$work/files-before"

cp "$setup" "$WINEPREFIX/drive_c/setup.exe"
run 'C:\setup.exe' /S
check $? "the installer runs silently (/S)"
rm -f "$WINEPREFIX/drive_c/setup.exe"

users=$WINEPREFIX/drive_c/users/$(id -un)
target=$users/AppData/Local/Programs/Prismel
for file in prismel.exe README.txt LICENSE.txt uninstall.exe; do
  check "$(holds test -f "$target/$file")" "installed %LOCALAPPDATA%\\Programs\\Prismel\\$file"
done
check "$(cmp -s "$target/prismel.exe" "$exe"; echo $?)" "the installed prismel.exe is the one checked here"
check "$(holds test -f "$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Prismel.lnk")" \
  "a Start-menu shortcut Prismel.lnk"

registry >"$work/registry-installed"
key='[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall'
added=$(comm -13 "$work/registry-before" "$work/registry-installed")
removed=$(comm -23 "$work/registry-before" "$work/registry-installed")
# Keys above ours come with it (as bare key lines) when they were not there before.
foreign=$(grep -vF "$key\\Prismel]" <<<"$added" | grep -vxF "$key]" | grep -v '^$')
echo "the installer added to the registry:"
sed 's/^/    /' <<<"$added"
check "$([ -z "$foreign" ] && [ -z "$removed" ] && grep -qF "$key\\Prismel]	\"UninstallString\"" <<<"$added"; echo $?)" \
  "the registry gained the uninstaller's entry and nothing else${foreign:+ (also: $foreign)}${removed:+ (lost: $removed)}"

run "C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Prismel\\uninstall.exe" /S
check $? "the uninstaller runs silently (/S)"
files >"$work/files-uninstalled"
registry >"$work/registry-uninstalled"
left=$(comm -13 "$work/files-before" "$work/files-uninstalled")
check "$([ -z "$left" ]; echo $?)" "the uninstaller leaves no file behind${left:+ (left: $(oneline "$left"))}"
changed=$(diff "$work/registry-before" "$work/registry-uninstalled" | grep '^[<>]')
check "$([ -z "$changed" ]; echo $?)" "the registry is as before the install${changed:+ (differs: $changed)}"

echo "$failures check(s) failed"
((failures == 0))
