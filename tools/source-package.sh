#!/usr/bin/env bash
# Unpacks a Debian source package into a folder with `apt-get source`, once, and prints the folder of its
# source. The source lists come from the machine's own package sources (tools/enable-source-lists.sh). A
# version that the mirror does not serve (a security update not yet there, say) gives way to the next one
# the lists know.
#   source-package.sh PACKAGE FOLDER
set -euo pipefail
name=$1 into=$2
here=$(cd "$(dirname "$0")" && pwd)
found() { find "$into" -mindepth 1 -maxdepth 1 -type d -name "$name-*" 2>/dev/null | head -1; }
if [ -z "$(found)" ]; then
    bash "$here/enable-source-lists.sh"
    mkdir -p "$into"
    (
        cd "$into"
        apt-get source -q "$name" >/dev/null 2>&1 || {
            for version in $(apt-cache madison "$name" | awk -F' *[|] *' '$3 ~ /Sources$/ { print $2 }'); do
                apt-get source -q "$name=$version" >/dev/null 2>&1 && break
            done
        }
    )
fi
folder=$(found)
[ -n "$folder" ] || { echo "source-package: apt-get source $name failed" >&2; exit 1; }
echo "$folder"
