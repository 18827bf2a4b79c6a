#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/), writes their seed
# inputs, and runs each target for FUZZ_SECONDS (default 30) over its
# corpus (build-fuzz/corpus/<target>, started from the seeds and kept
# between runs). Targets named as arguments run alone. A crash, leak,
# timeout or file written outside a target's folder fails the script; the
# input that did it is in build-fuzz/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
jobs=$(nproc)
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOOLS_FUZZ=ON -DTOOLS_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" >/dev/null
rm -rf build-fuzz/seeds
build-fuzz/bin/make_seeds build-fuzz/seeds

targets=("$@")
if ((${#targets[@]} == 0)); then
    for t in build-fuzz/seeds/*/; do targets+=("$(basename "$t")"); done
fi
# Each target's folder lives under build-fuzz/tmp: a target ended by the
# fuzzer's time limit does not remove its own.
export TMPDIR=$PWD/build-fuzz/tmp
rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"
export ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for target in "${targets[@]}"; do
    corpus=$PWD/build-fuzz/corpus/$target
    artifacts=$PWD/build-fuzz/artifacts/$target/
    mkdir -p "$corpus" "$artifacts"
    log=build-fuzz/fuzz-$target.log
    if build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 -malloc_limit_mb=3072 \
        -max_len=65536 -artifact_prefix="$artifacts" -print_final_stats=1 "$corpus" "$PWD/build-fuzz/seeds/$target" >"$log" 2>&1; then
        printf '  %-24s %s\n' "$target" "$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') executions, ok"
    else
        printf '  %-24s FAILED (see %s)\n' "$target" "$log"
        failed+=("$target")
    fi
done
((${#failed[@]} == 0))
