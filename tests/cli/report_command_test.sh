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

[ "$failures" -eq 0 ] && echo "report command: all checks passed"
[ "$failures" -eq 0 ]
