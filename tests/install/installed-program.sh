#!/usr/bin/env bash
# The program as installed runs as a player runs it: it tells its version, its headless face draws every
# window as the golden pictures show it, and its desktop face opens a window in a virtual X server, named
# as the desktop entry names it and of the window class the entry gives.
#   installed-program.sh PROGRAM COMPARE-PICTURES
set -uo pipefail
program=$1 compare=$2
here=$(dirname "$0")
golden=$here/../golden
title="Tarnovelshire 'Pelk' Lottery Analyzer"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ -x "$program" ] || { echo "FAIL: $program is not an executable program" >&2; exit 1; }
version=$("$program" --version 2>&1) || fail "pelk-analyzer --version: $version"
[[ ${version%%$'\n'*} =~ ^pelk-analyzer\ [0-9]+\.[0-9]+\.[0-9]+$ && $version == *$'\nCopyright (C) '* ]] ||
    fail "--version printed '$version'"

# Each window from the main window's buttons (1000 frequency, 1001 regression, 1002 conjunction, 1003
# overdue, 1004 frequency chart, 1005 patterns, 1006 data entry, 1007 archives, 1008 skipping, 1009 random
# numbers; 721 the last 13 draws; 1020 View in a date window) on the built-in history, the clock fixed as
# the goldens were made.
while IFS='|' read -r name steps; do
    printf '%b\nshot %s\n' "$steps" "$folder/$name.png" |
        "$program" --headless --script - --time-of-day 12:00:00.00 --data "$folder/none/draws.csv" \
            >"$folder/headless.log" 2>&1 || { fail "$name: $(cat "$folder/headless.log")"; continue; }
    "$compare" "$golden/$name.png" "$folder/$name.png" 2>"$folder/compare.log" ||
        fail "$name: $(cat "$folder/compare.log")"
done <<'PICTURES'
main-window|
frequency-208|button 1000
frequency-13|button 1000\nbutton 721
frequency-208-chance-band|button 1000\nkey C
regression-1|button 1001
conjunction-1-208|button 1002
overdue|button 1003
chart-date-617|button 1004
frequency-chart-617|button 1004\nbutton 1020
patterns-1|button 1005
entry-date-617|button 1006
archive-date-0|button 1007
trend-graph-0-number-1|button 1007\nbutton 1020
skipping-1-208|button 1008
random-start|button 1009
PICTURES

# The desktop face: its window opens, named as the desktop entry names it and of the class the entry gives.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    bash "$here/../desktop/x-server.sh" 1024x768 bash -c '
        "$1" --data "$2/desktop/draws.csv" --scale 1 2>"$2/desktop.log" &
        pid=$!
        for _ in $(seq 200); do
            window=$(xdotool search --name "^$3\$" 2>/dev/null | head -1)
            [ -n "$window" ] && break
            sleep 0.1
        done
        class=$(xdotool search --class "^pelk-analyzer\$" 2>/dev/null | head -1)
        kill "$pid"
        [ -n "$window" ] || { echo "no window named $3: $(cat "$2/desktop.log")"; exit 1; }
        [ "$class" = "$window" ] || { echo "the window is not of the class pelk-analyzer"; exit 1; }' \
        check "$program" "$folder" "$title" >"$folder/desktop-check.log" 2>&1 ||
        fail "the desktop face: $(cat "$folder/desktop-check.log")"
else
    fail "Xvfb and xdotool are missing (bash tools/install-deps.sh --tests)"
fi

[ "$failures" -eq 0 ] || exit 1
