#!/usr/bin/env bash
# Prints the report of the given JPEG files, or of the shipped sample when none is given.
# Installs and builds what is missing first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" native
cd "$root"
log=$(mktemp)
if ! { cmake --preset native && cmake --build --preset native --target fotoskop-report; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    exit 1
fi
rm -f "$log"
cd - >/dev/null
if [ $# -eq 0 ]; then
    set -- "$root/samples/sample.jpg"
fi
exec "$root/build/native/src/fotoskop-report" "$@"
