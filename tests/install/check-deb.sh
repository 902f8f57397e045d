#!/usr/bin/env bash
# The Debian package of tools/build-deb.sh: lintian finds no error and no warning in it; unpacked into a
# scratch folder, its program is linked with the system's shared C++ runtime and libpng, bound at start
# (bind-now), and runs from there as installed-program.sh checks it; its desktop entry starts the program
# from the PATH.
#   check-deb.sh PACKAGE.deb COMPARE-PICTURES
set -uo pipefail
package=$1 compare=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
for tool in lintian dpkg-deb readelf; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash tools/install-deps.sh --tests)" >&2; exit 1; }
done
[ -f "$package" ] || { echo "FAIL: no package $package (bash tools/build-deb.sh)" >&2; exit 1; }

lintian --fail-on error,warning "$package" >"$folder/lintian.log" 2>&1 || fail "lintian: $(cat "$folder/lintian.log")"
# Lintian's own remark on running as root, as CI does, is no finding about the package.
findings=$(grep -v 'running with root privileges' "$folder/lintian.log")
echo "lintian $(basename "$package"): ${findings:-no error, no warning}"

root=$folder/root
dpkg-deb -x "$package" "$root" || { echo "FAIL: dpkg-deb -x $package" >&2; exit 1; }
program=$root/usr/bin/pelk-analyzer
module=$(find "$root/usr/lib" -name pelk-desktop.so -type f)
[ -n "$module" ] || fail "the package has no desktop module"

# links ELF LIBRARY...: the ELF file is linked with each shared library named, and bound at start.
links() {
    local elf=$1 dynamic
    shift
    dynamic=$(readelf -d "$elf" 2>&1)
    for library; do
        grep -qF "Shared library: [$library]" <<<"$dynamic" || fail "$(basename "$elf") is not linked with $library"
    done
    grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "$(basename "$elf") is not bound at start (bind-now)"
}
links "$program" libstdc++.so.6 libpng16.so.16
links "$module" libstdc++.so.6
readelf -lW "$program" | grep -q GNU_RELRO || fail "the program has no read-only relocations (relro)"
readelf -h "$program" | grep -q 'Type:.*DYN' || fail "the program is not position-independent"
ldd "$program" | grep -q 'libz\.so\.1 => /' || fail "the program does not load the system's zlib"

grep -qxF "Exec=pelk-analyzer" "$root/usr/share/applications/pelk-analyzer.desktop" ||
    fail "the package's desktop entry does not start pelk-analyzer from the PATH"

bash "$(dirname "$0")/installed-program.sh" "$program" "$compare" || fail "the packaged program"

[ "$failures" -eq 0 ] || exit 1
echo "package checked: $(basename "$package"), $(stat -c %s "$package") bytes"
