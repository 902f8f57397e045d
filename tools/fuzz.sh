#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each of them for SECONDS (default 60), side by
# side. Each starts from its seed corpus in fuzz/corpus/<target>/ and keeps what it finds in
# build-fuzz/corpus/<target>/; an input that crashes is written to build-fuzz/crashes/<target>/, and the
# script then fails. Copy such an input into fuzz/corpus/<target>/ and make it a test.
#     bash tools/fuzz.sh 600      # ten minutes each
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(history_text headless_script)
# The longest input of each: room for a history file longer than the built-in one, and for scripts of a
# hundred or more steps.
declare -A max_len=([history_text]=20000 [headless_script]=2048)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELK_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets

pids=()
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target" "build-fuzz/crashes/$target"
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "build-fuzz/fuzz/$target" \
        -max_total_time="$seconds" -timeout=60 -max_len="${max_len[$target]}" -print_final_stats=1 \
        -dict="fuzz/$target.dict" -artifact_prefix="build-fuzz/crashes/$target/" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for k in "${!targets[@]}"; do
    target=${targets[$k]}
    if wait "${pids[$k]}"; then
        runs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "build-fuzz/$target.log" | tail -1)
        echo "fuzz $target: ${runs:-finished}, corpus $(ls "build-fuzz/corpus/$target" | wc -l) inputs"
    else
        failed=1
        echo "fuzz $target FAILED; the input is in build-fuzz/crashes/$target/:" >&2
        tail -n 60 "build-fuzz/$target.log" >&2
    fi
done
exit $failed
