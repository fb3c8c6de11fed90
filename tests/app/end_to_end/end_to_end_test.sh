#!/bin/sh
# Starts the real fotoskop.exe under Wine in fresh folders and drives it from outside with
# xdotool. Arguments: fotoskop.exe, fotoskop-report.exe, e2e_helper.exe, run-under-wine.sh,
# a work folder inside the build folder.
set -eu
program=$1 report_tool=$2 helper=$3 wine_run=$4 work=$5

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v xdotool >/dev/null || fail "xdotool is not installed"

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

# The first Wine run makes the prefix and waits until it has settled, before any window.
run_wine "$helper" >/dev/null 2>&1 || true

start_program() {
    (cd "$1" && "$wine_run" ./fotoskop.exe >/dev/null 2>&1) &
    wait_for window_exists Fotoskop || fail "the main window did not appear"
}

exit_through_menu() {
    focus Fotoskop
    xdotool key alt+d
    sleep 0.5
    xdotool key e
    wait_for window_gone Fotoskop || fail "File, Exit did not close the window"
    wait
}

# First start in an empty folder: the manifest is written, the program restarts once.
first=$work/first
rm -rf "$work" && mkdir -p "$first"
cp "$program" "$first/fotoskop.exe"
(cd "$first" && "$wine_run" "$helper" write-jpeg sample.jpg)
start_program "$first"
[ "$(xdotool search --onlyvisible --name '^Fotoskop$' | wc -l)" -eq 1 ] || fail "more than one main window"
q='"'
expected="<?xml version=${q}1.0${q} encoding=${q}UTF-8${q} standalone=${q}yes${q}?><assembly xmlns=${q}urn:schemas-microsoft-com:asm.v1${q} manifestVersion=${q}1.0${q}><assemblyIdentity processorArchitecture=${q}x86${q} version=${q}1.1.0.0${q} type=${q}win32${q} name=${q}fotoskop${q}/><description>Fotoskop</description><dependency><dependentAssembly><assemblyIdentity type=${q}win32${q} name=${q}Microsoft.Windows.Common-Controls${q} version=${q}6.0.0.0${q} publicKeyToken=${q}6595b64144ccf1df${q} language=${q}*${q} processorArchitecture=${q}x86${q}/></dependentAssembly></dependency></assembly>"
printf '%s\r\n' "$expected" > "$work/expected.manifest"
cmp "$first/fotoskop.exe.manifest" "$work/expected.manifest" || fail "manifest text differs"

# Open the JPEG through the open dialog, by keystrokes.
focus Fotoskop
xdotool key ctrl+o
wait_for window_exists "JPEG-Datei öffnen" || fail "the open dialog did not appear"
windows_path="Z:$(printf '%s' "$first/sample.jpg" | tr / '\\\\')"
focus "JPEG-Datei öffnen"
xdotool key ctrl+a
xdotool type --delay 20 "$windows_path"
xdotool key Return
wait_for window_gone "JPEG-Datei öffnen" || fail "the open dialog did not close"
wait_for run_wine "$helper" report-text || fail "no report in the window"
run_wine "$helper" report-text | tr -d '\r' > "$work/window-report.txt"
run_wine "$report_tool" "$windows_path" | tr -d '\r' > "$work/tool-report.txt"
cmp "$work/window-report.txt" "$work/tool-report.txt" || fail "the window's report differs"
grep -q "Canon PowerShot A80" "$work/window-report.txt" || fail "the report lacks the model"

exit_through_menu
[ ! -e "$first/fotoskop.ini" ] || fail "a settings file was written"

# Styles off: no manifest, no restart.
second=$work/second
mkdir -p "$second"
cp "$program" "$second/fotoskop.exe"
printf '[Settings]\r\nUseStyleXP=0\r\n' > "$second/fotoskop.ini"
start_program "$second"
[ ! -e "$second/fotoskop.exe.manifest" ] || fail "a manifest was written with styles off"
exit_through_menu
echo "end-to-end test passed"
