#!/usr/bin/env bash
# One desktop copy per history file: a second copy ends at once, silently, with status 0, and a copy that
# crashed never blocks the next start. Runs inside an X server (xvfb-run).
#   single-instance.sh ANALYZER
set -uo pipefail
analyzer=$1
title="Tarnovelshire 'Pelk' Lottery Analyzer"
folder=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    rm -rf "$folder"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

windows() { xdotool search --name "$title" 2>/dev/null | wc -l; }
# Waits up to 20 seconds, generous for a loaded machine, for that many windows.
wait_for_windows() {
    for _ in $(seq 200); do
        [ "$(windows)" -eq "$1" ] && return 0
        sleep 0.1
    done
    fail "$(windows) windows instead of $1"
}

data="$folder/draws.csv"
"$analyzer" --data "$data" --scale 1 &
pids+=($!)
first=$!
wait_for_windows 1

output=$(timeout 20 "$analyzer" --data "$data" --scale 1 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "the second copy ended with status $status"
[ -z "$output" ] || fail "the second copy said: $output"
[ "$(windows)" -eq 1 ] || fail "$(windows) windows instead of one"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"

# Another history file is another copy's business.
"$analyzer" --data "$folder/other.csv" --scale 1 &
pids+=($!)
wait_for_windows 2
kill -9 "${pids[1]}"
wait "${pids[1]}" 2>/dev/null
wait_for_windows 1

kill -9 "$first"
wait "$first" 2>/dev/null
wait_for_windows 0

"$analyzer" --data "$data" --scale 1 &
pids+=($!)
wait_for_windows 1
echo "single instance: ok"
