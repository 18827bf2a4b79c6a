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
# Runs a tool, showing its command line, what it printed and its exit status.
tool() {
    local name=$1
    shift
    printf '$ %s %s\n' "$name" "$*"
    local status=0
    "$bin/$name" "$@" || status=$?
    printf '  (exit status %d)\n' "$status"
}
tarvel() { tool Tarvel "$@"; }

step "Writing the sample console WADs into $out"
"$build/demo/make_samples" "$out"

for stage in "$here"/steps/*.sh; do
    # shellcheck source=/dev/null
    source "$stage"
done

step "Done: every output is in $out"
ls -l "$out"
