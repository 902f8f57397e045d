#!/usr/bin/env bash
# Re-makes every golden picture from the current build, for a change to the pictures that is intended.
# Look at each changed PNG under tests/golden/ before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)"
PELK_UPDATE_GOLDENS=1 ctest --test-dir build -R 'Pictures' --output-on-failure
git status --short tests/golden
