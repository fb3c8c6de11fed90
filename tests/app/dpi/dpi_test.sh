#!/bin/sh
# Runs the resolution tests of the window tests at 96, 120, 144 and 192 dots per inch (the
# prefix's LogPixels, in a Wine prefix of their own), then checks that at 144 every window and
# control measured is 1.5 times its size at 96.
# Arguments: test_app.exe, run-under-wine.sh, the build folder.
set -eu
test_app=$1 wine_run=$2 build=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
export FOTOSKOP_WINE_BUILD_DIR="$build"
export FOTOSKOP_WINE_PREFIX="$build/wineprefix-dpi"
export WINEPREFIX="$FOTOSKOP_WINE_PREFIX"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

set_dpi() {
    "$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >/dev/null 2>&1
    "$wine_run" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    # A process reads the resolution when it starts.
    wineserver -w
}

for dpi in 96 120 144 192; do
    echo "== $dpi dots per inch"
    set_dpi "$dpi"
    FOTOSKOP_EXPECTED_DPI=$dpi FOTOSKOP_LAYOUT_FILE="$work/layout-$dpi.txt" \
        "$wine_run" "$test_app" --gtest_filter='ScreenResolution.*' --gtest_brief=1 ||
        fail "the windows at $dpi dots per inch"
done
set_dpi 96

# name width height, in the same order at both resolutions.
[ -s "$work/layout-96.txt" ] || fail "no sizes were recorded"
paste -d ' ' "$work/layout-96.txt" "$work/layout-144.txt" | awk '
    function off(small, large) { d = large - 1.5 * small; return d < -1 || d > 1 }
    $1 != $4 { print "FAIL: the sizes differ in order: " $1 " " $4; bad = 1; next }
    off($2, $5) || off($3, $6) { print "FAIL: " $1 " is " $5 "x" $6 " at 144, " $2 "x" $3 " at 96"; bad = 1 }
    END { exit bad }' || exit 1
echo "the windows are 1.5 times as large at 144 dots per inch"
