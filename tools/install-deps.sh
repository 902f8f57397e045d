#!/usr/bin/env bash
# Installs the Debian packages the program's build needs, only those missing; sudo when not root.
#   install-deps.sh           what the build of the program alone needs (the README's run command)
#   install-deps.sh --deb     also what tools/build-deb.sh needs to make the Debian package
#   install-deps.sh --web     also what tools/build-web.sh needs to build the web face
#   install-deps.sh --windows also what tools/build-windows.sh needs to make the Windows program
#   install-deps.sh --tests   also what every test needs, the packages', the web face's and the Windows
#                             program's tests included (the test command), and the web tests' npm packages
#                             as package-lock.json pins them
set -euo pipefail
cd "$(dirname "$0")/.."

# The program: the compiler and build tools, and the libraries it is built with.
program=(cmake make g++ pkg-config libsdl2-dev libpng-dev zlib1g-dev libboost-math-dev nlohmann-json3-dev
         libx11-dev)

# dpkg's tools: the build flags, the dependencies and the package of tools/build-deb.sh, and the unpacking
# of `apt-get source` for the cross builds.
deb=(dpkg-dev)

# The web face: emscripten, and dpkg's unpacking of `apt-get source` for its zlib and libpng. A nodejs that
# is not Debian's may bring its own npm, in place of Debian's package.
web=(dpkg-dev emscripten nodejs)
command -v npm >/dev/null || web+=(npm)

# The Windows program of tools/build-windows.sh: the cross compiler, zlib for it, dpkg's unpacking of
# `apt-get source` for its libpng, Wine for the build's generators, and zip.
windows=(dpkg-dev g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine zip)

# The tests and their tools; every build or test of tools/test-all.sh adds what it needs here.
tests=(libgtest-dev libgmock-dev libbenchmark-dev
       xvfb xdotool x11-apps x11-utils
       desktop-file-utils appstream groff-base libglib2.0-bin python3
       clang libclang-rt-dev
       lintian
       chromium)

wanted=("${program[@]}")
case ${1-} in
"") ;;
--deb) wanted+=("${deb[@]}") ;;
--web) wanted+=("${web[@]}") ;;
--windows) wanted+=("${windows[@]}") ;;
--tests) wanted+=("${deb[@]}" "${web[@]}" "${windows[@]}" "${tests[@]}") ;;
*)
    echo "usage: install-deps.sh [--deb | --web | --windows | --tests]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -q || echo "apt-get update failed; trying the package lists at hand" >&2
    "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

[ "${1-}" != --tests ] || npm ci --no-audit --no-fund --loglevel=error
