#!/usr/bin/env bash
# Builds Plexafold and runs it or its tests, installing whatever the build needs from Debian's
# packages first.
#   tools/dev.sh run    build and start the editor
#   tools/dev.sh test   check every C++ file against clang-format, then build and run every test:
#                       the plain build, the same suite built with AddressSanitizer and
#                       UndefinedBehaviorSanitizer, and a short run of each fuzz target
#                       (PLEXAFOLD_FUZZ_SECONDS each, 20 by default)
# Every build treats a compiler warning as an error (PLEXAFOLD_WERROR), GCC and clang alike.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PLEXAFOLD_BUILD_DIR:-$top/build}"
sanitize_build="$build-asan"
fuzz_build="$build-fuzz"
fuzz_seconds="${PLEXAFOLD_FUZZ_SECONDS:-20}"
jobs=$(nproc 2>/dev/null || echo 2)
# Qt's offscreen plug-in and font database keep allocations until exit, and a thread Qt has just
# let go may still hold its own; see the file for why only those are skipped.
export LSAN_OPTIONS="suppressions=$top/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"

packages=(
    build-essential cmake ninja-build pkg-config
    qtbase5-dev qtbase5-dev-tools libqt5svg5-dev
    qt5-image-formats-plugins          # TIFF, MNG and friends for Add image
    fonts-crosextra-carlito            # metric-compatible with Calibri, the default text font
    zlib1g-dev libbenchmark-dev
    libisal-dev                        # ISA-L's inflate reads project files and pictures
    libqpdf-dev                        # PDF boxes, document information and pictures Qt cannot write
    liblcms2-dev                       # the print file's CMYK output profile (LittleCMS)
    libgs-common                       # Ghostscript's default_cmyk.icc, the default output profile
    ghostscript                        # the print tests read ink coverage with Ghostscript
    qpdf poppler-utils librsvg2-bin    # the export tests read our PDFs and SVGs with outside tools
    clang libclang-rt-14-dev           # the fuzz targets: clang with libFuzzer and its sanitizers
    qttools5-dev qttools5-dev-tools    # lupdate and lrelease for the translations
    qttranslations5-l10n               # Qt's own dialogs in German and French
    desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils libglib2.0-bin man-db
    dpkg-dev file                      # the Debian package: dpkg-shlibdeps, and file to find binaries
    lintian                            # the package test checks the package as Debian would
    bash-completion                    # the test of plexafold-cli's completion runs it with its helpers
    libglib2.0-dev                     # GBookmarkFile: the desktop's recent documents
    clang-format                       # tools/check-format.sh
    xvfb openbox x11-utils             # keys, focus and repaint on an X server with a window manager (tests/xcb)
    libkf5sonnet-dev                   # spell checking of texts being typed in
    sonnet-plugins hunspell-en-us      # its Hunspell back end and the English dictionary
)

# shellcheck source=tools/packages.sh
source "$top/tools/packages.sh"

configure_and_build() {
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLEXAFOLD_WERROR=ON
    cmake --build "$build" -j "$jobs"
}

run_tests() {
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j "$jobs"
}

# The whole suite again with memory and undefined-behaviour checks; a finding fails its test.
sanitizer_tests() {
    cmake -S "$top" -B "$sanitize_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DPLEXAFOLD_SANITIZE=ON -DPLEXAFOLD_BUILD_BENCHMARKS=OFF -DPLEXAFOLD_WERROR=ON
    cmake --build "$sanitize_build" -j "$jobs"
    run_tests "$sanitize_build"
}

# Each fuzz target for a short while from seeds the program's own writers make, plus whatever
# corpus earlier runs in this build folder found. A finding stops the test command; the input is
# kept in $fuzz_build/findings and belongs in tests/ once it is mended.
fuzz_tests() {
    CC=clang CXX=clang++ cmake -S "$top" -B "$fuzz_build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLEXAFOLD_SANITIZE=ON -DPLEXAFOLD_BUILD_FUZZERS=ON \
        -DPLEXAFOLD_BUILD_TESTS=OFF -DPLEXAFOLD_BUILD_BENCHMARKS=OFF -DPLEXAFOLD_WERROR=ON
    cmake --build "$fuzz_build" -j "$jobs" --target fuzz_project fuzz_catalogue fuzz_picture fuzz_paste fuzz_svgpicture fuzz_seeds
    rm -rf "$fuzz_build/seeds"
    QT_QPA_PLATFORM=offscreen "$fuzz_build/fuzz/fuzz_seeds" "$fuzz_build/seeds"
    mkdir -p "$fuzz_build/findings"
    local target log dict targets=(project catalogue picture paste svgpicture)
    for target in "${targets[@]}"; do
        mkdir -p "$fuzz_build/corpus/$target"
        log="$fuzz_build/fuzz_$target.log"
        dict=()
        [ "$target" = picture ] || dict=(-dict="$top/fuzz/project.dict")
        # A document may hold 2^30 picture pixels (4 GiB); one allocation above 1 GiB is a finding,
        # as no picture may take more than 512 MiB. Slow inputs get a minute before they count as
        # a hang: decoding a picture at the bound takes seconds with the sanitizers.
        if ! "$fuzz_build/fuzz/fuzz_$target" -max_total_time="$fuzz_seconds" -timeout=60 \
            -rss_limit_mb=6144 -malloc_limit_mb=1024 "${dict[@]}" \
            -artifact_prefix="$fuzz_build/findings/$target-" \
            "$fuzz_build/corpus/$target" "$fuzz_build/seeds/$target" >"$log" 2>&1; then
            tail -n 60 "$log"
            echo "fuzz_$target: finding kept in $fuzz_build/findings (log: $log)" >&2
            return 1
        fi
        echo "fuzz_$target: $(grep -E '^Done' "$log") without a finding"
    done
    echo "fuzz targets: ${#targets[@]} passed, 0 failed"
}

case "${1:-}" in
run)
    install_missing
    configure_and_build
    exec "$build/src/app/plexafold" "${@:2}"
    ;;
test)
    install_missing
    "$top/tools/check-format.sh"
    configure_and_build
    run_tests "$build"
    sanitizer_tests
    fuzz_tests
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
