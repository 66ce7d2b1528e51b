#!/usr/bin/env python3
"""Prints the table of ratios from Google Benchmark JSON results (bench/run_all.sh runs it).

Each figure pairs the editor's benchmark with its floor or peer from the same run. The ratio of
every repetition is taken against the same repetition of the reference, so that slow spells of a
shared machine hit both sides; the table shows the median of those ratios and their spread.
"""
import json
import statistics
import sys

# label, editor's benchmark, reference benchmark, goal (ratio at most), what the reference is
FIGURES = [
    ("save", "save_plexafold", "save_zlib9TextFloor", 0.25,
     "zlib level 9 of the project's text alone"),
    ("open", "open_plexafold", "open_sequentialDecodeFloor", 0.8,
     "inflate + Base64 + PNG decoding, one after the other"),
    ("drag step", "drag_plexafoldStep", "drag_fullSmoothRescale", 0.1,
     "smooth rescale of the 24-megapixel original"),
    ("add photo", "addphoto_plexafold", "addphoto_decodeFloor", 1.2,
     "decoding the 20-megapixel JPEG"),
    ("paint at 0.25", "paint_plexafold", "paint_withoutPictures", 3.0,
     "the same view with the pictures hidden"),
]
# label, editor's benchmark, reference benchmark, counter, goal (ratio at most)
SIZES = [
    ("save file size", "save_plexafold", "save_zlib9TextFloor", "bytes", 1.02),
]


def load(paths):
    runs = {}
    for path in paths:
        with open(path) as f:
            for run in json.load(f).get("benchmarks", []):
                if run.get("run_type") != "iteration" or run.get("error_occurred"):
                    continue
                # "name/min_time:1.000" and the like: the benchmark's own name is the first part.
                runs.setdefault(run["run_name"].split("/")[0], []).append(run)
    for name in runs:
        runs[name].sort(key=lambda r: r.get("repetition_index", 0))
    return runs


def main():
    runs = load(sys.argv[1:])
    rows = []
    for label, ours, ref, goal, what in FIGURES:
        if ours not in runs or ref not in runs:
            rows.append((label, "not measured", "", "", f"<= {goal}", what))
            continue
        pairs = list(zip(runs[ours], runs[ref]))
        ratios = [a["real_time"] / b["real_time"] for a, b in pairs]
        median = statistics.median(ratios)
        spread = f"{min(ratios):.3f}-{max(ratios):.3f} (n={len(ratios)})"
        ref_ms = statistics.median(b["real_time"] for _, b in pairs)
        unit = pairs[0][1].get("time_unit", "")
        verdict = "met" if median <= goal else "NOT met"
        rows.append((label, f"{median:.3f}", spread, f"{ref_ms:.0f} {unit}",
                     f"<= {goal} {verdict}", what))
    for label, ours, ref, counter, goal in SIZES:
        if ours not in runs or ref not in runs:
            continue
        ratio = runs[ours][0][counter] / runs[ref][0][counter]
        verdict = "met" if ratio <= goal else "NOT met"
        rows.append((label, f"{ratio:.4f}", "", f"{runs[ref][0][counter] / 2**20:.1f} MiB",
                     f"<= {goal} {verdict}", f"{counter} of the same reference"))
    header = ("figure", "ratio", "spread of ratios", "reference", "goal", "reference is")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    for row in [header] + rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(row, widths)).rstrip())


if __name__ == "__main__":
    main()
