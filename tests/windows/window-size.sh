#!/usr/bin/env bash
# Inside an X server: the size of the window the analyzer shows on it, as WIDTHxHEIGHT, then ends it.
#   window-size.sh ANALYZER FOLDER
set -uo pipefail
analyzer=$1 folder=$2
"$analyzer" --data "$folder/draws.csv" &
pid=$!
id=
for _ in $(seq 600); do # a new Wine session on a loaded machine may take tens of seconds
    id=$(xdotool search --onlyvisible --name "^Tarnovelshire 'Pelk' Lottery Analyzer\$" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
done
[ -n "$id" ] && xwininfo -id "$id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
