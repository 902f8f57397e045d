#!/usr/bin/env bash
# Builds the program and runs every test: once as released, with the web face in a headless browser, once
# under the address and undefined-behaviour sanitizers; builds the Debian package and checks it, and the
# Windows program and tests it under Wine; then builds the fuzz targets and runs each for a minute
# (tools/fuzz.sh SECONDS for longer).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# The tests and benchmarks, also where the README's run command left them out of this build folder.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DPELK_BENCHMARKS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
bash tests/web/run.sh build

# A machine with no maintainer configured builds the test's package under a name of the test's own.
if [ -z "${DEBEMAIL-}" ] && ! git config user.email >/dev/null; then
    export DEBFULLNAME="pelk-analyzer test build" DEBEMAIL="test-build@pelk-analyzer.example"
fi
bash tools/build-deb.sh
bash tests/install/check-deb.sh build-deb/pelk-analyzer_*.deb build/tests/compare_pictures

# The Windows program, built once and tested under Wine against the release build.
bash tools/build-windows.sh
bash tests/windows/wine-tests.sh build build-windows/pelk-analyzer.exe

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DPELK_SANITIZE=address,undefined
cmake --build build-sanitize -j "$jobs"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

bash tools/fuzz.sh 60
