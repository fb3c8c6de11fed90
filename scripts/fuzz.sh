#!/usr/bin/env bash
# Fuzzes the report run, then the planners of copies for sharing, each for the given number of
# seconds (default 60), starting from seeds that
# the fixture builder makes. Fails when the fuzzer finds a crash, a leak, a hang or a large
# allocation.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup.sh all

cmake --preset native >/dev/null
cmake --build --preset native --target make-fuzz-seeds >/dev/null
rm -rf build/fuzz-seeds
build/native/tools/make-fuzz-seeds build/fuzz-seeds

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null
mkdir -p build/fuzz/corpus
build/fuzz/tests/fuzz/fuzz_report -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
    -malloc_limit_mb=64 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ build/fuzz/corpus build/fuzz-seeds
mkdir -p build/fuzz/strip-corpus
build/fuzz/tests/fuzz/fuzz_strip -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
    -malloc_limit_mb=64 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/strip- build/fuzz/strip-corpus build/fuzz-seeds
