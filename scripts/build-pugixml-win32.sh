#!/usr/bin/env bash
# Builds the XML parser pugixml for the Windows build from Debian's source package of the
# version that the Linux build uses (libpugixml-dev), as a static library in the folder that the
# win32 toolchain searches. Quiet and quick when that version is there already.
set -euo pipefail

prefix=/usr/local/i686-w64-mingw32
stamp=$prefix/share/pugixml-debian-version
root=$(cd "$(dirname "$0")/.." && pwd)

version=$(dpkg-query -W -f='${Version}' libpugixml-dev)
if [ -f "$prefix/lib/libpugixml.a" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$version" ]; then
    exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "setup: pugixml $version for Windows is missing (run as root to build it)" >&2
    exit 1
fi
echo "setup: building pugixml $version for Windows"

# The source package comes from the same release as the binary packages.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >/etc/apt/sources.list.d/debian-src.sources
    apt-get update -qq
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source -qq "pugixml=$version" >/dev/null 2>&1) ||
    { echo "setup: the source package pugixml $version could not be fetched" >&2; exit 1; }
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'pugixml-*' | head -n 1)
[ -n "$source_dir" ] || { echo "setup: the source of pugixml $version is not unpacked" >&2; exit 1; }

cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-i686.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF >/dev/null
cmake --build "$work/build" -j 8 >/dev/null
cmake --install "$work/build" >/dev/null
mkdir -p "$(dirname "$stamp")"
echo "$version" >"$stamp"
