#!/usr/bin/env bash
# The Windows stage: builds the command-line tools for Windows (see
# scripts/setup-windows.sh), runs the whole test suite under wine, packs the
# zip and runs each packed program in a fresh wine prefix. Fails when any
# test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

# Wine's settings, before anything can start it: its prefix inside the build
# (never ~/.wine), no Mono or Gecko set-up, no display, UTF-8 arguments.
export WINEPREFIX=$root/build-windows/wineprefix
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

scripts/setup-windows.sh

# A wine server that stays for the whole stage, and wine's services started
# with their output away from any pipe a test reads (else they hold it open).
start_wine() {
    mkdir -p "$WINEPREFIX"
    wineserver -p >/dev/null 2>&1 </dev/null || true  # fails when one already runs for the prefix
    wineboot -i >/dev/null 2>&1 </dev/null
}
stop_wine() { WINEPREFIX=$1 wineserver -k >/dev/null 2>&1 || true; }
suite_prefix=$WINEPREFIX
package_prefix=$root/build-windows/package-check/wineprefix
trap 'stop_wine "$suite_prefix"; stop_wine "$package_prefix"' EXIT
start_wine

echo "== tests (Windows build under wine)"
ctest --test-dir build-windows --output-on-failure -j "$(nproc)"

echo "== Windows package in a fresh wine prefix"
scripts/package-windows.sh build-windows >/dev/null
stop_wine "$suite_prefix"
check=$root/build-windows/package-check
stop_wine "$package_prefix"
rm -rf "$check"
mkdir -p "$check"
unzip -q build-windows/console-doom-tools-windows.zip -d "$check"
tools=$check/console-doom-tools
export WINEPREFIX=$package_prefix
start_wine
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)  # Debian keeps wine64 off PATH
run() { (cd "$tools" && "$wine" "$@" </dev/null); }
fail() { echo "package check failed: $*" >&2; exit 1; }

for p in Tarvel BRASKOLT sprbuild VELMORAN ROSTEK; do
    run "./$p.exe" -h | tr -d '\r' | head -n 1 | grep -q "^$p: " || fail "$p.exe -h"
done
# A PlayStation WAD of one lump: Tarvel takes the lump out.
printf 'IWAD\001\000\000\000\020\000\000\000DATA\014\000\000\000\004\000\000\000PLAYPAL\000' >"$tools/sample.wad"
run ./Tarvel.exe -psxwadformat '.\sample.wad' -dumplump PLAYPAL >/dev/null
[ "$(cat "$tools/PLAYPAL.lmp")" = DATA ] || fail "Tarvel.exe -dumplump"
# A one-picture sprite pair, a list linked into an IWAD, the IWAD linked into
# a ROM image and dumped again: each lands beside its program.
printf '\007' >"$tools/troo.raw"
run ./sprbuild.exe troo.raw -i 1 1 0 0 >/dev/null || true
[ -s "$tools/TROO.lmp" ] || fail "sprbuild.exe -i"
{ printf '%-256s' 'TROO.lmp'; printf '%-256s' 'troo_data.lmp'; printf '%256s' ''; } >"$tools/list.dat"
cp "$tools/TROO_data.lmp" "$tools/troo_data.lmp" 2>/dev/null || true
run ./BRASKOLT.exe list.dat >/dev/null || true
[ -s "$tools/GBADOOM.WAD" ] || fail "BRASKOLT.exe"
head -c $((0x6C7730)) /dev/zero >"$tools/rom.gba"
run ./VELMORAN.exe rom.gba GBADOOM.WAD >/dev/null || true
[ "$(stat -c %s "$tools/GBADOOM.GBA")" -gt $((0x6C7730)) ] || fail "VELMORAN.exe"
mkdir -p "$tools/Sprites"
run ./ROSTEK.exe GBADOOM.WAD -dumpgbasprites >/dev/null || true
cmp -s -n "$(stat -c %s "$tools/TROO.lmp")" "$tools/TROO.lmp" "$tools/Sprites/TROO.lmp" || fail "ROSTEK.exe"
echo "The packed programs run in a fresh prefix."
