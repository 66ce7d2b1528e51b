#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its control data and contents: the
# library dependencies dpkg-shlibdeps found, and every installed file in /usr; then checks it as
# Debian would, with lintian (nothing to report, at --pedantic and with its information tags) and
# appstreamcli (its description valid, the web's checks included, apart from the addresses under
# the maker's placeholder web address, which does not exist), and that the build had Debian's
# hardening flags.
# Usage: check_package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
web_address=${3:-}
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
    ./usr/share/mime/packages/plexafold.xml ./usr/share/man/man1/plexafold.1.gz \
    ./usr/share/man/man1/plexafold-cli.1.gz ./usr/share/doc/plexafold/copyright \
    ./usr/share/doc/plexafold/changelog.gz ./usr/share/bash-completion/completions/plexafold-cli \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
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

# No maintainer script calls ldconfig: the one library is a private module.
dpkg-deb -e "$deb" "$work/control"
if grep -qs ldconfig "$work/control"/postinst "$work/control"/postrm "$work/control"/triggers; then
    fail "the maintainer scripts run ldconfig"
fi
# Debian's hardening: bound at start, read-only relocations, stack protector (lintian below reports
# a function that could be fortified and is not).
# (Each readelf output is kept first: grep -q ending a pipe early would fail it under pipefail.)
for binary in usr/bin/plexafold usr/bin/plexafold-cli; do
    dynamic=$(readelf -d "$work/root/$binary")
    segments=$(readelf -l "$work/root/$binary")
    symbols=$(readelf --dyn-syms -W "$work/root/$binary")
    grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || fail "$binary: no BIND_NOW"
    grep -q GNU_RELRO <<<"$segments" || fail "$binary: no RELRO"
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$binary: no stack protector"
done

# lintian, root or not (the tests may run as root, which it only warns about).
if command -v lintian >/dev/null; then
    report=$(lintian --pedantic --display-info --display-experimental "$deb" 2>&1) \
        || true
    report=$(echo "$report" | grep -v 'running with root privileges' || true)
    [ -z "$report" ] || fail "lintian: $report"
else
    fail "lintian is not installed"
fi

# AppStream, with the checks that reach the web. The placeholder web address has no site behind it:
# only the messages about addresses under it are let pass.
metainfo="$work/root/usr/share/metainfo/$app_id.metainfo.xml"
if [ -n "$web_address" ]; then
    validation=$(appstreamcli validate --explain "$metainfo" 2>&1) || true
    unexpected=$(echo "$validation" | grep -E '^[EWI]: ' \
        | grep -vE "^W: [^ ]+ (url-not-reachable|screenshot-image-not-found)$" || true)
    # Each message names its address on the line after it.
    while read -r line; do
        case $line in
        W:*url-not-reachable | W:*screenshot-image-not-found)
            read -r address || true
            case $address in
            "$web_address"*) ;;
            *) unexpected+=$'\n'"$line $address" ;;
            esac
            ;;
        esac
    done <<<"$validation"
    [ -z "$unexpected" ] || fail "appstreamcli validate: $unexpected"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "$(basename "$deb"): $(du -h "$deb" | cut -f1), Depends: $depends"
