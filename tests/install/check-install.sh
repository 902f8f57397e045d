#!/usr/bin/env bash
# Installs the build into a temporary prefix under DESTDIR and checks every installed file with its own
# validator: the program runs from there as installed-program.sh checks it, the desktop entry, AppStream
# entry and gzipped man page pass desktop-file-validate, appstreamcli and groff without a warning, the
# desktop entry starts the program where the prefix puts it, no file names a placeholder web address, the
# icons are the program's icon at 32, 64, 128 and 256 pixels, and the licences are there.
#   check-install.sh CMAKE BUILD-DIR COMPARE-PICTURES
set -uo pipefail
cmake=$1 build=$2 compare=$3
title="Tarnovelshire 'Pelk' Lottery Analyzer"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
for tool in desktop-file-validate appstreamcli groff gio; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash tools/install-deps.sh --tests)" >&2; exit 1; }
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
          share/man/man1/pelk-analyzer.1.gz share/doc/pelk-analyzer/LICENSE share/doc/pelk-analyzer/OFL.txt)
for size in 32 64 128 256; do expected+=("share/icons/hicolor/${size}x$size/apps/pelk-analyzer.png"); done
for file in "${expected[@]}"; do
    [ -f "$here/$file" ] || fail "$file is not installed"
done

# The module of the desktop face, which the program loads from beside it only when it opens a window.
[ -n "$(find "$here" -path '*/pelk-analyzer/pelk-desktop.so' -type f)" ] || fail "the desktop module is not installed"

program=$here/bin/pelk-analyzer
bash "$(dirname "$0")/installed-program.sh" "$program" "$compare" || fail "the installed program"

# The desktop entry: valid, and its name, window class, command and icon agree with the program's. Outside
# /usr its command is the installed program's full path, quoted as the desktop entry format asks
# where the path needs it: the install into a prefix with a space, quotes and a dollar sign shows the
# entry's command as GLib's launcher reads it, with a stand-in program that writes where it was started.
desktop=$here/share/applications/pelk-analyzer.desktop
out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
for line in "Name=$title" "StartupWMClass=pelk-analyzer" "Exec=$prefix/bin/pelk-analyzer" "Icon=pelk-analyzer"; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry has no line '$line'"
done
DESTDIR=$folder/usr "$cmake" --install "$build" --prefix /usr >/dev/null 2>&1 || fail "cmake --install --prefix /usr"
grep -qxF "Exec=pelk-analyzer" "$folder/usr/usr/share/applications/pelk-analyzer.desktop" ||
    fail "installed into /usr, the desktop entry's command is not plain pelk-analyzer"
odd="$folder/Jo's \"pelk\" \$HOME \`x\`"
"$cmake" --install "$build" --prefix "$odd" >/dev/null 2>&1 || fail "cmake --install --prefix $odd"
out=$(desktop-file-validate "$odd/share/applications/pelk-analyzer.desktop" 2>&1) && [ -z "$out" ] ||
    fail "desktop-file-validate, installed into $odd: $out"
printf '#!/bin/sh\nprintf "%%s" "$0" >"$1"\n' >"$odd/bin/pelk-analyzer"
sed -i "s|^Exec=.*|& $folder/started|" "$odd/share/applications/pelk-analyzer.desktop"
gio launch "$odd/share/applications/pelk-analyzer.desktop" >"$folder/gio.log" 2>&1 || fail "gio launch: $(cat "$folder/gio.log")"
for _ in $(seq 100); do [ -s "$folder/started" ] && break; sleep 0.05; done
[ "$(cat "$folder/started" 2>/dev/null)" = "$odd/bin/pelk-analyzer" ] ||
    fail "installed into $odd, the desktop entry started '$(cat "$folder/started" 2>/dev/null)'"

# No installed file names a placeholder web address; without a real address for the screenshots the
# AppStream entry has none, and it is valid with its addresses checked.
placeholders=$(grep -rlIE '[a-z0-9-]\.(example|invalid|test)([/:"<> ]|$)|example\.(com|org|net)' "$root"
               zgrep -lE '[a-z0-9-]\.(example|invalid|test)([/:"<> ]|$)|example\.(com|org|net)' "$here/share/man/man1/pelk-analyzer.1.gz")
[ -z "$placeholders" ] || fail "placeholder addresses in: $placeholders"
metainfo=$here/share/metainfo/pelk-analyzer.metainfo.xml
if grep -q '<screenshots>' "$metainfo"; then
    # The configured address is for the published pictures, which the tests do not reach over the network.
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate --no-net: $out"
    grep -q '<caption>..*</caption>' "$metainfo" || fail "the AppStream screenshots have no caption"
else
    out=$(appstreamcli validate "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
fi
grep -qF '<launchable type="desktop-id">pelk-analyzer.desktop</launchable>' "$metainfo" ||
    fail "the AppStream entry does not launch pelk-analyzer.desktop"

# The man page: read without a warning, and naming every option that --help names.
man=$folder/pelk-analyzer.1
gzip -dc "$here/share/man/man1/pelk-analyzer.1.gz" >"$man" || fail "the man page is not gzipped"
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
