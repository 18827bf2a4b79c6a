#!/usr/bin/env bash
# Cross-builds, for the Windows build, the two libraries Debian ships no
# MinGW build of: GoogleTest (from Debian's googletest sources in
# /usr/src/googletest) and libpng (from Debian's libpng1.6 source package,
# fetched with apt-get source). Both are installed as static libraries under
# the folder given (default build-windows-deps); a second run reuses them.
#   scripts/windows-deps.sh [folder]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
deps=$(realpath -m "${1:-build-windows-deps}")
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)
mkdir -p "$deps"

if [ ! -f "$deps/lib/libgtest.a" ]; then
    echo "Cross-building GoogleTest from /usr/src/googletest"
    cmake -S /usr/src/googletest -B "$deps/work/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF \
        -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$deps/work/googletest" -j "$jobs" >/dev/null
    cmake --install "$deps/work/googletest" >/dev/null
fi

if [ ! -f "$deps/lib/libpng16.a" ] && [ ! -f "$deps/lib/libpng.a" ]; then
    echo "Cross-building libpng from Debian's libpng1.6 sources"
    rm -rf "$deps/work/libpng-source"
    mkdir -p "$deps/work/libpng-source"
    (cd "$deps/work/libpng-source" && apt-get source -q libpng1.6 >/dev/null 2>&1) || {
        echo "apt-get source libpng1.6 failed: is the deb-src line in /etc/apt/sources.list.d? (scripts/setup-windows.sh adds it)" >&2
        exit 1
    }
    src=$(find "$deps/work/libpng-source" -mindepth 1 -maxdepth 1 -type d -name 'libpng1.6-*' | head -n 1)
    cmake -S "$src" -B "$deps/work/libpng" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
        -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON >/dev/null
    cmake --build "$deps/work/libpng" -j "$jobs" >/dev/null
    cmake --install "$deps/work/libpng" >/dev/null
fi
