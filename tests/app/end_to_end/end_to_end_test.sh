#!/bin/sh
# Starts the real fotoskop.exe under Wine in fresh folders and drives it from outside with
# xdotool. Arguments: fotoskop.exe, fotoskop-report.exe, e2e_helper.exe, run-under-wine.sh.
set -eu
program=$1 report_tool=$2 helper=$3 wine_run=$4
languages=$(dirname "$program")/Language
# Wine takes the arguments of a program through the locale's character set.
export LC_ALL=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v xdotool >/dev/null || fail "xdotool is not installed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Polls a command until it succeeds, at most $1 times 0.2 seconds.
wait_tries() {
    most=$1 tries=0
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -lt "$most" ] || return 1
        sleep 0.2
    done
}
# Polls a command until it succeeds, for at most about 60 seconds.
wait_for() { wait_tries 300 "$@"; }
# The main window's title is "Fotoskop", or "NAME - Fotoskop" while a file is shown.
main_title='(.* - )?Fotoskop'
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
window_exists() { [ -n "$(window_named "$1")" ]; }
window_gone() { [ -z "$(window_named "$1")" ]; }
window_count_is() { [ "$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | wc -l)" -eq "$1" ]; }
focus_now() { xdotool windowfocus --sync "$(window_named "$1")"; }
focus() { wait_for focus_now "$1" || fail "cannot focus $1"; }
# A click on the main window's title bar activates it as a user's click does. Without a window
# manager, Wine now and then takes the input focus after a dialog has closed without making the
# window active again, and then passes no shortcut to it.
click_title_bar() {
    window=$(window_named "$main_title")
    width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
    xdotool mousemove --window "$window" $((width / 2)) 10 click 1
}
# Presses the key $1 in the main window until the dialog titled $2 appears; from the second
# try on, the window is first activated by a click.
open_dialog() {
    for attempt in 1 2 3; do
        focus "$main_title"
        [ "$attempt" -eq 1 ] || click_title_bar
        xdotool key "$1"
        wait_tries 75 window_exists "$2" && return 0
    done
    return 1
}
run_wine() { "$wine_run" "$@"; }
windows_path() { printf 'Z:%s' "$1" | tr / '\\\\'; }
report() { run_wine "$helper" report-text; }
# True when the report box holds exactly the bytes of the file $1.
report_is() { report > "$work/now.txt" && cmp -s "$work/now.txt" "$1"; }
title_is() { [ "$(run_wine "$helper" title)" = "$1" ]; }
# The report the command-line tool gives of the file $1, as the window shows it.
tool_report() { run_wine "$report_tool" --crlf "$(windows_path "$1")" > "$2"; }
# True when the window shows the file $1: its name in the title and its report.
shows() {
    tool_report "$1" "$work/expected.txt"
    title_is "$(basename "$1") - Fotoskop" && report_is "$work/expected.txt"
}
place_is() { [ "$(run_wine "$helper" place)" = "$1" ]; }
is_maximized() { run_wine "$helper" place | grep -q maximized; }
failure_shown() {
    run_wine "$helper" dialog-texts "Bericht speichern" > "$work/failure.txt" &&
        grep -q "Der Bericht konnte nicht gespeichert werden." "$work/failure.txt"
}

# The first Wine run makes the prefix and waits until it has settled, before any window.
run_wine "$helper" >/dev/null 2>&1 || true

# Starts the program of that name in a folder, with the arguments that follow.
start_program() {
    folder=$1 name=$2
    shift 2
    (cd "$folder" && "$wine_run" "./$name" "$@" >/dev/null 2>&1) &
    wait_for window_exists "$main_title" || fail "the main window did not appear"
}

# Closes the window through the File menu, whose access keys depend on the language.
exit_through_menu() {
    focus "$main_title"
    xdotool key "alt+${1:-d}"
    sleep 0.5
    xdotool key "${2:-e}"
    wait_for window_gone "$main_title" || fail "File, Exit did not close the window"
    wait
}

q='"'
# The manifest for an executable whose assembly name is $1.
expected_manifest() {
    printf '%s\r\n' "<?xml version=${q}1.0${q} encoding=${q}UTF-8${q} standalone=${q}yes${q}?><assembly xmlns=${q}urn:schemas-microsoft-com:asm.v1${q} manifestVersion=${q}1.0${q}><assemblyIdentity processorArchitecture=${q}x86${q} version=${q}1.1.0.0${q} type=${q}win32${q} name=${q}$1${q}/><description>Fotoskop</description><dependency><dependentAssembly><assemblyIdentity type=${q}win32${q} name=${q}Microsoft.Windows.Common-Controls${q} version=${q}6.0.0.0${q} publicKeyToken=${q}6595b64144ccf1df${q} language=${q}*${q} processorArchitecture=${q}x86${q}/></dependentAssembly></dependency></assembly>"
}

# First start in an empty folder with a photo named outside the ANSI code page: the manifest
# is written, the program restarts once with the argument, and the photo is shown.
first=$work/first
mkdir -p "$first"
cp "$program" "$first/fotoskop.exe"
(cd "$first" && run_wine "$helper" write-jpeg sample.jpg && run_wine "$helper" write-jpeg "Łódź ζ.jpg")
start_program "$first" fotoskop.exe "$(windows_path "$first/Łódź ζ.jpg")"
wait_for shows "$first/Łódź ζ.jpg" || fail "the photo of the first start is not shown"
title_is "Łódź ζ.jpg - Fotoskop" || fail "the title of the first start"
window_count_is 1 "$main_title" || fail "more than one main window"
expected_manifest fotoskop > "$work/expected.manifest"
cmp "$first/fotoskop.exe.manifest" "$work/expected.manifest" || fail "manifest text differs"
# Neither the restart nor a photo whose path the settings file cannot hold writes settings.
[ ! -e "$first/fotoskop.ini" ] || fail "a settings file was written"

# Open a JPEG through the open dialog, by a name typed into its empty name box.
open_dialog ctrl+o "Foto öffnen" || fail "the open dialog did not appear"
focus "Foto öffnen"
xdotool type --delay 20 "$(windows_path "$first/sample.jpg")"
xdotool key Return
wait_for window_gone "Foto öffnen" || fail "the open dialog did not close"
wait_for shows "$first/sample.jpg" || fail "the window's report differs from the tool's"
grep -q "Canon PowerShot A80" "$work/expected.txt" || fail "the report lacks the model"
cp "$work/expected.txt" "$work/sample.txt"
wait_for run_wine "$helper" pane-color || fail "the picture pane does not show the thumbnail"

# The report box has the focus: Ctrl+End and a letter put the letter at the report's end.
focus "$main_title"
xdotool key ctrl+End
xdotool type "Z"
{ cat "$work/sample.txt"; printf Z; } > "$work/ended.txt"
wait_for report_is "$work/ended.txt" || fail "Ctrl+End and a letter did not end the report"

# Esc leaves the program running with its report.
xdotool key Escape
sleep 1
window_exists "$main_title" || fail "Esc closed the main window"
report_is "$work/ended.txt" || fail "Esc changed the report"

exit_through_menu
# The photo opened is the first recent file, and the window's place is not stored.
printf '[Recent]\r\nFile1=%s\r\n' "$(windows_path "$first/sample.jpg")" > "$work/expected.ini"
cmp "$first/fotoskop.ini" "$work/expected.ini" || fail "the settings after opening a photo"

# Styles off: no manifest, no restart. The preview off: no picture pane. Typing right after
# the start lands in the report box; a session that opens nothing and leaves the window alone
# writes nothing.
second=$work/second
mkdir -p "$second"
cp "$program" "$second/fotoskop.exe"
printf '[Settings]\r\nUseStyleXP=0\r\nShowPreview=0\r\n' > "$second/fotoskop.ini"
cp "$second/fotoskop.ini" "$work/expected.ini"
start_program "$second" fotoskop.exe
[ ! -e "$second/fotoskop.exe.manifest" ] || fail "a manifest was written with styles off"
run_wine "$helper" pane-hidden || fail "the picture pane is shown with the preview off"
title_is Fotoskop || fail "the title before any file"
focus "$main_title"
xdotool type --delay 20 "typed"
printf typed > "$work/typed.txt"
wait_for report_is "$work/typed.txt" || fail "typing after the start did not reach the report box"
exit_through_menu
cmp "$second/fotoskop.ini" "$work/expected.ini" || fail "a session without changes wrote settings"

# A missing file named on the command line is told in a message box; behind it the window
# shows its hint, and nothing is written.
missing=$second/missing.jpg
start_program "$second" fotoskop.exe "$(windows_path "$missing")"
missing_told() {
    run_wine "$helper" dialog-texts Fotoskop > "$work/told.txt" &&
        grep -qF "Die Datei $(windows_path "$missing") wurde nicht gefunden." "$work/told.txt"
}
wait_for missing_told || fail "no message for the missing file"
# The message box is the newest window of that title.
wait_for xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Fotoskop$' | tail -n 1)"
xdotool key Return
wait_for eval '! run_wine "$helper" dialog-texts Fotoskop' || fail "the message did not close"
printf 'Foto \303\266ffnen (Strg+O) oder hierher ziehen' > "$work/hint.txt"
report_is "$work/hint.txt" || fail "the window behind the message lacks its hint"
title_is Fotoskop || fail "the title after a missing file"
exit_through_menu
cmp "$second/fotoskop.ini" "$work/expected.ini" || fail "a missing file wrote settings"

# A folder of photos whose names sort naturally, started with the first one at a stored place.
browse=$work/browse
mkdir -p "$browse"
cp "$program" "$browse/fotoskop.exe"
(cd "$browse" && for name in a.jpg b9.jpg b10.jpg; do run_wine "$helper" write-jpeg "$name"; done)
printf '[Settings]\r\nUseStyleXP=0\r\n[Window]\r\nLeft=100\r\nTop=80\r\nWidth=900\r\nHeight=700\r\nMaximized=0\r\n' \
    > "$browse/fotoskop.ini"
start_program "$browse" fotoskop.exe "$(windows_path "$browse/a.jpg")"
wait_for shows "$browse/a.jpg" || fail "the photo of the start is not shown"
place_is "100 80 900 700" || fail "the window is not at its stored place"

# Alt+Right and Alt+Left step through the folder and stop at its end; F5 reloads.
focus "$main_title"
for step in Right:b9.jpg Right:b10.jpg Right:b10.jpg Left:b9.jpg; do
    xdotool key "alt+${step%%:*}"
    wait_for shows "$browse/${step#*:}" || fail "Alt+${step%%:*} did not show ${step#*:}"
done
(cd "$browse" && run_wine "$helper" write-jpeg b9.jpg "Canon EOS 40D")
xdotool key F5
wait_for shows "$browse/b9.jpg" || fail "F5 did not show the changed file"
grep -q "Canon EOS 40D" "$work/expected.txt" || fail "the changed file lacks its new model"
cp "$work/expected.txt" "$work/b9.txt"

# Ctrl+S saves the report, proposing the photo's name; the file holds the byte-order mark and
# the report with CR LF.
saved=$browse/Bericht.txt
save_as() {
    open_dialog ctrl+s "Bericht speichern" || fail "the save dialog did not appear"
    focus "Bericht speichern"
    run_wine "$helper" dialog-texts "Bericht speichern" | grep -qx "b9.txt" ||
        fail "the save dialog does not propose b9.txt"
    xdotool key ctrl+a
    xdotool type --delay 20 "$(windows_path "$1")"
    xdotool key Return
}
save_as "$saved"
wait_for window_gone "Bericht speichern" || fail "the save dialog did not close"
{ printf '\357\273\277'; cat "$work/b9.txt"; } > "$work/b9-saved.txt"
wait_for cmp -s "$saved" "$work/b9-saved.txt" || fail "the saved report's bytes"

# Saving over the file asks first: No keeps the file, Yes replaces it.
focus "$main_title"
xdotool key ctrl+End
xdotool type "X"
save_as "$saved"
wait_for window_count_is 2 "Bericht speichern" || fail "no question before replacing"
xdotool key n
wait_for window_count_is 1 "Bericht speichern" || fail "No did not close the question"
xdotool key Escape
wait_for window_gone "Bericht speichern" || fail "the save dialog did not close"
cmp -s "$saved" "$work/b9-saved.txt" || fail "No changed the saved file"
save_as "$saved"
wait_for window_count_is 2 "Bericht speichern" || fail "no question before replacing"
xdotool key y
wait_for window_gone "Bericht speichern" || fail "the save dialog did not close"
{ cat "$work/b9-saved.txt"; printf X; } > "$work/b9-replaced.txt"
wait_for cmp -s "$saved" "$work/b9-replaced.txt" || fail "Yes did not replace the saved file"

# A file another program holds open cannot be replaced: a message says so and why, and the
# file stays as it was.
touch "$work/holding"
run_wine "$helper" hold "$(windows_path "$saved")" "$(windows_path "$work/holding")" &
holder=$!
sleep 2
save_as "$saved"
wait_for window_count_is 2 "Bericht speichern" || fail "no question before replacing"
xdotool key y
wait_for failure_shown || fail "no failure message"
grep -qF "$(windows_path "$saved")" "$work/failure.txt" || fail "the failure message lacks the path"
xdotool key Return
wait_for window_gone "Bericht speichern" || fail "the failure message did not close"
rm "$work/holding"
wait "$holder"
cmp -s "$saved" "$work/b9-replaced.txt" || fail "the failed save changed the file"
if ls "$browse" | grep -q '\.tmp$'; then fail "a failed save left a file behind"; fi

# The user moves the window by its title bar; its new place is stored at close.
xdotool mousemove 300 90 mousedown 1 mousemove 330 110 mousemove 350 120 mouseup 1
wait_for place_is "150 110 900 700" || fail "the window did not follow the mouse"
exit_through_menu
# The photo of the start is the one recent file: the steps and the reload add none.
{
    printf '[Settings]\r\nUseStyleXP=0\r\n[Window]\r\nLeft=150\r\nTop=110\r\nWidth=900\r\nHeight=700\r\nMaximized=0\r\n'
    printf '[Recent]\r\nFile1=%s\r\n' "$(windows_path "$browse/a.jpg")"
} > "$work/expected.ini"
cmp "$browse/fotoskop.ini" "$work/expected.ini" || fail "the settings after browsing"

# There it opens again; maximized by a double click on the title bar, it opens maximized.
start_program "$browse" fotoskop.exe
place_is "150 110 900 700" || fail "the window is not where it was left"
xdotool mousemove 400 120 click --repeat 2 --delay 80 1
wait_for is_maximized || fail "the double click did not maximize"
exit_through_menu
grep -q '^Maximized=1' "$browse/fotoskop.ini" || fail "the maximized window was not stored"
start_program "$browse" fotoskop.exe
is_maximized || fail "the window did not open maximized"
exit_through_menu

# A place on no monitor of today is ignored: the window opens as at a first start, centred,
# as wide as the report's lines beside the pane (wider than the old 574 pixels) within 90 %
# of the screen.
centred_first_place() {
    set -- $(run_wine "$helper" place) $(xdotool getdisplaygeometry)
    left=$1 top=$2 width=$3 height=$4 screen_width=$5 screen_height=$6
    [ "$height" = 388 ] && [ "$width" -gt 574 ] && [ $((width * 10)) -le $((screen_width * 9)) ] &&
        [ $((2 * left + width - screen_width)) -ge -1 ] &&
        [ $((2 * left + width - screen_width)) -le 1 ] &&
        [ "$top" = $((screen_height / 2 - height / 2)) ]
}
sed -i 's/^Left=.*/Left=-5000/' "$browse/fotoskop.ini"
start_program "$browse" fotoskop.exe
centred_first_place || fail "an off-screen place was used: $(run_wine "$helper" place)"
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
start_program "$large" fotoskop.exe
[ "$(run_wine "$helper" button-text)" = "Beenden" ] || fail "the window with a huge language file"
exit_through_menu
echo "end-to-end test passed"
