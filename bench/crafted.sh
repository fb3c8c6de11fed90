#!/usr/bin/env bash
# Measures what fotoskop-report costs on each crafted file of tools/make_crafted_files.cpp:
# wall seconds, peak memory, and the report's error line when it has one. The goal for each is
# at most 1 s and 64 MB.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset native >/dev/null
cmake --build --preset native --target fotoskop-report make-crafted-files >/dev/null
data=build/crafted
rm -rf "$data"
build/native/tools/make-crafted-files "$data"
ours=build/native/src/fotoskop-report

printf '%-42s %8s %10s  %s\n' file seconds "peak KiB" report
over=0
for file in "$data"/*; do
    # A report that fails ends with its error line, then the not-readable line.
    ending=complete
    /usr/bin/time -o "$data.time" -f '%e %M' "$ours" "$file" >"$data.out" 2>/dev/null ||
        ending=$(grep -v '^$' "$data.out" | tail -n 2 | paste -sd ' ')
    read -r seconds kib <<<"$(tail -n 1 "$data.time")"
    printf '%-42s %8s %10s  %s\n' "$(basename "$file")" "$seconds" "$kib" "$ending"
    if awk -v s="$seconds" -v k="$kib" 'BEGIN { exit !(s > 1 || k > 65536) }'; then over=1; fi
done
rm -f "$data.out" "$data.time"
if [ "$over" = 0 ]; then echo "every file within 1 s and 64 MB"; else echo "SOME FILE COSTS MORE THAN 1 s OR 64 MB"; fi
