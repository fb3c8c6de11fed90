#!/bin/sh
# Runs one Windows executable under Wine, in a prefix kept inside the build folder.
# The prefix is made once; later runs reuse it.
set -e
build_dir=${FOTOSKOP_WINE_BUILD_DIR:-$(pwd)}
while [ ! -f "$build_dir/CMakeCache.txt" ] && [ "$build_dir" != / ]; do
    build_dir=$(dirname "$build_dir")
done
export WINEPREFIX="$build_dir/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32
if [ ! -f "$WINEPREFIX/.fotoskop-ready" ]; then
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.fotoskop-ready" ]; then
            wineboot -i >/dev/null 2>&1 || true
            wineserver -w
            touch "$WINEPREFIX/.fotoskop-ready"
        fi
    ) 9>"$build_dir/wineprefix.lock"
fi
exec wine "$@"
