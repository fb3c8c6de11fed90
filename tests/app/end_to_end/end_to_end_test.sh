#!/bin/sh
# Starts the real fotoskop.exe under Wine in fresh folders and drives it from outside with
# xdotool. Arguments: fotoskop.exe, fotoskop-report.exe, e2e_helper.exe, run-under-wine.sh.
set -eu
program=$1 report_tool=$2 helper=$3 wine_run=$4
languages=$(dirname "$program")/Language

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v xdotool >/dev/null || fail "xdotool is not installed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Polls a command until it succeeds, for at most about 60 seconds.
wait_for() {
    tries=0
    until "$@" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -lt 300 ] || return 1
        sleep 0.2
    done
}
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
window_exists() { [ -n "$(window_named "$1")" ]; }
window_gone() { [ -z "$(window_named "$1")" ]; }
focus_now() { xdotool windowfocus --sync "$(window_named "$1")"; }
focus() { wait_for focus_now "$1" || fail "cannot focus $1"; }
run_wine() { "$wine_run" "$@"; }
report() { run_wine "$helper" report-text | tr -d '\r'; }
# True when the report box holds exactly the text of the file $1.
report_is() { report > "$work/now.txt" && cmp -s "$work/now.txt" "$1"; }

# The first Wine run makes the prefix and waits until it has settled, before any window.
run_wine "$helper" >/dev/null 2>&1 || true

# Starts the program of that name (fotoskop.exe when none is given) in a folder.
start_program() {
    (cd "$1" && "$wine_run" "./${2:-fotoskop.exe}" >/dev/null 2>&1) &
    wait_for window_exists Fotoskop || fail "the main window did not appear"
}

# Closes the window through the File menu, whose access keys depend on the language.
exit_through_menu() {
    focus Fotoskop
    xdotool key "alt+${1:-d}"
    sleep 0.5
    xdotool key "${2:-e}"
    wait_for window_gone Fotoskop || fail "File, Exit did not close the window"
    wait
}

q='"'
# The manifest for an executable whose assembly name is $1.
expected_manifest() {
    printf '%s\r\n' "<?xml version=${q}1.0${q} encoding=${q}UTF-8${q} standalone=${q}yes${q}?><assembly xmlns=${q}urn:schemas-microsoft-com:asm.v1${q} manifestVersion=${q}1.0${q}><assemblyIdentity processorArchitecture=${q}x86${q} version=${q}1.1.0.0${q} type=${q}win32${q} name=${q}$1${q}/><description>Fotoskop</description><dependency><dependentAssembly><assemblyIdentity type=${q}win32${q} name=${q}Microsoft.Windows.Common-Controls${q} version=${q}6.0.0.0${q} publicKeyToken=${q}6595b64144ccf1df${q} language=${q}*${q} processorArchitecture=${q}x86${q}/></dependentAssembly></dependency></assembly>"
}

# First start in an empty folder: the manifest is written, the program restarts once.
first=$work/first
mkdir -p "$first"
cp "$program" "$first/fotoskop.exe"
(cd "$first" && "$wine_run" "$helper" write-jpeg sample.jpg)
start_program "$first"
[ "$(xdotool search --onlyvisible --name '^Fotoskop$' | wc -l)" -eq 1 ] || fail "more than one main window"
expected_manifest fotoskop > "$work/expected.manifest"
cmp "$first/fotoskop.exe.manifest" "$work/expected.manifest" || fail "manifest text differs"

# Typing right after the start lands in the report box.
focus Fotoskop
xdotool type --delay 20 "typed"
printf typed > "$work/typed.txt"
wait_for report_is "$work/typed.txt" || fail "typing after the start did not reach the report box"

# Open the JPEG through the open dialog, by keystrokes.
xdotool key ctrl+o
wait_for window_exists "JPEG-Datei öffnen" || fail "the open dialog did not appear"
windows_path="Z:$(printf '%s' "$first/sample.jpg" | tr / '\\\\')"
focus "JPEG-Datei öffnen"
xdotool key ctrl+a
xdotool type --delay 20 "$windows_path"
xdotool key Return
wait_for window_gone "JPEG-Datei öffnen" || fail "the open dialog did not close"
run_wine "$report_tool" "$windows_path" | tr -d '\r' > "$work/tool-report.txt"
wait_for report_is "$work/tool-report.txt" || fail "the window's report differs from the tool's"
grep -q "Canon PowerShot A80" "$work/tool-report.txt" || fail "the report lacks the model"
wait_for run_wine "$helper" pane-color || fail "the picture pane does not show the thumbnail"

# The report box has the focus: Ctrl+End and a letter put the letter at the report's end.
focus Fotoskop
xdotool key ctrl+End
xdotool type "Z"
{ cat "$work/tool-report.txt"; printf Z; } > "$work/ended.txt"
wait_for report_is "$work/ended.txt" || fail "Ctrl+End and a letter did not end the report"

# Esc leaves the program running with its report.
xdotool key Escape
sleep 1
window_exists Fotoskop || fail "Esc closed the main window"
report_is "$work/ended.txt" || fail "Esc changed the report"

exit_through_menu
[ ! -e "$first/fotoskop.ini" ] || fail "a settings file was written"

# Styles off: no manifest, no restart. The preview off: no picture pane.
second=$work/second
mkdir -p "$second"
cp "$program" "$second/fotoskop.exe"
printf '[Settings]\r\nUseStyleXP=0\r\nShowPreview=0\r\n' > "$second/fotoskop.ini"
start_program "$second"
[ ! -e "$second/fotoskop.exe.manifest" ] || fail "a manifest was written with styles off"
run_wine "$helper" pane-hidden || fail "the picture pane is shown with the preview off"
exit_through_menu

# A renamed program in a folder named outside the ANSI code page starts, writes a manifest
# with a plain assembly name, and reads its settings file there.
named="$work/Łódź ζ 写真"
mkdir -p "$named"
cp "$program" "$named/Foto&Co (2).exe"
cp -r "$languages" "$named/Language"
printf '[Settings]\r\nLanguage=English.lng\r\n' > "$named/Foto&Co (2).ini"
start_program "$named" "Foto&Co (2).exe"
expected_manifest "Foto_Co__2_" > "$work/expected.manifest"
cmp "$named/Foto&Co (2).exe.manifest" "$work/expected.manifest" || fail "manifest of the renamed program"
[ "$(run_wine "$helper" button-text)" = "Exit" ] || fail "the remembered English language was not used"
exit_through_menu f x

# A language file of 300 MB, also as the remembered language, leaves the program starting.
large=$work/large
mkdir -p "$large/Language"
cp "$program" "$large/fotoskop.exe"
truncate -s 300M "$large/Language/Huge.lng"
printf '[Settings]\r\nUseStyleXP=0\r\nLanguage=Huge.lng\r\n' > "$large/fotoskop.ini"
start_program "$large"
[ "$(run_wine "$helper" button-text)" = "Beenden" ] || fail "the window with a huge language file"
exit_through_menu
echo "end-to-end test passed"
