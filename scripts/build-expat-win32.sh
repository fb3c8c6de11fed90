#!/usr/bin/env bash
# Builds the XML parser expat for the Windows build from Debian's source package of the version
# that the Linux build uses (libexpat1-dev), as a static library in the folder that the win32
# toolchain searches. Quiet and quick when that version is there already.
set -euo pipefail

prefix=/usr/local/i686-w64-mingw32
stamp=$prefix/share/expat-debian-version
root=$(cd "$(dirname "$0")/.." && pwd)

version=$(dpkg-query -W -f='${Version}' libexpat1-dev)
# The stamp names the native version the library was built for, then the source it was built from.
if [ -f "$prefix/lib/libexpat.a" ] && [ "$(cut -d' ' -f1 "$stamp" 2>/dev/null)" = "$version" ]; then
    exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "setup: expat $version for Windows is missing (run as root to build it)" >&2
    exit 1
fi
echo "setup: building expat $version for Windows"

# The source package comes from the same release as the binary packages.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >/etc/apt/sources.list.d/debian-src.sources
    apt-get update -qq
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The native build's version first; where its source cannot be fetched (a security update whose
# source the mirror lacks), the newest source of the same upstream version that can.
upstream=${version%%-*}
candidates=$(printf '%s\n' "$version"
             apt-cache madison expat | awk -F' [|] ' '/ Sources$/ {print $2}' |
                 grep -F "$upstream-" | sort -rV)
built=
for candidate in $candidates; do
    if (cd "$work" && apt-get source -qq "expat=$candidate" >/dev/null 2>&1); then
        built=$candidate
        break
    fi
done
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'expat-*' | head -n 1)
[ -n "$built" ] && [ -n "$source_dir" ] ||
    { echo "setup: no source package of expat $upstream could be fetched" >&2; exit 1; }
[ "$built" = "$version" ] || echo "setup: the source of $version is not served; built $built"
# Newer source packages keep the library in a folder of its own.
[ -f "$source_dir/CMakeLists.txt" ] || source_dir=$source_dir/expat

cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-i686.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF \
    -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF \
    -DEXPAT_BUILD_PKGCONFIG=OFF >/dev/null
# Debian's patches test "XML_DTD == 1", as its own autotools build defines it; CMake's
# configuration header defines it empty.
sed -i 's/^#define XML_DTD$/#define XML_DTD 1/' "$work/build/expat_config.h"
cmake --build "$work/build" -j 8 >/dev/null
cmake --install "$work/build" >/dev/null
mkdir -p "$(dirname "$stamp")"
echo "$version $built" >"$stamp"
