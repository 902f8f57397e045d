#!/usr/bin/env bash
# Builds the Windows program with Debian's mingw-w64 (x86_64, posix threads): build-windows/pelk-analyzer.exe,
# and build-windows/pelk-analyzer-VERSION-windows-x86_64.zip with it, the licences and a short README.
# zlib is Debian's libz-mingw-w64-dev; libpng comes from Debian's source package (fetched once into
# build-windows/third-party/ with `apt-get source`) and is compiled for Windows here. The build's own
# generators run under Wine.
#     bash tools/build-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${PELK_JOBS:-$(nproc)}
out=build-windows
third=$PWD/$out/third-party
cc=x86_64-w64-mingw32-gcc-posix

# libpng's own configuration as it comes with it, every png*.c but the test program.
if [ ! -f "$third/lib/libpng16.a" ]; then
    png=$(bash tools/source-package.sh libpng1.6 "$third/source")
    cp "$png/scripts/pnglibconf.h.prebuilt" "$png/pnglibconf.h"
    objects=$third/objects/png
    rm -rf "$objects"
    mkdir -p "$objects" "$third/lib" "$third/include"
    find "$png" -maxdepth 1 -name 'png*.c' ! -name pngtest.c -print0 |
        (cd "$objects" && xargs -0 -P "$jobs" -n 1 "$cc" -O2 -c)
    rm -f "$third/lib/libpng16.a"
    x86_64-w64-mingw32-ar rcs "$third/lib/libpng16.a" "$objects"/*.o
    cp "$png/png.h" "$png/pngconf.h" "$png/pnglibconf.h" "$third/include/"
fi
# The header-only libraries as Debian installs them, seen from the cross build's system root alone, so that
# no other header of the build machine comes into the Windows program.
mkdir -p "$third/include" "$third/share/cmake"
ln -sfn /usr/include/boost "$third/include/boost"
ln -sfn /usr/include/nlohmann "$third/include/nlohmann"
ln -sfn /usr/share/cmake/nlohmann_json "$third/share/cmake/nlohmann_json"

# Wine runs the generators in a prefix of the build's own, made quietly before the build needs it.
export WINEPREFIX=$PWD/$out/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || wineboot -i </dev/null >/dev/null 2>&1
cmake -S . -B "$out/cmake" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/MinGW-w64.cmake" -DPELK_THIRD_PARTY="$third" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DPELK_BENCHMARKS=OFF >/dev/null
cmake --build "$out/cmake" -j "$jobs" --target pelk-analyzer
x86_64-w64-mingw32-strip -o "$out/pelk-analyzer.exe" "$out/cmake/src/pelk-analyzer.exe"

version=$(sed -n 's/^project(pelk-analyzer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=pelk-analyzer-$version
staging=$out/zip/$name
rm -rf "$out/zip" "$out/$name-windows-x86_64.zip"
mkdir -p "$staging"
cp "$out/pelk-analyzer.exe" "$staging/"
cp LICENSE "$staging/LICENSE.txt"
cp resources/font/OFL.txt "$staging/OFL.txt"
cp resources/windows/README.txt "$staging/README.txt"
# The texts with Windows line ends, the program as it is.
(cd "$out/zip" && zip -q -X "../$name-windows-x86_64.zip" "$name/pelk-analyzer.exe" &&
    zip -q -X -l "../$name-windows-x86_64.zip" "$name/LICENSE.txt" "$name/OFL.txt" "$name/README.txt")
rm -rf "$out/zip"
echo "build-windows: $out/pelk-analyzer.exe and $out/$name-windows-x86_64.zip"
