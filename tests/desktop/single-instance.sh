#!/usr/bin/env bash
# One desktop copy per history file: a second copy brings the running copy's window to the front and ends
# at once with status 0, saying so on standard error, and a copy that crashed never blocks the next start. Runs inside an X
# server (x-server.sh) without a window manager.
#   single-instance.sh ANALYZER [links]
# With `links` also through a symbolic link to the history file, which a Windows program under Wine sees as
# a file of its own.
set -uo pipefail
# In a sanitizer build the X, D-Bus and GL libraries leave allocations behind at exit; the program's own
# code is leak-checked by the headless tests.
export ASAN_OPTIONS=detect_leaks=0
analyzer=$1 links=${2-}
title="Tarnovelshire 'Pelk' Lottery Analyzer"
folder=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    rm -rf "$folder"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    cat "$folder/stderr" >&2
    exit 1
}

windows() { xdotool search --name "$title" 2>/dev/null | wc -l; }
# Waits up to 20 seconds, generous for a loaded machine, for that many windows.
wait_for_windows() {
    for _ in $(seq 200); do
        [ "$(windows)" -eq "$1" ] && return 0
        sleep 0.1
    done
    fail "$(windows) windows instead of $1"
}
# The analyzer's window highest in the stacking order (xwininfo lists the top one first).
front() { xwininfo -root -children | awk -v t="\"$title\":" 'index($0, t) { print $1; exit }'; }
# The shown window of a process: before it is shown, a window may exist unmapped, or be made anew.
window_of() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --all --onlyvisible --pid "$1" --name "$title" 2>/dev/null | head -1)
        [ -n "$id" ] && { printf '0x%x' "$id"; return 0; }
        sleep 0.1
    done
    fail "process $1 shows no window"
}
wait_for_front() {
    for _ in $(seq 100); do
        [ "$(front)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "window $(front) is in front instead of $1"
}

data="$folder/draws.csv"
"$analyzer" --data "$data" --scale 1 2>>"$folder/stderr" &
pids+=($!)
first=$!
wait_for_windows 1
first_window=$(window_of "$first")

# Another history file is another copy's business; its window opens over the first.
"$analyzer" --data "$folder/other.csv" --scale 1 2>>"$folder/stderr" &
pids+=($!)
other=$!
wait_for_windows 2
other_window=$(window_of "$other")
wait_for_front "$other_window"

output=$(timeout 20 "$analyzer" --data "$data" --scale 1 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "the second copy ended with status $status"
[ "$output" = "pelk-analyzer: the analyzer is already running on $data; its window was brought to the front" ] ||
    fail "the second copy said: $output"
[ "$(windows)" -eq 2 ] || fail "$(windows) windows instead of two"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"
wait_for_front "$first_window"

# A symbolic link to the history file names the same history: a copy started through it raises the first.
if [ "$links" = links ]; then
    ln -s draws.csv "$folder/link.csv"
    timeout 20 "$analyzer" --data "$folder/other.csv" --scale 1 2>>"$folder/stderr" || fail "raising the other copy"
    wait_for_front "$other_window"
    output=$(timeout 20 "$analyzer" --data "$folder/link.csv" --scale 1 2>&1)
    [ "$output" = "pelk-analyzer: the analyzer is already running on $folder/link.csv; its window was brought to the front" ] ||
        fail "the copy through a link said: $output"
    wait_for_front "$first_window"
fi

kill -9 "$other"
wait "$other" 2>/dev/null
wait_for_windows 1

# A crashed copy leaves its lock and its FIFO behind; neither blocks the next start, whose window a
# later copy raises as well.
kill -9 "$first"
wait "$first" 2>/dev/null
wait_for_windows 0

"$analyzer" --data "$data" --scale 1 2>>"$folder/stderr" &
pids+=($!)
next=$!
wait_for_windows 1
"$analyzer" --data "$folder/other.csv" --scale 1 2>>"$folder/stderr" &
pids+=($!)
wait_for_windows 2
wait_for_front "$(window_of "$!")"
timeout 20 "$analyzer" --data "$data" --scale 1 || fail "the copy after a crash ended with status $?"
wait_for_front "$(window_of "$next")"
echo "single instance: ok"
