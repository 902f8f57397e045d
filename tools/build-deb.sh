#!/usr/bin/env bash
# Builds the Debian package of the program, build-deb/pelk-analyzer_VERSION_ARCH.deb: the program alone
# (no tests), built for /usr with the flags dpkg-buildflags gives (hardening, bind-now included), linked
# with the system's shared C++ runtime, libpng and zlib, its dependencies found by dpkg-shlibdeps, with
# a machine-readable copyright file and the gzipped changelog and man page. The Debian files come from
# resources/debian.
#
# The package names who built it as its maintainer: DEBFULLNAME and DEBEMAIL, as Debian's own tools take
# them, or else git's user.name and user.email.
set -euo pipefail
cd "$(dirname "$0")/.."
umask 022
out=build-deb
build=$out/build
stage=$out/stage
work=$out/debian-work

name=${DEBFULLNAME:-$(git config user.name || true)}
email=${DEBEMAIL:-$(git config user.email || true)}
if [ -z "$name" ] || [ -z "$email" ]; then
    echo "build-deb.sh: who builds the package? Set DEBFULLNAME and DEBEMAIL (or git's user.name and user.email)" >&2
    exit 2
fi
# As sed's replacement text.
maintainer=$(printf '%s <%s>' "$name" "$email" | sed 's/[|&\\]/\\&/g')

# Debian's flags for a package: -DNDEBUG as in the program's other builds, and no debugging information,
# which the install strips in any case.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CPPFLAGS_MAINT_APPEND=-DNDEBUG DEB_CXXFLAGS_MAINT_STRIP=-g
ldflags="$(dpkg-buildflags --get LDFLAGS) -Wl,--as-needed"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DPELK_BENCHMARKS=OFF -DPELK_OWN_LIBRARIES=OFF -DPELK_LICENCE_FILES=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "$(nproc)"

rm -rf "$stage" "$work"
DESTDIR=$PWD/$stage cmake --install "$build" --strip >/dev/null
# What the plain strip of the install leaves: the compiler's notes, of no use to the program.
find "$stage" -type f \( -name pelk-analyzer -o -name '*.so' \) -exec strip --remove-section=.comment --remove-section=.note {} +

# The files dpkg's tools read, as a source package has them in debian/.
mkdir -p "$work/debian" "$stage/DEBIAN"
sed "s|@MAINTAINER@|$maintainer|" resources/debian/control >"$work/debian/control"
sed "s|@MAINTAINER@|$maintainer|" resources/debian/changelog >"$work/debian/changelog"
version=$(dpkg-parsechangelog -l "$work/debian/changelog" -S Version)
# The package's files, and the package itself, dated as the release.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
program_version=$("$stage/usr/bin/pelk-analyzer" --version | head -1)
[ "$program_version" = "pelk-analyzer $version" ] ||
    { echo "build-deb.sh: resources/debian/changelog is at $version, the program says '$program_version'" >&2; exit 1; }

# The copyright file: the stanzas of resources/debian/copyright, then each licence's text as a stanza of
# its own, from the licence files (the Expat text from its first line after the copyright notice).
doc=$stage/usr/share/doc/pelk-analyzer
mkdir -p "$doc"
licence_text() { sed -e 's/^$/./' -e 's/^/ /'; }
{
    cat resources/debian/copyright
    echo
    echo "License: Expat"
    sed -n '/^Permission is hereby granted/,$p' LICENSE | licence_text
    echo
    echo "License: OFL-1.1"
    sed -n '/^SIL OPEN FONT LICENSE Version 1.1/,$p' resources/font/OFL.txt | licence_text
} >"$doc/copyright"
gzip -9nc "$work/debian/changelog" >"$doc/changelog.gz"

(
    cd "$work"
    dpkg-shlibdeps -Tdebian/substvars "../stage/usr/bin/pelk-analyzer" \
        "$(find ../stage/usr/lib -name pelk-desktop.so)"
    dpkg-gencontrol -ppelk-analyzer -P../stage -Tdebian/substvars -fdebian/files
)
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

package=$out/pelk-analyzer_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
rm -f "$out"/pelk-analyzer_*.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$package" >/dev/null
echo "$package"
