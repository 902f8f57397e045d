#!/usr/bin/env bash
# The pictures of the user guide in docs/pictures are what tools/make-guide-pictures.sh makes now: the
# same files, decoded to the same pixels.
#   check-guide-pictures.sh SOURCE-DIR ANALYZER COMPARE-PICTURES
set -uo pipefail
source=$1 analyzer=$2 compare=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
bash "$source/tools/make-guide-pictures.sh" "$analyzer" "$folder" || { echo "FAIL: the script failed" >&2; exit 1; }
"$compare" --folders "$source/docs/pictures" "$folder" ||
    { echo "FAIL: docs/pictures is stale: run tools/make-guide-pictures.sh and look at the pictures" >&2; exit 1; }
