#!/bin/sh
# Runs one Windows executable under Wine, in a prefix kept inside the build folder
# (FOTOSKOP_WINE_PREFIX names another one). The prefix is made once, with the fonts that make
# Wine look as Windows does; later runs reuse it.
set -e
here=$(cd "$(dirname "$0")" && pwd)
build_dir=${FOTOSKOP_WINE_BUILD_DIR:-$(pwd)}
while [ ! -f "$build_dir/CMakeCache.txt" ] && [ "$build_dir" != / ]; do
    build_dir=$(dirname "$build_dir")
done
export WINEPREFIX="${FOTOSKOP_WINE_PREFIX:-$build_dir/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32
ready="$WINEPREFIX/.fotoskop-ready"
look_ready="$WINEPREFIX/.fotoskop-look"
if [ ! -f "$ready" ] || [ ! -f "$look_ready" ]; then
    (
        flock 9
        if [ ! -f "$ready" ]; then
            wineboot -i >/dev/null 2>&1 || true
            wineserver -w
            touch "$ready"
        fi
        if [ ! -f "$look_ready" ]; then
            # Wine's own fonts (Tahoma, Marlett, MS Sans Serif: Debian's fonts-wine) are not
            # found where the package puts them.
            for font in /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon; do
                [ -f "$font" ] && cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
            done
            wine regedit /S "Z:$(printf '%s' "$here/wine-prefix.reg" | tr / '\\\\')" >/dev/null 2>&1
            wineserver -w
            touch "$look_ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
