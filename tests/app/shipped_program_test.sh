#!/bin/sh
# What Windows users get: fotoskop.exe and the ZIP, without debug information, large-address-
# aware, importing only system libraries. Arguments: fotoskop.exe, the ZIP, objdump, cmake.
set -eu
program=$1 package=$2 objdump=$3 cmake=$4

fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && "$cmake" -E tar xf "$package")
for name in fotoskop.exe README.md Language/English.lng Language/Polski.lng; do
    [ -f "$work/$name" ] || fail "the package lacks $name"
done
cmp -s "$program" "$work/fotoskop.exe" || fail "the package holds another fotoskop.exe"

headers=$("$objdump" -h "$program")
case "$headers" in *.debug*) fail "fotoskop.exe carries debug information" ;; esac
"$objdump" -p "$program" | grep -q "large address aware" || fail "fotoskop.exe is not large-address-aware"
"$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | while read -r library; do
    case "$(printf '%s' "$library" | tr 'A-Z' 'a-z')" in
    comctl32.dll | comdlg32.dll | gdi32.dll | kernel32.dll | msvcrt.dll | ole32.dll | \
        oleaut32.dll | shell32.dll | shlwapi.dll | user32.dll | version.dll) ;;
    *) fail "fotoskop.exe imports $library, which Windows does not bring" ;;
    esac
done
echo "the shipped program checks passed"
