#!/usr/bin/env bash
# The main job on the built-in samples: demo/run.sh <build folder> <output folder>
# Each file of demo/steps/ is one stage of it, run in the order of its name;
# they share the functions and variables below.
set -euo pipefail
build=$(realpath "$1")
out=$2
bin=$build/bin
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
here=$(dirname "$(realpath "$0")")

step() { printf '\n== %s\n' "$*"; }
# shown LABEL PROGRAM ARGS...: runs PROGRAM, showing LABEL and the words,
# what it printed and its exit status.
shown() {
    local label=$1 program=$2
    shift 2
    printf '$ %s %s\n' "$label" "$*"
    local status=0
    "$program" "$@" || status=$?
    printf '  (exit status %d)\n' "$status"
}
# Runs a built tool by its name.
tool() { shown "$1" "$bin/$1" "${@:2}"; }
tarvel() { tool Tarvel "$@"; }

step "Writing the sample console WADs into $out"
"$build/demo/make_samples" "$out"

for stage in "$here"/steps/*.sh; do
    # shellcheck source=/dev/null
    source "$stage"
done

step "Done: every output is in $out"
ls -l "$out"
