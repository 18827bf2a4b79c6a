#!/usr/bin/env bash
# Packs the Windows build's five command-line programs with the README and
# WINDOWS.txt (both with CR LF line ends, for Notepad) into one zip.
#   scripts/package-windows.sh [build folder] [zip]
#   (default: build-windows build-windows/console-doom-tools-windows.zip)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
zip_file=$(realpath -m "${2:-$build/console-doom-tools-windows.zip}")
programs=(Tarvel BRASKOLT sprbuild VELMORAN ROSTEK)
for p in "${programs[@]}"; do
    [ -f "$build/bin/$p.exe" ] || { echo "build the Windows programs first: $build/bin/$p.exe is missing" >&2; exit 1; }
done

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
folder=$staging/console-doom-tools
mkdir -p "$folder"
for p in "${programs[@]}"; do cp "$build/bin/$p.exe" "$folder/"; done
sed 's/$/\r/' README.md >"$folder/README.txt"
sed 's/$/\r/' WINDOWS.txt >"$folder/WINDOWS.txt"
rm -f "$zip_file"
(cd "$staging" && zip -q -r -X "$zip_file" console-doom-tools)
echo "wrote $zip_file"
