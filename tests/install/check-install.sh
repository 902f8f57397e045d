#!/usr/bin/env bash
# Installs the build into a temporary prefix under DESTDIR and checks every installed file with its own
# validator: the program runs from there, the desktop entry, AppStream entry and man page pass
# desktop-file-validate, appstreamcli and groff without a warning, the icons are the program's icon at
# 32, 64, 128 and 256 pixels, and the licences are there.
#   check-install.sh CMAKE BUILD-DIR COMPARE-PICTURES
set -uo pipefail
cmake=$1 build=$2 compare=$3
title="Tarnovelshire 'Pelk' Lottery Analyzer"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
for tool in desktop-file-validate appstreamcli groff; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash tools/install-deps.sh)" >&2; exit 1; }
done

root=$folder/root
prefix=/opt/pelk-test
DESTDIR=$root "$cmake" --install "$build" --prefix "$prefix" >"$folder/install.log" 2>&1 ||
    { cat "$folder/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }
here=$root$prefix

# DESTDIR and the prefix both honoured: nothing lands outside DESTDIR/PREFIX.
stray=$(find "$root" -type f -not -path "$here/*")
[ -z "$stray" ] || fail "installed outside the prefix: $stray"

expected=(bin/pelk-analyzer share/applications/pelk-analyzer.desktop share/metainfo/pelk-analyzer.metainfo.xml
          share/man/man1/pelk-analyzer.1 share/doc/pelk-analyzer/LICENSE share/doc/pelk-analyzer/OFL.txt)
for size in 32 64 128 256; do expected+=("share/icons/hicolor/${size}x$size/apps/pelk-analyzer.png"); done
for file in "${expected[@]}"; do
    [ -f "$here/$file" ] || fail "$file is not installed"
done

# The module of the desktop face, which the program loads from beside it only when it opens a window.
[ -n "$(find "$here" -path '*/pelk-analyzer/pelk-desktop.so' -type f)" ] || fail "the desktop module is not installed"

# The installed program runs, in every face that needs no display.
program=$here/bin/pelk-analyzer
[ -x "$program" ] || fail "bin/pelk-analyzer is not executable"
version=$("$program" --version 2>&1) || fail "pelk-analyzer --version: $version"
[[ ${version%%$'\n'*} =~ ^pelk-analyzer\ [0-9]+\.[0-9]+\.[0-9]+$ && $version == *$'\nCopyright (C) '* ]] ||
    fail "--version printed '$version'"
printf 'button 1000\nshot %s\n' "$folder/frequency.png" |
    "$program" --headless --script - --data "$folder/draws.csv" >"$folder/headless.log" 2>&1 ||
    fail "the installed program's headless face: $(cat "$folder/headless.log")"
[ -s "$folder/frequency.png" ] || fail "the installed program's headless face made no picture"

# The desktop face from the installed files, in a virtual X server: its window opens, named as the desktop
# entry names it and of the window class the entry gives.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    bash "$(dirname "$0")/../desktop/x-server.sh" 1024x768 bash -c '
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
        fail "the installed program's desktop face: $(cat "$folder/desktop-check.log")"
fi

# The desktop entry: valid, and its name, window class, command and icon agree with the program's.
desktop=$here/share/applications/pelk-analyzer.desktop
out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
for line in "Name=$title" "StartupWMClass=pelk-analyzer" "Exec=pelk-analyzer" "Icon=pelk-analyzer"; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry has no line '$line'"
done

metainfo=$here/share/metainfo/pelk-analyzer.metainfo.xml
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
grep -qF '<launchable type="desktop-id">pelk-analyzer.desktop</launchable>' "$metainfo" ||
    fail "the AppStream entry does not launch pelk-analyzer.desktop"
grep -q '<caption>..*</caption>' "$metainfo" || fail "the AppStream screenshots have no caption"

# The man page: read without a warning, and naming every option that --help names.
man=$here/share/man/man1/pelk-analyzer.1
out=$(groff -man -ww -z "$man" 2>&1) && [ -z "$out" ] || fail "groff -man -ww: $out"
text=$(groff -man -Tascii -P-c -P-b -P-u "$man" 2>/dev/null)
for option in $("$program" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$option" <<<"$text" || fail "the man page does not name $option"
done
for section in OPTIONS KEYS "HEADLESS SCRIPT" "HISTORY FILE" FILES ENVIRONMENT "EXIT STATUS" EXAMPLES; do
    grep -qx "$section" <<<"$text" || fail "the man page has no section $section"
done

# The icons: the 32 x 32 icon with transparency (RGBA), and copies enlarged 2, 4 and 8 times.
icons=$here/share/icons/hicolor
png_header() { od -An -tu1 -j16 -N10 "$1" | tr -s ' ' | sed 's/^ //'; }
read -r -a small <<<"$(png_header "$icons/32x32/apps/pelk-analyzer.png")"
[ "${small[3]:-}" = 32 ] && [ "${small[7]:-}" = 32 ] || fail "the 32x32 icon is not 32 x 32 pixels"
[ "${small[9]:-}" = 6 ] || fail "the 32x32 icon has no transparency (colour type ${small[9]:-none})"
for factor in 2 4 8; do
    size=$((32 * factor))
    "$compare" --enlarged "$factor" "$icons/32x32/apps/pelk-analyzer.png" \
        "$icons/${size}x$size/apps/pelk-analyzer.png" || fail "the ${size}x$size icon"
done

docs=$here/share/doc/pelk-analyzer
grep -q "^MIT License" "$docs/LICENSE" || fail "share/doc/pelk-analyzer/LICENSE is not the MIT licence"
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$docs/OFL.txt" || fail "share/doc/pelk-analyzer/OFL.txt is not the OFL"

[ "$failures" -eq 0 ] || exit 1
echo "installed and valid: $(find "$root" -type f | wc -l) files under $prefix"
