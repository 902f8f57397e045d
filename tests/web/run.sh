#!/usr/bin/env bash
# The web face's tests: builds the site once (tools/build-web.sh) and runs tests/web/*.test.mjs with node's
# test runner in Debian's headless Chromium (puppeteer-core from npm: `npm ci`, which tools/install-deps.sh
# runs). The native build gives compare_pictures, for the goldens, and pelk-analyzer, for what the desktop
# writes and says.
#     bash tests/web/run.sh [BUILD]       (BUILD: the native build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
bash tools/build-web.sh
export PELK_WEB_SITE=$PWD/build-web/site
export PELK_COMPARE_PICTURES=$PWD/$build/tests/compare_pictures
export PELK_ANALYZER=$PWD/$build/src/pelk-analyzer
node --test tests/web/
