#!/usr/bin/env bash
# Builds the Windows program if needed and starts it under Wine from its build folder, in the
# build's Wine prefix (with the fonts that make it look as on Windows).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup.sh all
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target fotoskop >/dev/null
cd build/win32/src/app
FOTOSKOP_WINE_BUILD_DIR="$root/build/win32" exec "$root/cmake/run-under-wine.sh" fotoskop.exe
