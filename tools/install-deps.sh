#!/usr/bin/env bash
# Installs the Debian packages the program's build needs, only those missing; sudo when not root.
#   install-deps.sh           what the build of the program alone needs (the README's run command)
#   install-deps.sh --deb     also what tools/build-deb.sh needs to make the Debian package
#   install-deps.sh --tests   also what every test needs, the packages' tests included (the test command)
set -euo pipefail

# The program: the compiler and build tools, and the libraries it is built with.
program=(cmake make g++ pkg-config libsdl2-dev libpng-dev zlib1g-dev libboost-math-dev nlohmann-json3-dev
         libx11-dev)

# dpkg's tools: the build flags, the dependencies and the package of tools/build-deb.sh, and the unpacking
# of `apt-get source` for the cross builds.
deb=(dpkg-dev)

# The tests and their tools; every build or test of tools/test-all.sh adds what it needs here.
tests=(libgtest-dev libgmock-dev libbenchmark-dev
       xvfb xdotool x11-apps x11-utils
       desktop-file-utils appstream groff-base libglib2.0-bin python3
       clang libclang-rt-dev
       lintian)

wanted=("${program[@]}")
case ${1-} in
"") ;;
--deb) wanted+=("${deb[@]}") ;;
--tests) wanted+=("${deb[@]}" "${tests[@]}") ;;
*)
    echo "usage: install-deps.sh [--deb | --tests]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q || echo "apt-get update failed; trying the package lists at hand" >&2
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
