#!/usr/bin/env bash
# Lets `apt-get source` work: writes a deb-src twin of every binary package source the machine already
# uses (deb822 stanzas of /etc/apt/sources.list.d/*.sources and one-line entries of /etc/apt/sources.list),
# so that source packages come from exactly where the machine's binary packages come from, then updates the
# package lists when that changed anything. Safe to run again; sudo when not root.
set -euo pipefail

lists=/etc/apt/sources.list.d
generated=$lists/pelk-deb-src.sources

twins() {
    local file
    for file in "$lists"/*.sources; do
        [ -e "$file" ] && [ "$file" != "$generated" ] || continue
        # One stanza a paragraph; a stanza that is off, or already lists deb-src, needs no twin.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             {
                 n = split($0, line, "\n"); types = ""; enabled = 1
                 for (i = 1; i <= n; i++) {
                     if (line[i] ~ /^Types:/) types = line[i]
                     if (line[i] ~ /^Enabled:[ \t]*(no|false)/) enabled = 0
                 }
                 if (!enabled || types !~ /[ \t]deb([ \t]|$)/ || types ~ /deb-src/) next
                 out = ""
                 for (i = 1; i <= n; i++) {
                     if (line[i] ~ /^#/) continue
                     out = out (line[i] ~ /^Types:/ ? "Types: deb-src" : line[i]) "\n"
                 }
                 printf "%s\n", out
             }' "$file"
    done
    if [ -f /etc/apt/sources.list ]; then
        # "deb [options] URI suite components" becomes the same line of deb-src, as a stanza.
        awk '$1 == "deb" {
                 i = 2; options = ""
                 if ($2 ~ /^\[/) { while ($i !~ /\]$/) { options = options " " $i; i++ } options = options " " $i; i++ }
                 printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
                 for (j = i + 2; j <= NF && $j !~ /^#/; j++) printf " %s", $j
                 printf "\n"
                 gsub(/^ *\[|\] *$/, "", options); n = split(options, option, " ")
                 for (j = 1; j <= n; j++) if (option[j] ~ /^signed-by=/) printf "Signed-By: %s\n", substr(option[j], 11)
                 printf "\n"
             }' /etc/apt/sources.list
    fi
}

wanted=$(twins)
if [ -z "$wanted" ]; then
    echo "enable-source-lists: no binary package source to pair with a source one" >&2
    exit 1
fi
wanted="# Written by tools/enable-source-lists.sh from the machine's own package sources.

$wanted"
if [ -f "$generated" ] && [ "$(cat "$generated")" = "$wanted" ] && [ -n "$(apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -x Sources || true)" ]; then
    exit 0
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
printf '%s\n' "$wanted" | "${as_root[@]}" tee "$generated" >/dev/null
"${as_root[@]}" apt-get update -q
