#!/usr/bin/env bash
# Installs what is missing from Debian's packages, then configures and builds
# the tools into build/bin (and, with --sanitize, a second build into
# build-asan with AddressSanitizer and UndefinedBehaviorSanitizer). With
# --demo it also installs the virtual X server the demo pictures Pellith with.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=false
packages=(cmake make g++ clang libclang-rt-dev pkg-config libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libpng-dev freedoom zdbsp deutex imagemagick)
for option in "$@"; do
    case $option in
        --sanitize) sanitize=true ;;
        --demo) packages+=(xvfb xauth) ;;
        *) echo "unknown option $option" >&2; exit 2 ;;
    esac
done
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOOLS_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
if $sanitize; then
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTOOLS_SANITIZE=ON -DTOOLS_WERROR=ON >/dev/null
    cmake --build build-asan -j "$jobs"
fi
