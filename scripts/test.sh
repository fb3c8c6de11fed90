#!/usr/bin/env bash
# Builds both builds and the sanitizer build and runs every test; fails when any test fails.
# Installs what is missing first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup.sh all

run_build() {
    local preset=$1
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
}

run_build native
ctest --preset native

run_build native-asan
ctest --preset native-asan

run_build win32
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset win32

echo "== fuzz"
scripts/fuzz.sh "${FOTOSKOP_FUZZ_SECONDS:-60}"
