#!/usr/bin/env bash
# The Windows program under Wine, as a player on Windows uses it, against this build: every headless picture
# equal to its golden and the window under Xvfb answering clicks and keys (app_tests, with the Windows
# program as the program under test); --export and --import byte for byte as this build writes them, two
# imports in a row into the same file, in a folder named with letters beyond ASCII and into %APPDATA%;
# --import - from a file and from a pipe; two draws entered and saved, the first kept as the backup;
# --stats, --check, --backtest, --wheel and --export - the same text, their --json the same figures within
# 1e-12 relative (the maths libraries round a last digit otherwise); F12 into the Pictures folder; the
# window's zoom; one desktop copy per history file. All in a Wine prefix and a home folder made afresh for
# the run.
#   wine-tests.sh BUILD-FOLDER PELK-ANALYZER.EXE
set -uo pipefail
build=$(cd "$1" && pwd) exe=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
here=$(cd "$(dirname "$0")" && pwd)
linux=$build/src/pelk-analyzer
folder=$(mktemp -d)
export HOME=$folder/home WINEPREFIX=$folder/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine hands the arguments over in the locale's encoding.
export LC_ALL=C.UTF-8
# Wine links the prefix's Pictures folder to the home's.
mkdir -p "$HOME/Pictures"
trap 'wineserver -k 2>/dev/null; wineserver -w; rm -rf "$folder"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Wine's own processes take the standard streams of the process that starts them and keep them open while
# the Wine server runs: a server that outlives every run of the program, started on nothing, makes them
# start on nothing and saves each run the start of a session. They also keep the display they started on, so
# the runs in windows, each on an X server of its own, come after, each in a session of its own.
wineserver -p </dev/null >/dev/null 2>&1
wineboot -i </dev/null >/dev/null 2>&1 || { echo "wine-tests: wineboot could not make the prefix" >&2; exit 1; }
windows=$folder/pelk-analyzer
printf '#!/bin/sh\nexec wine %q "$@"\n' "$exe" > "$windows"
chmod +x "$windows"

PELK_PROGRAM_UNDER_TEST=$windows "$build/tests/app_tests" --gtest_filter='FromTheCommandLine/ProgramPictures.*' \
    --gtest_brief=1 || fail "the headless pictures of the Windows program"

# The two programs on the same command line, each in a folder of its own: the files they write there, and
# what they print, must be the same, and this build's run must succeed.
mkdir -p "$folder/linux" "$folder/windows"
both() {
    (cd "$folder/linux" && "$linux" "$@" >stdout 2>stderr; echo $? >status)
    (cd "$folder/windows" && "$windows" "$@" >stdout 2>stderr; echo $? >status)
    [ "$(cat "$folder/linux/status")" -eq 0 ] || fail "$*: this build's run failed: $(cat "$folder/linux/stderr")"
}
same() {
    local file
    for file in "$@"; do
        cmp -s "$folder/linux/$file" "$folder/windows/$file" || fail "$file differs: $(diff "$folder/linux/$file" "$folder/windows/$file" | head -5)"
    done
}

both --export exported.csv --data none/draws.csv
same status exported.csv stdout
# The next draw after the built-in ones, so that the second import replaces the first with another history.
cp "$folder/linux/exported.csv" "$folder/longer.csv"
echo "1997-02-27,3,14,15,26,35" >> "$folder/longer.csv"
both --import "$folder/linux/exported.csv" --data "dätä €/draws.csv"
same status "dätä €/draws.csv"
both --import "$folder/longer.csv" --data "dätä €/draws.csv"
same status "dätä €/draws.csv"
cmp -s "$folder/longer.csv" "$folder/windows/dätä €/draws.csv" || fail "the second import did not replace the first"
# --import - takes the history from standard input in binary, a file given to it as a pipe, and names a
# fault there alike.
(cd "$folder/windows" && "$windows" --import - --data stdin/draws.csv <"$folder/longer.csv" >/dev/null 2>&1)
cmp -s "$folder/longer.csv" "$folder/windows/stdin/draws.csv" || fail "--import - of a file"
for program in linux windows; do
    printf 'date,n1,n2,n3,n4,n5\r\n1991-03-28,2,3,8,10,99\r\n' |
        (cd "$folder/$program" && "${!program}" --import - --data stdin/draws.csv >stdout 2>stderr; echo $? >status)
done
same status stdout stderr
# The reports, and the export to standard output, end their lines as on Linux; their JSON gives the same
# figures.
same_json() {
    python3 - "$folder/linux/stdout" "$folder/windows/stdout" <<'COMPARE'
import json, math, sys
def same(a, b, where):
    if isinstance(a, float) or isinstance(b, float):
        ok = math.isclose(a, b, rel_tol=1e-12, abs_tol=1e-300)
    elif isinstance(a, dict):
        ok = a.keys() == b.keys() and all(same(a[k], b[k], where + "." + k) for k in a)
    elif isinstance(a, list):
        ok = len(a) == len(b) and all(same(x, y, where + "[%d]" % i) for i, (x, y) in enumerate(zip(a, b)))
    else:
        ok = a == b
    if not ok:
        print("%s: %r and %r" % (where, a, b), file=sys.stderr)
    return ok
sys.exit(0 if same(json.load(open(sys.argv[1])), json.load(open(sys.argv[2])), "report") else 1)
COMPARE
}
while read -r report; do
    # shellcheck disable=SC2086 # the report's words
    both $report --data "dätä €/draws.csv"
    same status stdout
    both $report --json --data "dätä €/draws.csv"
    same status
    same_json || fail "$report --json differs"
done <<'REPORTS'
--stats
--check 3,14,15,26,35
--backtest
--wheel 1,2,3,4,5,6,7,8,9,10 --guarantee 3if5
REPORTS
both --export - --data "dätä €/draws.csv"
same status stdout

# Draws entered and saved, twice, as a player does in the data entry: the next draw's five numbers, then
# Save; the second save keeps the first one's file as draws.csv.bak.
cat > "$folder/enter.txt" <<'ENTER'
button 1006
button 1022
button 1020
click 258 198
click 94 198
click 176 237
click 135 198
click 217 276
button 1000
ENTER
for _ in 1 2; do
    both --headless --script "$folder/enter.txt" --data saved/draws.csv --time-of-day 12:00:00.00
    same status saved/draws.csv
done
same saved/draws.csv.bak
[ "$(wc -l < "$folder/windows/saved/draws.csv")" -eq 621 ] || fail "the two saves did not add two draws"

# Without --data the history is %APPDATA%\pelk-analyzer\draws.csv.
(cd "$folder/windows" && "$windows" --import "$folder/longer.csv" >/dev/null 2>&1) || fail "--import into %APPDATA%"
appdata=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/pelk-analyzer/draws.csv' | head -1)
[ -n "$appdata" ] && cmp -s "$appdata" "$folder/longer.csv" || fail "no history in %APPDATA%\\pelk-analyzer: $appdata"

# F12 saves the front window's picture into the Pictures known folder.
printf 'button 1000\nshot %s\nkey F12\nbutton 1\n' "$folder/windows/shot.png" > "$folder/f12.txt"
"$windows" --headless --script "$folder/f12.txt" --data "$folder/none/draws.csv" || fail "the F12 script failed"
saved=$(find -L "$WINEPREFIX/drive_c/users" -path '*/Pictures/pelk-frequency-*.png' | head -1)
[ -n "$saved" ] && "$build/tests/compare_pictures" "$folder/windows/shot.png" "$saved" ||
    fail "F12 saved no picture of the window in Pictures: $saved"

wineserver -k
wineserver -w

PELK_PROGRAM_UNDER_TEST=$windows "$build/tests/app_tests" --gtest_filter='DesktopApp.*' --gtest_brief=1 ||
    fail "the window of the Windows program"
# The largest whole zoom that fits the screen with the window's frame: 2 on 1920 x 1200, 1 on 1280 x 960.
# Each X server has a Wine session of its own, which learns the screen's size when it starts.
for case in 1920x1200:1280x960 1280x960:640x480; do
    wineserver -w
    size=$(bash "$here/../desktop/x-server.sh" "${case%%:*}" bash "$here/window-size.sh" "$windows" "$folder/zoom")
    [ "$size" = "${case#*:}" ] || fail "the window on ${case%%:*}: $size, not ${case#*:}"
done

# One desktop copy per history file, as on Linux: a second copy raises the first one's window and ends.
wineserver -w
bash "$here/../desktop/x-server.sh" 1024x768 bash "$here/../desktop/single-instance.sh" "$windows" ||
    fail "one desktop copy per history file"

[ "$failures" -eq 0 ] || exit 1
echo "wine-tests: ok"
