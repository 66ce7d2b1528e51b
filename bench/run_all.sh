#!/usr/bin/env bash
# Runs every benchmark of the editor against its floor or peer and prints the table of ratios.
#   bench/run_all.sh [-r REPETITIONS] [-f FILTER] [-c CPUS]
# -c runs every figure pinned to the listed processors (taskset's list, e.g. 0,1), as on a machine
# with that many cores; the programs a figure spawns inherit the pinning.
# Installs what the benchmarks need from Debian's packages (the reference brochure's photographs,
# Google Benchmark, and the peers timed from outside), builds Release in build-bench/ (or
# $PLEXAFOLD_BENCH_BUILD_DIR) and keeps the raw results in its bench-results/ folder.
# Every ratio is measured side by side in one run, repetitions interleaved at random, because the
# machines are shared and absolute times mean little. Not part of the tests.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PLEXAFOLD_BENCH_BUILD_DIR:-$top/build-bench}"
results="$build/bench-results"
repetitions=5
filter=-Part_ # the parts of a figure, which tell where its time goes, run on request
pinned=() # the whole machine unless -c is given
while getopts "r:f:c:" option; do
    case "$option" in
    r) repetitions="$OPTARG" ;;
    f) filter="$OPTARG" ;;
    c) pinned=(taskset -c "$OPTARG") ;;
    *) sed -n 2,10p "$0" >&2; exit 2 ;;
    esac
done

packages=(
    build-essential cmake ninja-build pkg-config qtbase5-dev qtbase5-dev-tools libqt5svg5-dev
    qt5-image-formats-plugins fonts-crosextra-carlito zlib1g-dev libisal-dev libbenchmark-dev python3
    libkf5sonnet-dev sonnet-plugins hunspell-en-us # spelling, which the window starts with
    lomiri-wallpapers-20.04 lomiri-wallpapers-16.04 # the reference brochure's photographs
    inkscape scribus librsvg2-bin xvfb libxcb1-dev # peers, and the display they start on
)

# shellcheck source=tools/packages.sh
source "$top/tools/packages.sh"

# In-process benchmarks, each pairing the editor's figure with its floor (see bench/README.md).
programs=(bench_save bench_autosave bench_open bench_drag bench_addphoto bench_paint bench_gallery bench_manyitems bench_export bench_longexport bench_startup bench_memory)

install_missing
# Other developers compile on the same cores: build gently, and only what is measured.
nice cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    >/dev/null
nice cmake --build "$build" -j 2 --target "${programs[@]}"

mkdir -p "$results"
export PLEXAFOLD_BENCH_DATA="$build/bench-data"
for program in "${programs[@]}"; do
    echo "== $program"
    "${pinned[@]}" "$build/bench/$program" --benchmark_filter="$filter" \
        --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=false --benchmark_display_aggregates_only=true \
        --benchmark_out="$results/$program.json" --benchmark_out_format=json
done
[ ${#pinned[@]} -eq 0 ] || echo "pinned to processors ${pinned[2]}"
echo "load average during the run: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 "$top/bench/ratios.py" "$results"/*.json
