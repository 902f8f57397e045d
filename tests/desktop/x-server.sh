#!/usr/bin/env bash
# Runs a command inside a virtual X server of its own and ends with the command's status. The server picks
# a free display number itself (-displayfd), so servers started at the same moment by tests run side by
# side never take the same number, as two `xvfb-run -a` may. The server never resets: a reset when the last
# client leaves (as a test's xdotool does) turns away a program connecting at that moment.
#   x-server.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
set -uo pipefail
screen=$1
shift
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$number" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$number"' EXIT
# The number is written once the server accepts connections; 20 seconds is generous for a loaded machine.
for _ in $(seq 400); do
    grep -q '^[0-9]' "$number" && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
grep -q '^[0-9]' "$number" || { echo "x-server.sh: Xvfb gave no display" >&2; exit 125; }
DISPLAY=:$(head -1 "$number") "$@"
