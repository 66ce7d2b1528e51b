#!/usr/bin/env python3
"""A PDF/X-4 checklist read through qpdf's JSON, as a print shop's preflight reads a file.

Usage: pdfx_checklist.py FILE.pdf
Prints one line per failed point and exits 1, or prints "PDF/X-4 checklist passed" and exits 0.
"""
import base64
import json
import re
import subprocess
import sys


def load(path):
    out = subprocess.run(
        ["qpdf", "--json=2", "--json-key=qpdf", "--json-stream-data=inline",
         "--decode-level=generalized", path],
        check=True, capture_output=True).stdout
    objects = json.loads(out)["qpdf"][1]
    return objects


def main(path):
    objects = load(path)
    failures = []

    def obj(ref):
        entry = objects.get("obj:" + ref) if isinstance(ref, str) else None
        if entry is None:
            return ref
        return entry.get("value", entry.get("stream"))

    def value(item):
        """A direct value, following one reference."""
        if isinstance(item, str) and re.fullmatch(r"\d+ \d+ R", item):
            resolved = obj(item)
            if isinstance(resolved, dict) and "dict" in resolved:
                return resolved["dict"]
            return resolved
        return item

    def stream_data(ref):
        entry = objects.get("obj:" + ref, {}).get("stream", {})
        return base64.b64decode(entry.get("data", ""))

    trailer = objects["trailer"]["value"]
    root = value(trailer["/Root"])
    info = value(trailer.get("/Info", {})) or {}

    with open(path, "rb") as f:
        header = f.read(8).decode("latin-1")
    if header[5:8] < "1.6":
        failures.append("PDF version %s, PDF/X-4 needs 1.6" % header[5:8])

    # The output intent: GTS_PDFX with an embedded printer-class CMYK profile.
    intents = value(root.get("/OutputIntents", [])) or []
    pdfx = [value(i) for i in intents if value(value(i).get("/S")) == "/GTS_PDFX"]
    if len(pdfx) != 1:
        failures.append("no single GTS_PDFX output intent")
    else:
        profile_ref = pdfx[0].get("/DestOutputProfile")
        profile = stream_data(profile_ref) if isinstance(profile_ref, str) else b""
        if profile[12:16] != b"prtr" or profile[16:20] != b"CMYK":
            failures.append("output profile is not printer-class CMYK: %r" % profile[12:20])
        if "/OutputConditionIdentifier" not in pdfx[0]:
            failures.append("output intent without OutputConditionIdentifier")
    if any(value(value(i).get("/S")) == "/GTS_PDFA1" for i in intents):
        failures.append("a GTS_PDFA1 intent beside the PDF/X one")

    # XMP identification and the information dictionary.
    metadata = root.get("/Metadata")
    xmp = stream_data(metadata).decode("utf-8", "replace") if isinstance(metadata, str) else ""
    if not re.search(r"<pdfxid:GTS_PDFXVersion>PDF/X-4</pdfxid:GTS_PDFXVersion>", xmp):
        failures.append("XMP has no pdfxid:GTS_PDFXVersion PDF/X-4")
    if not re.search(r"<pdf:Trapped>(True|False)</pdf:Trapped>", xmp):
        failures.append("XMP has no pdf:Trapped")
    for key in ("xmpMM:DocumentID", "xmpMM:VersionID", "xmpMM:RenditionClass", "xmp:ModifyDate",
                "xmp:CreateDate"):
        if "<%s>" % key not in xmp:
            failures.append("XMP has no %s" % key)
    if value(info.get("/Trapped")) not in ("/True", "/False"):
        failures.append("Info has no Trapped True or False")
    for key in ("/ModDate", "/CreationDate", "/Title"):
        if key not in info:
            failures.append("Info has no %s" % key[1:])

    # Every page: boxes nested, the media box at the origin, DefaultRGB where RGB may paint.
    pages = []

    def collect(node):
        node = value(node)
        if value(node.get("/Type")) == "/Pages":
            for kid in value(node["/Kids"]):
                collect(kid)
        else:
            pages.append(node)

    collect(root["/Pages"])
    for number, page in enumerate(pages, 1):
        media = [float(v) for v in value(page.get("/MediaBox", [0, 0, 0, 0]))]
        if media[0] != 0 or media[1] != 0:
            failures.append("page %d: media box not at the origin" % number)
        for box in ("/TrimBox", "/BleedBox"):
            if box not in page:
                failures.append("page %d: no %s" % (number, box[1:]))
                continue
            rect = [float(v) for v in value(page[box])]
            if rect[0] < media[0] - 1e-3 or rect[1] < media[1] - 1e-3 \
                    or rect[2] > media[2] + 1e-3 or rect[3] > media[3] + 1e-3:
                failures.append("page %d: %s outside the media box" % (number, box[1:]))
        resources = value(page.get("/Resources", {})) or {}
        spaces = value(resources.get("/ColorSpace", {})) or {}
        default = value(spaces.get("/DefaultRGB"))
        if not (isinstance(default, list) and value(default[0]) == "/ICCBased"):
            failures.append("page %d: no ICC-based DefaultRGB" % number)

    # DeviceRGB only where the DefaultRGB tags it: a picture's own colour space.
    def walk(item, key, owner, where):
        if isinstance(item, dict):
            for k, v in item.items():
                walk(v, k, item, where)
        elif isinstance(item, list):
            for v in item:
                walk(v, None, None, where)
        elif item == "/DeviceRGB":
            if not (key == "/ColorSpace" and owner is not None
                    and owner.get("/Subtype") == "/Image"):
                failures.append("%s: DeviceRGB untagged (%s)" % (where, key))

    for name, entry in objects.items():
        if not name.startswith("obj:"):
            continue
        body = entry.get("value", entry.get("stream", {}).get("dict"))
        walk(body, None, None, name[4:])

    # Fonts embedded, subsets tagged.
    for name, entry in objects.items():
        body = entry.get("value") if name.startswith("obj:") else None
        if not isinstance(body, dict) or body.get("/Type") != "/Font":
            continue
        if body.get("/Subtype") == "/Type3":
            continue
        base = str(body.get("/BaseFont", ""))
        if not re.fullmatch(r"/[A-Z]{6}\+.+", base):
            failures.append("%s: font %s without a subset tag" % (name[4:], base))
        font = body
        if body.get("/Subtype") == "/Type0":
            font = value(value(body["/DescendantFonts"])[0])
        descriptor = value(font.get("/FontDescriptor", {})) or {}
        if not any(k in descriptor for k in ("/FontFile", "/FontFile2", "/FontFile3")):
            failures.append("%s: font %s not embedded" % (name[4:], base))

    for failure in failures:
        print(failure)
    if failures:
        return 1
    print("PDF/X-4 checklist passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
