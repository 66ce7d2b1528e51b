#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop reads from it: the files in
# their places, the menu entry, the software-centre description, the file type, and that a project
# is known as one through xdg-mime against that prefix's data alone.
# Usage: check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$work/home"

share=$prefix/share
expected=(
    bin/plexafold bin/plexafold-cli
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    share/mime/packages/plexafold.xml
    share/man/man1/plexafold.1 share/man/man1/plexafold-cli.1
    share/doc/plexafold/copyright share/doc/plexafold/changelog
    share/bash-completion/completions/plexafold-cli
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    share/icons/hicolor/scalable/mimetypes/application-x-plexafold-brochure.svg
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png"
               "share/icons/hicolor/${size}x$size/mimetypes/application-x-plexafold-brochure.png")
done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for program in plexafold plexafold-cli; do
    [ -x "$prefix/bin/$program" ] || fail "not executable: bin/$program"
    # Installed, a program must not look into the build folder for libraries.
    if readelf -d "$prefix/bin/$program" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
        fail "bin/$program still looks into $build"
    fi
done
for size in 16 48 256; do
    file "$share/icons/hicolor/${size}x$size/apps/$app_id.png" | grep -q "$size x $size" \
        || fail "the ${size} px application icon is not $size pixels wide"
done

desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"
grep -qx 'MimeType=application/x-plexafold-brochure;' "$share/applications/$app_id.desktop" \
    || fail "the menu entry does not name the project type"
grep -qx 'Categories=Graphics;Publishing;Qt;' "$share/applications/$app_id.desktop" \
    || fail "the menu entry's categories"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
# The description, the menu entry and the icons it names, as a software centre reads them together.
appstreamcli validate-tree --no-net "$work" >/dev/null || fail "appstreamcli validate-tree"
xmllint --noout "$share/mime/packages/plexafold.xml" || fail "xmllint of the MIME type"
# man parses the pages; any warning of its formatter is a fault of ours.
for page in plexafold plexafold-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "man $page: $warnings"
done
"$prefix/bin/plexafold-cli" --version >/dev/null || fail "the installed plexafold-cli does not run"
# PDF finishing is a module the programs load when they first write a PDF.
compgen -G "$prefix/lib*/plexafold/libplexafold_pdffinisher.so" >/dev/null \
    || compgen -G "$prefix/lib/*/plexafold/libplexafold_pdffinisher.so" >/dev/null \
    || fail "the PDF finishing module is not installed"
python3 -c 'import struct, sys, zlib
text = b"<BROCHURE><PAPER NAME=\"A4\" WIDTH=\"2480\" HEIGHT=\"3508\"/><INSIDE ORIENTATION=\"1\" COLOR=\"#ffffff\"/><OUTSIDE ORIENTATION=\"1\" COLOR=\"#ffffff\"/></BROCHURE>"
sys.stdout.buffer.write(struct.pack(">I", len(text)) + zlib.compress(text, 9))' >"$work/empty.brc"
(cd "$work" && HOME="$work/home" QT_QPA_PLATFORM=offscreen "$prefix/bin/plexafold-cli" export \
    empty.brc empty.pdf >/dev/null 2>&1) || fail "the installed plexafold-cli cannot export a PDF"
# The installed editor starts and keeps running (it is stopped after two seconds) with a home of
# its own, away from the build folder.
status=0
(cd "$work" && HOME="$work/home" QT_QPA_PLATFORM=offscreen timeout 2 "$prefix/bin/plexafold" \
    >/dev/null 2>&1) || status=$?
[ "$status" -eq 124 ] || fail "the installed plexafold ended with status $status instead of running"

# The prefix's MIME database, and lookups that see no other data than it and the system's.
XDG_DATA_DIRS="$share:/usr/share" update-mime-database "$share/mime" || fail "update-mime-database"
lookup() {
    env -u XDG_DATA_HOME XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$work/home/data" \
        XDG_CONFIG_HOME="$work/home/config" XDG_CURRENT_DESKTOP=GNOME HOME="$work/home" \
        xdg-mime query filetype "$1"
}
# The start of a project as the editor writes it: the text's length in four big-endian bytes,
# then the zlib stream of the strongest compression.
printf '\x00\x00\x01\x15\x78\xda\x65\x8f\xcd\x0a\xc2\x30\x10\x84' >"$work/leaflet.brc"
cp "$work/leaflet.brc" "$work/leaflet"
for file in leaflet.brc leaflet; do
    type=$(lookup "$work/$file")
    [ "$type" = application/x-plexafold-brochure ] || fail "xdg-mime query filetype $file: '$type'"
done
echo "text" >"$work/notes.txt"
type=$(lookup "$work/notes.txt")
[ "$type" = text/plain ] || fail "xdg-mime query filetype notes.txt: '$type'"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "installed tree: ${#expected[@]} files, validators and MIME lookups passed"
