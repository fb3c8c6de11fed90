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
fonts_ready="$WINEPREFIX/.fotoskop-fonts"
if [ ! -f "$ready" ] || [ ! -f "$fonts_ready" ]; then
    (
        flock 9
        if [ ! -f "$ready" ]; then
            wineboot -i >/dev/null 2>&1 || true
            wineserver -w
            touch "$ready"
        fi
        if [ ! -f "$fonts_ready" ]; then
            # Wine's own Tahoma (Debian's fonts-wine) is not found where the package puts it.
            for font in /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf; do
                [ -f "$font" ] && cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
            done
            wine regedit /S "Z:$(printf '%s' "$here/wine-fonts.reg" | tr / '\\\\')" >/dev/null 2>&1
            wineserver -w
            touch "$fonts_ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
