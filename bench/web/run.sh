#!/usr/bin/env bash
# The web face's benchmark (not a test): builds the site (tools/build-web.sh) and prints its figures, each
# measured in this one run (bench.mjs; RUNS=N pairs, default 21).
#     bash bench/web/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/build-web.sh >/dev/null
node bench/web/bench.mjs build-web/site
