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
    # Its goal is absolute (at most 50 ms, the longest_ms counter); the ratio shows what it saves.
    ("autosave, window's pause", "autosave_guiPause", "save_plexafold", None,
     "a save, which pauses the window for all of its work"),
    ("open", "open_plexafold", "open_sequentialDecodeFloor", 0.8,
     "inflate + Base64 + PNG decoding, one after the other"),
    ("drag step", "drag_plexafoldStep", "drag_fullSmoothRescale", 0.1,
     "smooth rescale of the 24-megapixel original"),
    ("crop drag step", "drag_plexafoldCropStep", "drag_fullSmoothRescale", 0.1,
     "smooth rescale of the 24-megapixel original"),
    ("add photo", "addphoto_plexafold", "addphoto_decodeFloor", 1.2,
     "decoding the 20-megapixel JPEG"),
    ("add photo, one core busy", "addphoto_plexafoldBusyCore", "addphoto_decodeFloorBusyCore", 1.2,
     "decoding the JPEG, another process spinning on one core"),
    ("paint at 0.25", "paint_plexafold", "paint_withoutPictures", 3.0,
     "the same view with the pictures hidden"),
    ("template gallery", "gallery_plexafold", "gallery_readTemplatesFloor", 2.0,
     "reading the same templates into scenes"),
    ("open 2,000 items in the window", "manyitems_plexafold", "manyitems_cliInfo", 8.0,
     "plexafold-cli info of the same project, in process"),
    ("open 4,000 shapes in the window", "manyitems_plexafoldShapes", "manyitems_cliInfoShapes", 8.0,
     "plexafold-cli info of the same project, in process"),
    ("open 4,000 pictures in the window", "manyitems_plexafoldPictures",
     "manyitems_cliInfoPictures", 8.0, "plexafold-cli info of the same project, in process"),
    # Twice the items of the texts' project: linear reading gives about 2 and more for the
    # handles; it was 32 while every item placed walked all the handles before it.
    ("read 4,000 shapes against 2,000 texts", "manyitems_cliInfoShapes", "manyitems_cliInfo", 6.0,
     "plexafold-cli info of the 2,000 texts, in process"),
    ("export PNG, whole process", "export_plexafoldPng", ("export_inkscapePng", "export_rsvgPng"),
     0.5, "faster of inkscape and rsvg-convert on our SVG of the face"),
    ("export PDF, whole process", "export_plexafoldPdf", ("export_inkscapePdf", "export_rsvgPdf"),
     0.5, "faster of inkscape and rsvg-convert on our SVG of the face"),
    ("print PDF/X-4, whole process", "export_plexafoldPrintPdfX", "export_scribusPdfX4", None,
     "Scribus writing PDF/X-4 of the same two faces (their SVGs placed by a script)"),
    ("print PDF/X-4 against the sRGB print file", "export_plexafoldPrintPdfX",
     "export_plexafoldPrintRgb", None, "the same export without PDF/X (--rgb), as before"),
    ("export PNG, in process", "export_inProcessPng", "export_qimageSaveFloor", 1.3,
     "QImage::save of the same page image"),
    # Its goal is absolute (at most 100 ms, the longest_ms counter); the ratio is what the steps
    # cost in all.
    ("A0 PNG export, window's pause", "longexport_guiPause", "longexport_onePass", None,
     "the one-pass export, which pauses the window for all of it"),
    ("start-up", "startup_plexafold", "startup_bareWindow", 1.5,
     "a bare Qt Widgets window, launch to mapped window on Xvfb"),
    ("start-up, bare window without OpenGL", "startup_bareWindowNoGl", "startup_bareWindow", None,
     "the bare window with Qt's defaults"),
    ("start-up against the bare window without OpenGL", "startup_plexafold",
     "startup_bareWindowNoGl", None, "the bare window, without Qt's OpenGL integration as well"),
    ("start-up, Scribus", "startup_scribus", "startup_bareWindow", None,
     "the bare window, timed the same way"),
    ("start-up, Inkscape", "startup_inkscape", "startup_bareWindow", None,
     "the bare window, timed the same way"),
]
# label, editor's benchmark, reference benchmark, counter, goal (ratio at most)
SIZES = [
    ("save file size", "save_plexafold", "save_zlib9TextFloor", "bytes", 1.02),
    ("export PNG file size", "export_inProcessPng", "export_qimageSaveFloor", "bytes", 1.25),
    ("peak memory, brochure open", "memory_plexafold", "memory_floor", "peak_bytes", 1.5),
    ("peak memory, 200 undoable steps", "memory_plexafoldSteps", "memory_plexafold", "peak_bytes",
     1.05),
    ("peak memory, floor without OpenGL", "memory_plexafold", "memory_floorNoGl", "peak_bytes",
     None),
    ("peak memory, Inkscape exporting", "memory_inkscapeExport", "memory_floor", "peak_bytes",
     None),
    ("peak memory, rsvg-convert exporting", "memory_rsvgExport", "memory_floor", "peak_bytes",
     None),
]


def load(paths):
    runs = {}
    for path in paths:
        with open(path) as f:
            try:
                results = json.load(f)
            except json.JSONDecodeError:
                continue  # a program whose filter matched nothing leaves an empty file
            for run in results.get("benchmarks", []):
                if run.get("run_type") != "iteration" or run.get("error_occurred"):
                    continue
                # "name/min_time:1.000" and the like: the benchmark's own name is the first part.
                runs.setdefault(run["run_name"].split("/")[0], []).append(run)
    for name in runs:
        runs[name].sort(key=lambda r: r.get("repetition_index", 0))
    return runs


def goal_text(goal, ratio=None):
    """Rows without a goal are there for information, such as a peer against the floor."""
    if goal is None:
        return "(information)"
    if ratio is None:
        return f"<= {goal}"
    return f"<= {goal} " + ("met" if ratio <= goal else "NOT met")


def main():
    runs = load(sys.argv[1:])
    rows = []
    for label, ours, ref, goal, what in FIGURES:
        # A reference given as several benchmarks is the fastest of them in each repetition.
        refs = ref if isinstance(ref, tuple) else (ref,)
        if ours not in runs or any(r not in runs for r in refs):
            rows.append((label, "not measured", "", "", goal_text(goal), what))
            continue
        pairs = list(zip(runs[ours], *(runs[r] for r in refs)))
        pairs = [(p[0], min(p[1:], key=lambda b: b["real_time"])) for p in pairs]
        ratios = [a["real_time"] / b["real_time"] for a, b in pairs]
        median = statistics.median(ratios)
        spread = f"{min(ratios):.3f}-{max(ratios):.3f} (n={len(ratios)})"
        ref_ms = statistics.median(b["real_time"] for _, b in pairs)
        unit = pairs[0][1].get("time_unit", "")
        rows.append((label, f"{median:.3f}", spread, (f"{ref_ms:.0f} {unit}" if ref_ms >= 10 else f"{ref_ms:.2f} {unit}"),
                     goal_text(goal, median), what))
    for label, ours, ref, counter, goal in SIZES:
        if ours not in runs or ref not in runs:
            continue
        ratios = [a[counter] / b[counter] for a, b in zip(runs[ours], runs[ref])]
        ratio = statistics.median(ratios)
        spread = (f"{min(ratios):.3f}-{max(ratios):.3f} (n={len(ratios)})"
                  if len(set(ratios)) > 1 else "")
        reference = statistics.median(b[counter] for b in runs[ref])
        rows.append((label, f"{ratio:.4f}", spread, f"{reference / 2**20:.1f} MiB",
                     goal_text(goal, ratio), f"{counter} of the same reference"))
    header = ("figure", "ratio", "spread of ratios", "reference", "goal", "reference is")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    for row in [header] + rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(row, widths)).rstrip())


if __name__ == "__main__":
    main()
