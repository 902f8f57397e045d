#!/usr/bin/env bash
# Builds the web face with Debian's emscripten into build-web/site/: index.html, the script and the wasm,
# static files that any web server can serve as they are. zlib and libpng come from Debian's source
# packages (fetched once into build-web/third-party/ with `apt-get source`) and are compiled for the web
# here, since emscripten's own ports download their sources at build time.
#     bash tools/build-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten runs its JavaScript tools with the node modules Debian installs there.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)
out=build-web
third=$out/third-party

lib=$third/lib
if [ ! -f "$lib/libpng16.a" ] || [ ! -f "$lib/libz.a" ]; then
    zlib=$(realpath "$(bash tools/source-package.sh zlib "$third/source")")
    png=$(realpath "$(bash tools/source-package.sh libpng1.6 "$third/source")")
    mkdir -p "$lib"
    # zlib's own configure and makefile, which set up zconf.h for the target.
    (cd "$zlib" && emconfigure ./configure --static >/dev/null && emmake make -j "$jobs" libz.a >/dev/null)
    cp "$zlib/libz.a" "$lib/"
    # libpng's own makefiles take the configuration that comes with it as it is, and compile every png*.c
    # but the test program.
    cp "$png/scripts/pnglibconf.h.prebuilt" "$png/pnglibconf.h"
    objects=$third/objects/png
    rm -rf "$objects"
    mkdir -p "$objects"
    find "$png" -maxdepth 1 -name 'png*.c' ! -name pngtest.c -print0 |
        (cd "$objects" && xargs -0 -P "$jobs" -n 1 emcc -O2 -I"$zlib" -c)
    rm -f "$lib/libpng16.a"
    emar rcs "$lib/libpng16.a" "$objects"/*.o
    rm -rf "$third/include"
    mkdir -p "$third/include"
    cp "$zlib/zlib.h" "$zlib/zconf.h" "$png/png.h" "$png/pngconf.h" "$png/pnglibconf.h" "$third/include/"
fi

# The header-only libraries of Debian's packages, seen through a folder that holds nothing else of the
# build machine's headers.
ln -sfn /usr/include/boost "$third/include/boost"
ln -sfn /usr/include/nlohmann "$third/include/nlohmann"
mkdir -p "$third/share/cmake"
ln -sfn /usr/share/cmake/nlohmann_json "$third/share/cmake/nlohmann_json"

# The build-time generators run under node, which takes no flag of emcmake's own choice.
emcmake cmake -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
    -DPNG_ARCHIVE="$PWD/$lib/libpng16.a" -DZLIB_ARCHIVE="$PWD/$lib/libz.a" \
    -DPNG_HEADER_FOLDER="$PWD/$third/include" -DBoost_INCLUDE_DIR="$PWD/$third/include" \
    -Dnlohmann_json_DIR="$PWD/$third/share/cmake/nlohmann_json" -DPELK_WEB_SITE="$PWD/$out/site" >/dev/null
cmake --build "$out/cmake" -j "$jobs"
echo "build-web: the site is in $out/site"
