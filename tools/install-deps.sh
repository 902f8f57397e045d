#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the commands of the README need, only those
# missing; sudo when not root.
set -euo pipefail

packages=(cmake make g++ pkg-config dpkg-dev libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev libpng-dev
          libboost-math-dev nlohmann-json3-dev
          libx11-dev xvfb xdotool x11-apps x11-utils
          desktop-file-utils appstream groff-base python3
          clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q || echo "apt-get update failed; trying the package lists at hand" >&2
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
