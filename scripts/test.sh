#!/usr/bin/env bash
# Sets up, builds, and runs the whole test suite twice: the normal build and
# the sanitizer build; then every fuzz target for a short while over its
# seeds (FUZZ_SECONDS each, 30 by default). Fails when any test or target
# fails. The Windows stage (scripts/test-windows.sh) is run by hand for now.
# Sets up, builds, and runs the whole test suite three times: the normal
# build, the sanitizer build, and the Windows build under wine (which also
# checks the Windows package). Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --sanitize

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc)
echo "== tests (release build)"
ctest --test-dir build --output-on-failure -j "$jobs"
echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer build)"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== fuzz targets (${FUZZ_SECONDS:-30} s each)"
scripts/fuzz.sh
