#!/bin/sh
# The real fotoskop-report under the C locale: output, exit codes and locale separators.
set -u
tool=$1
sample=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

expect() {  # expect NAME EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    fi
}

export LC_ALL=C
: >"$folder/empty.jpg"
out=$("$tool" "$folder/empty.jpg"); status=$?
expect "empty file" "Datei-Informationen:
  Lokaler Pfad: $folder/empty.jpg
  Dateiname:    empty.jpg
  Dateigröße:   0 Byte

Start of image (SOI) nicht erkannt.
Die Datei konnte nicht korrekt gelesen werden.
1" "$out
$status"

out=$("$tool" "$folder"); status=$?
expect "folder" "Die Datei konnte nicht korrekt gelesen werden.
1" "$out
$status"

head -c 1234567 /dev/zero >"$folder/big.jpg"
expect "grouped size" "  Dateigröße:   1,234,567 Byte" "$("$tool" "$folder/big.jpg" | grep Dateigr)"

"$tool" "$sample" >/dev/null; expect "sample exit" 0 $?
"$tool" >/dev/null 2>&1; expect "no file" 2 $?
"$tool" --bogus "$sample" >/dev/null 2>&1; expect "unknown option" 2 $?
expect "usage on stderr" "" "$("$tool" 2>/dev/null)"

cd "$folder" && out=$("$tool" --crlf empty.jpg | head -n 2 | od -An -c | tr -d ' \n')
case "$out" in *"$folder"/empty.jpg'\r\n'*) ;; *) expect "relative path, crlf" "...$folder/empty.jpg\\r\\n" "$out" ;; esac

# Reports longer than the output's buffer, and many that fill it again and again, come out
# whole and in order: a description of 64,999 control bytes, each shown as U+FFFD.
{ printf '\377\330\377\341\376\012Exif\000\000II*\000\010\000\000\000\001\000\016\001\002\000'
  printf '\350\375\000\000\032\000\000\000\000\000\000\000'
  head -c 64999 /dev/zero | tr '\000' '\001'; printf '\000\377\331'; } >"$folder/long.jpg"
set -- "$sample" "$folder/long.jpg"
for _ in $(seq 60); do set -- "$@" "$sample"; done
between=
for file in "$@"; do
    printf '%s' "$between"; between='
'
    "$tool" "$file"
done >"$folder/expected"
"$tool" "$@" >"$folder/actual"
cmp -s "$folder/expected" "$folder/actual"; expect "long and many reports" 0 $?

[ "$failures" -eq 0 ] && echo "report command: all checks passed"
[ "$failures" -eq 0 ]
