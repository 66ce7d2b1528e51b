#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its control data and contents: the
# library dependencies dpkg-shlibdeps found, and every installed file in /usr.
# Usage: check_package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1) \
    || { cat "$work/cpack.log"; exit 1; }
shopt -s nullglob
packages=("$work"/plexafold_*.deb)
[ ${#packages[@]} -eq 1 ] || { ls -l "$work"; echo "FAIL: no single plexafold_*.deb" >&2; exit 1; }
deb=${packages[0]}

info=$(dpkg-deb -I "$deb")
echo "$info" | grep -qx ' Package: plexafold' || fail "package name"
echo "$info" | grep -q '^ Architecture: ' || fail "no architecture"
echo "$info" | grep -q '^ Section: graphics' || fail "section"
depends=$(echo "$info" | sed -n 's/^ Depends: //p')
# The libraries the executables link, as dpkg-shlibdeps names their packages.
for library in libc6 libstdc++6 libqt5core5a libqt5gui5 libqt5widgets5 libqt5svg5 zlib1g; do
    echo "$depends" | tr ',|' '\n\n' | awk '{print $1}' | grep -qxF "$library" \
        || fail "Depends lacks $library: $depends"
done
echo "$depends" | grep -q 'libqt5core5a (>= 5.15' || fail "no version bound on Qt: $depends"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/plexafold ./usr/bin/plexafold-cli \
    "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
    ./usr/share/mime/packages/plexafold.xml ./usr/share/man/man1/plexafold.1 \
    ./usr/share/man/man1/plexafold-cli.1 "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    ./usr/share/icons/hicolor/48x48/mimetypes/application-x-plexafold-brochure.png; do
    echo "$contents" | grep -qxF "$file" || fail "not in the package: $file"
done
# Nothing outside /usr, and nothing of the build or the tests.
outside=$(echo "$contents" | grep -vE '^\./$|^\./usr(/|$)' || true)
[ -z "$outside" ] || fail "outside /usr: $outside"
echo "$contents" | grep -qE 'tst_|bench_|fuzz_' && fail "tests or benchmarks in the package"
# The executables were stripped: the package carries no debugging sections.
dpkg-deb -x "$deb" "$work/root"
readelf -S "$work/root/usr/bin/plexafold" | grep -q '\.debug_info' && fail "bin/plexafold not stripped"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "$(basename "$deb"): $(du -h "$deb" | cut -f1), Depends: $depends"
