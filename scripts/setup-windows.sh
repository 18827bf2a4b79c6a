#!/usr/bin/env bash
# Installs what the Windows build needs from Debian's packages (MinGW-w64
# with posix threads, wine, GoogleTest's sources, zlib for MinGW, and a
# deb-src line for the Debian mirror already configured, so that libpng's
# source package can be fetched), cross-builds GoogleTest and libpng, then
# configures and builds the command-line tools and their tests into
# build-windows/ (programs in build-windows/bin/*.exe).
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# libpng has no MinGW package: its Debian source package is built instead,
# which needs a deb-src line for the mirror the machine already uses.
src_list=/etc/apt/sources.list.d/tools-deb-src.sources
updated=
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    base=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
        grep -E '^(deb |URIs:)' | grep -o 'https\?://[^ ]*debian/\?' | grep -v security | sed -n 1p || true)
    [ -n "$base" ] || { echo "no Debian mirror found in /etc/apt to add a deb-src line for" >&2; exit 1; }
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    echo "Adding a deb-src line for $base $suite"
    printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$base" "$suite" "$suite" | "${sudo_cmd[@]}" tee "$src_list" >/dev/null
    "${sudo_cmd[@]}" apt-get update -q
    updated=1
fi

packages=(cmake make g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 googletest dpkg-dev freedoom zip unzip)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    [ -n "$updated" ] || "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

scripts/windows-deps.sh build-windows-deps
# No wine runs during the build (tests are listed when ctest runs), so the
# prefix only has to be named here, to keep wine from ever touching ~/.wine.
export WINEPREFIX=${WINEPREFIX:-$(pwd)/build-windows/wineprefix}
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DTOOLS_WINDOWS_DEPS="$(pwd)/build-windows-deps" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOOLS_WERROR=ON >/dev/null
cmake --build build-windows -j "$(nproc)"
