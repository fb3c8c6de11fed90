#!/usr/bin/env bash
# Installs what the builds need and is not there yet; quiet when everything is present.
#   scripts/setup.sh native   the Linux build: cmake, g++, GoogleTest, zlib, pugixml
#   scripts/setup.sh all      also the Windows build under Wine, and clang for fuzzing
set -euo pipefail

want=${1:-all}
packages=(cmake make g++ googletest nlohmann-json3-dev zlib1g-dev libpugixml-dev)
if [ "$want" = all ]; then
    # The fonts make Wine show the windows as Windows does: Liberation for "Courier New" and
    # "Arial", Wine's own Tahoma, and WenQuanYi Micro Hei for Chinese, Japanese and Korean.
    packages+=(g++-mingw-w64-i686 g++-mingw-w64-i686-posix libz-mingw-w64-dev wine wine32:i386
               xvfb xauth xdotool fonts-liberation fonts-wine fonts-wqy-microhei clang
               libclang-rt-14-dev dpkg-dev)
fi

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "setup: missing packages: ${missing[*]} (run as root to install them)" >&2
        exit 1
    fi
    echo "setup: installing ${missing[*]}"
    if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        dpkg --add-architecture i386
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Debian has no MinGW build of pugixml: the Windows build gets one made from Debian's source.
if [ "$want" = all ]; then
    "$(dirname "$0")/build-pugixml-win32.sh"
fi
