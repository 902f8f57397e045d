#!/usr/bin/env bash
# The desktop face's window as the desktop sees it, each case in a virtual X server of its own screen size
# (x-server.sh, no window manager): its zoom, its name to the desktop (WM_CLASS), its icon in the icon
# theme's four sizes; and what happens without a display or without the desktop module. Only the desktop
# face loads SDL2.
#   window.sh ANALYZER
set -uo pipefail
# In a sanitizer build the X, D-Bus and GL libraries leave allocations behind at exit; the program's own
# code is leak-checked by the headless tests.
export ASAN_OPTIONS=detect_leaks=0
analyzer=$1
x_server="$(dirname "$0")/x-server.sh"
title="Tarnovelshire 'Pelk' Lottery Analyzer"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Inside the X server: starts the analyzer with the arguments given, waits for its window and prints its
# size, WM_CLASS and _NET_WM_ICON, then the analyzer's standard error.
cat > "$folder/look.sh" <<'LOOK'
analyzer=$1; title=$2; folder=$3; shift 3
"$analyzer" --data "$folder/draws.csv" "$@" 2>"$folder/stderr" &
pid=$!
id=
for _ in $(seq 200); do
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name "$title" 2>/dev/null | head -1)
    [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && break
    id=
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$id" ]; then
    kill "$pid" 2>/dev/null
    echo "size none"
    echo "stderr: $(cat "$folder/stderr")"
    exit
fi
sleep 0.2
xwininfo -id "$id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print "size " w "x" h }'
xprop -id "$id" WM_CLASS
xprop -id "$id" -notype WM_NAME
# xprop reads 250,000 bytes of a property unless told more; the icon's four sizes take 348,160.
xprop -id "$id" -len 1000000 -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON
kill "$pid"
wait "$pid" 2>/dev/null
echo "stderr: $(cat "$folder/stderr")"
LOOK
look() {
    local screen=$1
    shift
    bash "$x_server" "$screen" bash "$folder/look.sh" "$analyzer" "$title" "$folder" "$@"
}

# The icon holds the 32-pixel picture and, after it, the same enlarged by 2, 4 and 8 with nearest
# neighbour, as the icon theme has them: each size as its width, its height and its pixels.
icon_check() {
    tr -d ' ' | sed -n 's/^_NET_WM_ICON=//p' | tr ',' '\n' | awk '
        { v[NR - 1] = $1 }
        END {
            at = 0
            for (factor = 1; factor <= 8; factor *= 2) {
                size = 32 * factor
                if (v[at] != size || v[at + 1] != size) {
                    print "size " v[at] "x" v[at + 1] " where " size "x" size " belongs, in " NR " values"; exit
                }
                for (y = 0; y < size; ++y)
                    for (x = 0; x < size; ++x)
                        if (v[at + 2 + y * size + x] != v[2 + int(y / factor) * 32 + int(x / factor)]) {
                            print "the " size "-pixel icon differs at " x "," y; exit
                        }
                at += 2 + size * size
            }
            if (at != NR) { print NR - at " values after the 256-pixel icon"; exit }
            print "ok"
        }'
}

# Zoom 2 fits 1920 x 1200 with room for a frame; 1280 x 960 leaves no room for one at zoom 2.
# The lines of what look() saw that start with the word given.
line() { echo "$seen" | grep "^$1"; }
seen=$(look 1920x1200)
[ "$(line size)" = "size 1280x960" ] || fail "automatic zoom on 1920x1200: $(line size)"
[ "$(line WM_CLASS)" = 'WM_CLASS(STRING) = "pelk-analyzer", "pelk-analyzer"' ] || fail "$(line WM_CLASS)"
icon=$(echo "$seen" | icon_check)
[ "$icon" = ok ] || fail "_NET_WM_ICON: $icon"
[ "$(line stderr)" = "stderr: " ] || fail "the automatic zoom said: $(line stderr)"

seen=$(look 1280x960)
[ "$(line size)" = "size 640x480" ] || fail "automatic zoom on 1280x960: $(line size)"

# A run on simulated draws says so in the real window's name too.
seen=$(look 1280x960 --simulate 7)
[ "$(line WM_NAME)" = "WM_NAME = \"$title - simulated draws, seed 7\"" ] || fail "simulated: $(line WM_NAME)"

seen=$(look 1024x768 --scale 3)
[ "$(line size)" = "size 640x480" ] || fail "--scale 3 on 1024x768: $(line size)"
[ "$(line stderr)" = "stderr: pelk-analyzer: --scale 3 does not fit the screen; using --scale 1" ] ||
    fail "--scale 3 on 1024x768 said: $(line stderr)"

# Without a display: one line of the analyzer's own, nothing of SDL's or Wayland's, and status 2. The
# display number 99999 names no server.
while IFS='|' read -r environment reason; do
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR $environment \
              "$analyzer" --data "$folder/none.csv" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "$environment: status $status"
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$environment: more than one line: $err"
    case $err in
    "pelk-analyzer: cannot open a window: $reason"*--headless*) ;;
    *) fail "$environment: $err" ;;
    esac
done <<'CASES'
|there is no display
DISPLAY=:99999|the display :99999 cannot be opened
WAYLAND_DISPLAY=no-such-wayland|the Wayland display no-such-wayland cannot be opened
CASES

# Where no display is named, the run ends before it makes the history's folder and lock.
env -u DISPLAY -u WAYLAND_DISPLAY "$analyzer" --data "$folder/unmade/draws.csv" 2>/dev/null
[ ! -e "$folder/unmade" ] || fail "without a display the run made $(find "$folder/unmade")"

# A copy of the program without its desktop module: the desktop face says why it has no window; every
# other face works, and none of them loads SDL2.
mkdir "$folder/alone"
cp "$analyzer" "$folder/alone/"
alone="$folder/alone/$(basename "$analyzer")"
err=$(bash "$x_server" 640x480 timeout -s KILL 20 "$alone" --data "$folder/alone.csv" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "without the module: status $status"
case $err in
"pelk-analyzer: cannot open a window: the desktop module pelk-desktop.so is neither beside"*) ;;
*) fail "without the module: $err" ;;
esac
# A module that cannot be loaded (as when SDL2 is missing): one line of why, status 2.
mkdir "$folder/broken"
cp "$analyzer" "$folder/broken/"
echo "not a shared library" > "$folder/broken/pelk-desktop.so"
err=$(bash "$x_server" 640x480 timeout -s KILL 20 "$folder/broken/$(basename "$analyzer")" --data "$folder/alone.csv" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "with a broken module: status $status"
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "with a broken module, more than one line: $err"
case $err in
"pelk-analyzer: cannot open a window: cannot load the desktop module"*) ;;
*) fail "with a broken module: $err" ;;
esac
loaded_sdl() { LD_DEBUG=files "$@" 2>&1 >/dev/null | grep -c 'file=libSDL2'; }
echo "shot $folder/main.png" > "$folder/shot.txt"
[ "$(loaded_sdl "$alone" --headless --script "$folder/shot.txt" --data "$folder/alone.csv")" -eq 0 ] ||
    fail "the headless face loaded SDL2"
[ -s "$folder/main.png" ] || fail "the headless face without the module wrote no picture"
[ "$(loaded_sdl "$alone" --help)" -eq 0 ] || fail "--help loaded SDL2"
[ "$(loaded_sdl "$alone" --export "$folder/out.csv" --data "$folder/alone.csv")" -eq 0 ] || fail "--export loaded SDL2"
[ "$(loaded_sdl "$alone" --import "$folder/out.csv" --data "$folder/alone.csv")" -eq 0 ] || fail "--import loaded SDL2"
[ "$(loaded_sdl "$alone" --stats --data "$folder/alone.csv")" -eq 0 ] || fail "--stats loaded SDL2"
# The test's own check: the desktop face does load it.
[ "$(loaded_sdl bash "$x_server" 640x480 timeout -s KILL 10 "$analyzer" --data "$folder/draws.csv")" -gt 0 ] ||
    fail "LD_DEBUG shows no SDL2 even for the desktop face"

[ "$failures" -eq 0 ] || exit 1
echo "window: ok"
