#!/usr/bin/env bash
# Starts the Pellith window under a virtual X server (Debian's xvfb), adds a
# few lump files through Add File, and saves the window as a PNG.
#   scripts/pellith_screenshot.sh [build folder] [picture]   (default: build docs/pellith.png)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
picture=${2:-docs/pellith.png}
shooter=$build/listeditor/pellith_screenshot
if [ ! -x "$shooter" ]; then
    echo "build the tools first: $shooter is missing" >&2
    exit 1
fi
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian package xvfb)" >&2; exit 1; }

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
mod=/home/modder/gbadoom
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb timeout 60 xvfb-run -a -s "-screen 0 800x600x24" "$shooter" "$picture" \
    "$mod/Sprites/SPRTABLE.dat" "$mod/Sprites/SPRDEF.lmp" "$mod/Sprites/PLAYA1.lmp" \
    "$mod/Sprites/PLAYA1_data.lmp" "$mod/Lumps/PLAYPAL.lmp" "$mod/Maps/MAP01/MAP01.lmp" \
    "$mod/Maps/MAP01/THINGS.lmp" "$mod/Maps/MAP01/LINEDEFS.lmp"
echo "wrote $picture"
