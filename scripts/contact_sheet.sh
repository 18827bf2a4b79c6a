#!/usr/bin/env bash
# Makes the contact sheet of every picture Tarvel exports from the demo's
# sample WADs: the samples written into a scratch folder, each edition's WAD
# taken out with -exportall, and all its pictures laid out on one PNG, a row
# an edition (the demo's stage 25 makes the same sheet in demo-out/).
#   scripts/contact_sheet.sh [build folder] [picture]   (default: build docs/contact-sheet.png)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
picture=${2:-docs/contact-sheet.png}
tarvel=$build/bin/Tarvel
for program in "$build/demo/make_samples" "$build/demo/contact_sheet" "$tarvel"; do
    [ -x "$program" ] || { echo "build the tools first: $program is missing" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/demo/make_samples" "$work" >/dev/null
"$tarvel" -doom64rom "$work/doom64.z64" >/dev/null || true # status 1 after success too
"$tarvel" "$work/jagdoom.rom" -exportall "$work/jaguar" >/dev/null
"$tarvel" -gbawadformat "$work/gbadoom.gba" -exportall "$work/gba" >/dev/null
"$tarvel" -psxwadformat "$work/PSXDOOM.WAD" -exportall "$work/playstation" >/dev/null
"$tarvel" -n64wadformat "$work/DOOM64.WAD" -exportall "$work/nintendo64" >/dev/null
"$build/demo/contact_sheet" "$picture" "$work"/{jaguar,gba,playstation,nintendo64}/pictures
