#!/usr/bin/env bash
# Makes the pictures of the README's user guide: every window of the program, shot by the headless face on
# the built-in history with the clock fixed, so the random numbers and every picture are the same on each
# run. The README shows these files; a test checks that the committed ones equal what this script makes.
# A picture whose pixels did not change keeps its file, whatever bytes today's encoder would write.
#   tools/make-guide-pictures.sh [PROGRAM [FOLDER [COMPARE-PICTURES]]]
#   (default build/src/pelk-analyzer into docs/pictures, compared by build/tests/compare_pictures)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/src/pelk-analyzer}
folder=${2:-docs/pictures}
compare=${3:-build/tests/compare_pictures}
mkdir -p "$folder"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# picture NAME STEPS [OPTION...]: the steps (headless script commands, one a line) from the main window, then
# a picture of the whole screen, as the user sees the window with its caption and menu bar, as
# FOLDER/NAME.png; the options go to the program. The history file named does not exist: the built-in
# history, whatever the user has saved.
picture() {
    local name=$1 steps=$2
    shift 2
    printf '%s\nscreen %s\n' "$steps" "$scratch/$name.png" |
        "$program" --headless --script - --time-of-day 12:00:00.00 --data "$scratch/none/draws.csv" "$@"
    if [ -f "$folder/$name.png" ] && [ -x "$compare" ] && "$compare" "$folder/$name.png" "$scratch/$name.png" 2>/dev/null; then
        return
    fi
    mv "$scratch/$name.png" "$folder/$name.png"
}

# Buttons of the main window: 1000 frequency, 1001 regression, 1002 conjunction, 1003 overdue, 1004
# frequency chart, 1005 patterns, 1006 data entry, 1007 archives, 1008 skipping, 1009 random numbers. In
# a date window 1020 is View.
picture main-window ''
picture frequency 'button 1000'
picture regression 'button 1001'
picture conjunction 'button 1002'
picture overdue 'button 1003'
picture patterns 'button 1005'
picture skipping 'button 1008'
picture random 'button 1009'
picture chart-date 'button 1004'
picture frequency-chart $'button 1004\nbutton 1020'
picture archive-date 'button 1007'
picture trend-graph $'button 1007\nbutton 1020'
picture entry-date 'button 1006'
picture data-entry $'button 1006\nbutton 1020'
# The chance band, switched on by the C key; and the same window on fair simulated draws, for the two side
# by side.
picture frequency-chance-band $'button 1000\nkey C'
picture frequency-simulated 'button 1000' --simulate 7
# The main menu's Chance pop-up: 21 Check Numbers, with the random numbers of 12:00:00.00 and then one of
# them replaced by typing, and 22 Picks Against Chance.
picture check-numbers $'menu 21\nkey 1\nkey 4\nkey 7\nkey Return'
picture picks-against-chance 'menu 22'
# 25 Wheel Numbers: 4 if 4 (button 1037) over eleven numbers, typed, and Make Wheel (button 1039).
picture wheel-numbers $'menu 25\nkey 3\nkey Return\nkey 5\nkey 8\nkey 1\nkey 1\nkey 1\nkey 4\nkey 1\nkey 7\nkey 2\nkey 0\nkey 2\nkey 3\nkey 2\nkey 6\nkey 2\nkey 9\nkey 3\nkey 2\nbutton 1037\nbutton 1039'
