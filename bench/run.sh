#!/usr/bin/env bash
# Times fotoskop-report side by side with the EXIF tools that are installed, in one run:
#   (a) one camera-sized JPEG, (b) a batch of 500 files in one call, on every thread the tool
#   takes and on one (the hidden option --threads=1), (c) a JPEG of 120 MB,
#   (d) one camera-sized file of every other container against the peers that read them,
#   (e) a raw file of 100 MB against one of 100 KB, (f) a folder tree of 882 files of every
#   container with -r, on one thread too, (g) the same tree as JSON, (h) a camera-sized JPEG
#   with an XMP packet of 100 KB against the same file without one, (i) the goals' ratios
#   of (b) and (f) once more, on the files dropped from the page cache and read back.
# (a), (b) and (f) also time the read floor (bench/floor_read.c: open, read 64 KiB, close).
# Prints wall time and peak memory, and fotoskop-report's ratio against each peer. The goals'
# ratios, one thread against the floor in (b) and (f) and jhead against all threads in (b),
# are also timed back to back in rounds, of which the median is given.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup.sh native

export DEBIAN_FRONTEND=noninteractive
for package in exiv2 libimage-exiftool-perl exif jhead hyperfine time; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        flock /tmp/fotoskop-apt.lock apt-get install -y -qq "$package" >/dev/null
done

cmake --preset native >/dev/null
cmake --build --preset native --target fotoskop-report make-bench-files >/dev/null
data=build/bench
rm -rf "$data"
build/native/tools/make-bench-files "$data"
ours=$root/build/native/src/fotoskop-report
floor=$root/build/native/bench-floor
cc -O2 -static -o "$floor" bench/floor_read.c

# name and command prefix of each tool; the file names follow.
tools=("fotoskop-report|$ours")
command -v jhead >/dev/null && tools+=("jhead|jhead")
command -v exiv2 >/dev/null && tools+=("exiv2|exiv2")
command -v exif >/dev/null && tools+=("exif|exif")
command -v exiftool >/dev/null && tools+=("exiftool|exiftool -fast")

mean_ms() {  # mean wall time in ms of a command run through hyperfine
    local csv
    csv=$(mktemp)
    hyperfine --style none --warmup "$2" --min-runs "$3" --export-csv "$csv" -N -i "$1" >/dev/null 2>&1
    awk -F, 'NR == 2 { printf "%.3f", $2 * 1000 }' "$csv"
    rm -f "$csv"
}

peak_kib() {  # peak resident memory in KiB of one run, whatever its exit status
    { /usr/bin/time -f %M sh -c "$1 >/dev/null 2>&1" 2>&1 || true; } | tail -n 1
}

declare -A measured_ms

# The ratio of two commands' wall times, the median over rounds that each time the two back to
# back: the machine's load changes from second to second, and one pair of table rows can fall
# on either side of a change. Prints the median, the lowest and highest and the rounds.
round_ratio() {  # command a, command b, rounds
    local csv ratios=()
    csv=$(mktemp)
    for _ in $(seq "$3"); do
        hyperfine --style none --warmup 5 --runs 30 --export-csv "$csv" -N -i "$1" "$2" >/dev/null 2>&1
        ratios+=("$(awk -F, 'NR == 2 { a = $2 } NR == 3 { b = $2 } END { printf "%.4f", a / b }' "$csv")")
    done
    rm -f "$csv"
    printf '%s\n' "${ratios[@]}" | sort -n | awk '{ r[NR] = $1 } END {
        median = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
        printf "%.2f (%.2f to %.2f in %d rounds)", median, r[1], r[NR], NR }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

# One line of a table: tool, wall ms, files per second (left out when empty), peak KiB and the
# two ratios.
print_row() {
    if [ -n "$3" ]; then
        printf '%-24s %12s %12s %12s %14s %12s\n' "$@"
    else
        printf '%-24s %12s %12s %14s %12s\n' "$1" "$2" "$4" "$5" "$6"
    fi
}

# Times each "name|command" row and prints it with its ratio against the first row, and with a
# file count also the files per second. Each row's time is kept in measured_ms.
measure_rows() {  # title, warmup, runs, file count (0: none), then the rows
    local title=$1 warmup=$2 runs=$3 count=$4
    shift 4
    echo
    echo "== $title"
    local rate_title=""
    if [ "$count" -gt 0 ]; then rate_title="files/s"; fi
    print_row tool "wall ms" "$rate_title" "peak KiB" "ours/peer t" "ours/peer m"
    local ours_ms="" ours_kib=""
    for row in "$@"; do
        local name=${row%%|*} command=${row#*|}
        local ms kib rate=""
        ms=$(mean_ms "$command" "$warmup" "$runs")
        kib=$(peak_kib "$command")
        if [ -z "$ours_ms" ]; then ours_ms=$ms; ours_kib=$kib; fi
        measured_ms[$name]=$ms
        if [ "$count" -gt 0 ]; then
            rate=$(awk -v ms="$ms" -v n="$count" 'BEGIN { printf "%.0f", n * 1000 / ms }')
        fi
        print_row "$name" "$ms" "$rate" "$kib" "$(ratio "$ours_ms" "$ms")" \
            "$(ratio "$ours_kib" "$kib")"
    done
}

report() {  # title, files, warmup, runs[, name of the array of tools, tools otherwise]
    local -n list=${5:-tools}
    local rows=()
    for entry in "${list[@]}"; do rows+=("${entry%%|*}|${entry#*|} $2"); done
    measure_rows "$1" "$3" "$4" 0 "${rows[@]}"
}

echo "== start-up: /bin/true $(mean_ms /bin/true 20 200) ms"
single_tools=("${tools[0]}" "floor|$floor" "${tools[@]:1}")
report "(a) one camera-sized file ($(du -h $data/typical.jpg | cut -f1))" "$data/typical.jpg" 20 200 \
    single_tools
echo "(a) ours / floor: $(ratio "${measured_ms[fotoskop-report]}" "${measured_ms[floor]}")"
batch=$(echo "$data"/batch/*.jpg)
# The single thread is timed right after the floor and right before jhead, as the machine's
# load changes.
batch_tools=("${tools[0]}" "floor|$floor" "one thread|$ours --threads=1" "${tools[@]:1}")
report "(b) batch of 500 files in one call" "$batch" 3 10 batch_tools
printf '(b) files per second:'
for entry in "${batch_tools[@]}"; do
    name=${entry%%|*}
    printf ' %s %s' "$name" "$(awk -v ms="${measured_ms[$name]}" 'BEGIN { printf "%.0f", 500000 / ms }')"
done
echo
echo "(b) one thread / floor: $(ratio "${measured_ms[one thread]}" "${measured_ms[floor]}") in the" \
     "table; timed back to back $(round_ratio "$ours --threads=1 $batch" "$floor $batch" 7)" \
     "(goal at most 1.1)"
if [ -n "${measured_ms[jhead]:-}" ]; then
    echo "(b) files per second, times jhead's: fotoskop-report" \
         "$(ratio "${measured_ms[jhead]}" "${measured_ms[fotoskop-report]}"), one thread" \
         "$(ratio "${measured_ms[jhead]}" "${measured_ms[one thread]}") in the table;" \
         "fotoskop-report timed back to back $(round_ratio "jhead $batch" "$ours $batch" 7)" \
         "(goal at least 3)"
fi
report "(c) one file of $(du -h $data/large.jpg | cut -f1)" "$data/large.jpg" 5 50
echo
echo "(c) fotoskop-report on a tiny file: $(mean_ms "$ours $data/tiny.jpg" 20 200) ms," \
     "peak $(peak_kib "$ours $data/tiny.jpg") KiB; on the large file: peak $(peak_kib "$ours $data/large.jpg") KiB"

# (d) jhead reads only JPEG files; the other peers read every container here. Each file's time
# is also given against fotoskop-report's own for the JPEG file with the same content, the two
# measured one right after the other, as the machine's load changes from second to second.
pair_ms() {  # mean wall times in ms of two commands measured back to back
    local csv
    csv=$(mktemp)
    hyperfine --style none --warmup 20 --runs 300 --export-csv "$csv" -N -i "$1" "$2" >/dev/null 2>&1
    awk -F, 'NR > 1 { printf "%.3f ", $2 * 1000 }' "$csv"
    rm -f "$csv"
}

echo
echo "== (d) one camera-sized file of every container ($(du -h $data/containers/camera.jpg | cut -f1))"
container_peers=()
command -v exiv2 >/dev/null && container_peers+=("exiv2|exiv2|50")
command -v exiftool >/dev/null && container_peers+=("exiftool|exiftool -fast|20")
printf '%-26s %9s %9s %8s %9s' file "jpeg ms" "ours ms" "/jpeg" "peak KiB"
for entry in "${container_peers[@]}"; do printf ' %12s %8s' "${entry%%|*} ms" "ours/it"; done
echo
jpeg=$data/containers/camera.jpg
for file in "$data"/containers/*; do
    [ "$file" = "$jpeg" ] && continue
    read -r jpeg_ms ms <<<"$(pair_ms "$ours $jpeg" "$ours $file")"
    printf '%-26s %9s %9s %8s %9s' "$(basename "$file")" "$jpeg_ms" "$ms" \
        "$(ratio "$ms" "$jpeg_ms")" "$(peak_kib "$ours $file")"
    for entry in "${container_peers[@]}"; do
        IFS='|' read -r _ command runs <<<"$entry"
        peer_ms=$(mean_ms "$command $file" 3 "$runs")
        printf ' %12s %8s' "$peer_ms" "$(ratio "$ms" "$peer_ms")"
    done
    echo
done

echo
echo "== (e) raw files of $(du -h $data/raw-small.dng | cut -f1) and $(du -h $data/raw-large.dng | cut -f1)"
read -r small_ms large_ms <<<"$(pair_ms "$ours $data/raw-small.dng" "$ours $data/raw-large.dng")"
echo "fotoskop-report: small $small_ms ms, peak $(peak_kib "$ours $data/raw-small.dng") KiB;" \
     "large $large_ms ms, peak $(peak_kib "$ours $data/raw-large.dng") KiB;" \
     "large/small $(ratio "$large_ms" "$small_ms")"

# (f) and (g): exiftool walks the tree itself; exiv2 does not, and gets the sorted file list.
tree=$data/tree
tree_list=$(find "$tree" -type f | LC_ALL=C sort)
tree_files=$(echo "$tree_list" | wc -l)
tree_rows=("fotoskop-report -r|$ours -r $tree" "floor (walks the tree)|$floor $tree"
           "one thread -r|$ours --threads=1 -r $tree")
command -v exiftool >/dev/null && tree_rows+=("exiftool -fast -r|exiftool -fast -r $tree")
command -v exiv2 >/dev/null && tree_rows+=("exiv2 (file list)|exiv2 $(echo $tree_list)")
tree_size=$(du -sh "$tree" | cut -f1)
measure_rows "(f) a tree of $tree_files files of every container ($tree_size), with -r" 1 3 \
    "$tree_files" "${tree_rows[@]}"

echo "(f) one thread / floor: $(ratio "${measured_ms[one thread -r]}" "${measured_ms[floor (walks the tree)]}")" \
     "in the table; timed back to back $(round_ratio "$ours --threads=1 -r $tree" "$floor $tree" 7)" \
     "(goal at most 1.1)"

json_rows=("fotoskop-report --json -r|$ours --json -r $tree")
if command -v exiftool >/dev/null; then
    json_rows+=("exiftool -fast -json -r|exiftool -fast -json -r $tree")
fi
measure_rows "(g) the same tree as JSON" 1 3 "$tree_files" "${json_rows[@]}"

echo
echo "== (h) a camera-sized JPEG with an XMP packet of 100 KB (main part and extension)"
read -r without_ms with_ms <<<"$(pair_ms "$ours $data/xmp/without.jpg" "$ours $data/xmp/with-100k.jpg")"
echo "fotoskop-report: without $without_ms ms, peak $(peak_kib "$ours $data/xmp/without.jpg") KiB;" \
     "with $with_ms ms, peak $(peak_kib "$ours $data/xmp/with-100k.jpg") KiB;" \
     "with/without $(ratio "$with_ms" "$without_ms")"

# (i) The floor's time on the same files changes with the way their pages came into the page
# cache, fotoskop-report's hardly: everything above reads the files as make-bench-files has
# just written them. Here the goals' ratios are timed again once the files have been dropped
# from the cache and read back whole, as a copy or a viewer reads photos from a disk.
echo
echo "== (i) the goals' ratios on the same files, dropped from the page cache and read back whole"
sync
find "$data/batch" "$tree" -type f -exec dd if={} iflag=nocache count=0 status=none \;
find "$data/batch" "$tree" -type f -exec cat {} + >/dev/null
echo "(i) batch, one thread / floor: $(round_ratio "$ours --threads=1 $batch" "$floor $batch" 7)" \
     "(goal at most 1.1)"
echo "(i) tree, one thread / floor: $(round_ratio "$ours --threads=1 -r $tree" "$floor $tree" 7)" \
     "(goal at most 1.1)"
if command -v jhead >/dev/null; then
    echo "(i) batch, files per second times jhead's: $(round_ratio "jhead $batch" "$ours $batch" 7)" \
         "(goal at least 3)"
fi
