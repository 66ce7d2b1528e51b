#!/usr/bin/env python3
"""Regenerates the pictures in resources/images.

Our own pictures are drawn here as small SVG documents, one per pixel size so
that outlines fall on whole pixels, and rasterised with rsvg-convert.  The
generic command icons are taken from the Oxygen icon theme (Debian package
oxygen-icon-theme, LGPL-3+); see images/LICENSES.md.

ICO files are written by this script, as Windows icons are made: entries up to
48 px (every entry of the program icon) as uncompressed 32-bit bitmaps, which
Qt reads quickly, larger ones as 32-bit RGBA PNG (the "Vista" form); see
BITMAP_MOST.

Needs: python3, rsvg-convert (librsvg2-bin), ImageMagick's convert and the
oxygen-icon-theme package.  Run from anywhere:  python3 resources/tools/make_images.py
(--desktop-only redraws only the installed icons in resources/desktop/icons, which need
rsvg-convert alone).
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "images"))
OXYGEN = "/usr/share/icons/oxygen/base"

# Palette shared by all of our own pictures: the blues of the window's style
# sheet, a neutral paper and a warm accent for suns and highlights.
INK = "#1E395B"
BLUE = "#1979CA"
BLUE_LIGHT = "#4FA3E8"
BLUE_DARK = "#0F4C81"
PALE = "#DBE8F3"
PAPER_EDGE = "#5A6B7D"
LINE = "#AEBBC8"
FOLD = "#7F93A8"
SUN = "#F6B73C"
HILL = "#5DAA4C"
HILL_DARK = "#3F8A34"
SKY_TOP = "#5FB4F0"
SKY_BOTTOM = "#BFE3FA"

TMP = tempfile.mkdtemp(prefix="plexafold-images-")
_serial = 0


# ---------------------------------------------------------------- helpers

def svg_doc(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>')


def rasterise(svg, w, h, name):
    src = os.path.join(TMP, name + ".svg")
    dst = os.path.join(TMP, name + ".png")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", dst, src], check=True)
    return normalise_png(dst)


def normalise_png(path, extra=()):
    """Re-encodes as 8-bit RGBA without metadata, so reruns give identical bytes."""
    global _serial
    _serial += 1
    dst = os.path.join(TMP, f"n{_serial}.png")
    subprocess.run(["convert", path, *extra, "-strip", "-define", "png:exclude-chunks=date,time",
                    "-define", "png:compression-level=9", "PNG32:" + dst], check=True)
    with open(dst, "rb") as f:
        return f.read()


def png_size(data):
    return struct.unpack(">II", data[16:24])


# Entries up to this size are stored as uncompressed 32-bit bitmaps, larger ones as PNG, as
# Windows icons are made. Qt reads a PNG entry through a reader of its own, which costs some 300,000
# instructions even for 16 x 16 pixels; the window reads some 200 entries while it starts
# (bench_startup), and a bitmap entry is read in a tenth of that.
BITMAP_MOST = 48


def bitmap_entry(data):
    """The PNG's pixels as an ICO bitmap: a BITMAPINFOHEADER of twice the height, the BGRA rows
    from the bottom up, and an all-clear AND mask (the alpha channel says what shows)."""
    w, h = png_size(data)
    rgba = subprocess.run(["convert", "png:-", "-depth", "8", "RGBA:-"], input=data,
                          stdout=subprocess.PIPE, check=True).stdout
    assert len(rgba) == w * h * 4
    rows = []
    for y in range(h - 1, -1, -1):
        row = bytearray(rgba[y * w * 4:(y + 1) * w * 4])
        row[0::4], row[2::4] = row[2::4], row[0::4]
        rows.append(bytes(row))
    mask_row = ((w + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, w * h * 4, 0, 0, 0, 0)
    return header + b"".join(rows) + bytes(mask_row * h)


def write_ico(name, pngs, first=None, bitmap_most=BITMAP_MOST):
    """pngs: PNG byte strings, one per size; written smallest first.

    A QPixmap made from an ICO file holds only its first entry, so a picture
    that is shown that way puts the size it is shown at (`first`) in front.
    """
    pngs = sorted(pngs, key=lambda d: (png_size(d)[0] != first, png_size(d)[0]))
    header = struct.pack("<HHH", 0, 1, len(pngs))
    entries = b""
    datas = []
    offset = 6 + 16 * len(pngs)
    for data in pngs:
        w, h = png_size(data)
        stored = bitmap_entry(data) if w <= bitmap_most else data
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(stored), offset)
        offset += len(stored)
        datas.append(stored)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(header + entries + b"".join(datas))


def write_button_ico(name, pngs, first=None):
    """A command icon as two files: NAME.ico with the sizes drawn on an ordinary screen, and
    NAME@2x.ico with the larger ones, which QIcon adds by itself only on a screen of device pixel
    ratio 2 (Qt looks for an "@2x" file beside every icon file it is given)."""
    write_ico(name, [d for d in pngs if png_size(d)[0] <= 32], first)
    base, ext = os.path.splitext(name)
    write_ico(f"{base}@2x{ext}", [d for d in pngs if png_size(d)[0] > 32])


def write_png(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


class Grid:
    """Maps a design drawn on a 32 x 32 grid onto an s x s pixel canvas.

    Filled shapes snap their edges to whole pixels; a stroked outline of
    width sw is placed on half pixels so that it stays sharp.
    """

    def __init__(self, s):
        self.s = s
        self.u = s / 32.0
        # outline width in pixels; large renderings keep a finer line
        self.sw = max(1, round(self.u if s <= 64 else s / 48.0))

    def p(self, v):                               # a free coordinate
        return round(v * self.u * 4) / 4

    def e(self, v):                               # a pixel edge
        return round(v * self.u)

    def box(self, x0, y0, x1, y1):
        """Rect snapped to pixel edges, returned as (x, y, w, h) inset for a centred stroke."""
        a, b, c, d = self.e(x0), self.e(y0), self.e(x1), self.e(y1)
        h = self.sw / 2
        return a + h, b + h, c - a - self.sw, d - b - self.sw

    def rect(self, x0, y0, x1, y1, fill, stroke=None, rx=0, extra=""):
        if stroke:
            x, y, w, h = self.box(x0, y0, x1, y1)
            return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
                    f'stroke="{stroke}" stroke-width="{self.sw}" {extra}/>')
        a, b, c, d = self.e(x0), self.e(y0), self.e(x1), self.e(y1)
        return f'<rect x="{a}" y="{b}" width="{c - a}" height="{d - b}" rx="{rx}" fill="{fill}" {extra}/>'

    def poly(self, pts, fill, stroke=None, width=None, extra=""):
        d = " ".join(f"{self.p(x)},{self.p(y)}" for x, y in pts)
        s = f'stroke="{stroke}" stroke-width="{width or self.sw}" stroke-linejoin="round"' if stroke else ""
        return f'<polygon points="{d}" fill="{fill}" {s} {extra}/>'

    def hline(self, x0, x1, y, color, width=None):
        """A horizontal line of whole-pixel thickness, starting at pixel row e(y)."""
        t = width or self.sw
        yy = self.e(y) + t / 2
        return (f'<line x1="{self.e(x0)}" y1="{yy}" x2="{self.e(x1)}" y2="{yy}" '
                f'stroke="{color}" stroke-width="{t}"/>')

    def vline(self, x, y0, y1, color, width=None, dash=None):
        t = width or self.sw
        xx = self.e(x) + t / 2
        ds = f'stroke-dasharray="{dash}"' if dash else ""
        return (f'<line x1="{xx}" y1="{self.e(y0)}" x2="{xx}" y2="{self.e(y1)}" '
                f'stroke="{color}" stroke-width="{t}" {ds}/>')


def lin(id_, c0, c1, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c0}"/><stop offset="1" stop-color="{c1}"/></linearGradient>')


# ---------------------------------------------------------- brochure motif

def trifold(g, x0, y0, x1, y1, amp):
    """An opened tri-fold standing in a zig-zag, seen from the front.

    The outer panels face the viewer lit, the middle one turns away and is
    the inside spread with a heading and lines of text.
    """
    w = (x1 - x0) / 3.0
    xs = [x0, x0 + w, x0 + 2 * w, x1]
    top = [y0 + amp, y0, y0 + amp, y0]
    bot = [y1, y1 - amp, y1, y1 - amp]
    body = ""
    fills = ["url(#pl)", "url(#pm)", "url(#pr)"]
    for i in range(3):
        pts = [(xs[i], top[i]), (xs[i + 1], top[i + 1]), (xs[i + 1], bot[i + 1]), (xs[i], bot[i])]
        body += g.poly(pts, fills[i])
    # contents: a heading bar and text lines on each panel, following its slant
    for i in range(3):
        xa, xb = xs[i] + w * 0.2, xs[i + 1] - w * 0.2
        slope = (top[i + 1] - top[i]) / w

        def yat(x, base):
            return base + slope * (x - xs[i])
        rows = [(0.16, 0.30, BLUE if i != 1 else "#FFFFFF")]
        n = 4 if g.s >= 48 else 3 if g.s >= 24 else 2
        for k in range(n):
            rows.append((0.40 + k * 0.13, 0.46 + k * 0.13, LINE if i != 1 else "#CFE3F5"))
        h = (y1 - y0) - amp
        for ya, yb, col in rows:
            if g.s < 24 and col in (LINE, "#CFE3F5"):
                continue
            base_a = top[i] + h * ya
            base_b = top[i] + h * yb
            pts = [(xa, yat(xa, base_a)), (xb, yat(xb, base_a)), (xb, yat(xb, base_b)), (xa, yat(xa, base_b))]
            body += g.poly(pts, col)
    outline = ([(xs[k], top[k]) for k in range(4)] + [(xs[k], bot[k]) for k in range(3, -1, -1)])
    body += g.poly(outline, "none", BLUE_DARK)
    for k in (1, 2):
        body += (f'<line x1="{g.p(xs[k])}" y1="{g.p(top[k])}" x2="{g.p(xs[k])}" y2="{g.p(bot[k])}" '
                 f'stroke="{BLUE_DARK}" stroke-width="{g.sw}" stroke-opacity="0.55"/>')
    defs = (lin("pl", "#FFFFFF", "#E3EDF6") + lin("pm", BLUE_LIGHT, BLUE) + lin("pr", "#F4F8FC", "#D5E3F0"))
    return body, defs


def main_icon(s):
    g = Grid(s)
    if s < 48:
        body, defs = trifold(g, 2, 4, 30, 28, 4)
        return svg_doc(s, s, body, defs)
    # Large enough for a soft shadow: the brochure stands on the surface.
    body, defs = trifold(g, 2, 3, 30, 27, 4)
    u = g.u
    defs += f'<filter id="blur" x="-20%" y="-200%" width="140%" height="500%"><feGaussianBlur stdDeviation="{0.7 * u}"/></filter>'
    shadow = (f'<ellipse cx="{16 * u}" cy="{28 * u}" rx="{13 * u}" ry="{1.6 * u}" fill="#0F2A44" '
              f'opacity="0.35" filter="url(#blur)"/>')
    return svg_doc(s, s, shadow + body, defs)


# ---------------------------------------------------------- new brochure

def sheet_picture(s, ratio, landscape):
    """A blank sheet of the given proportions with its two fold guides."""
    g = Grid(s)
    big = s >= 48
    if landscape:
        w, h = s - 2 * g.e(1), round((s - 2 * g.e(1)) / ratio)
    else:
        h, w = s - 2 * g.e(1), round((s - 2 * g.e(1)) / ratio)
    x0, y0 = (s - w) // 2, (s - h) // 2
    sw = g.sw
    hsw = sw / 2
    body = (f'<rect x="{x0 + sw}" y="{y0 + sw}" width="{w}" height="{h}" fill="#000000" opacity="0.18"/>'
            f'<rect x="{x0 + hsw}" y="{y0 + hsw}" width="{w - sw}" height="{h - sw}" fill="url(#paper)" '
            f'stroke="{PAPER_EDGE}" stroke-width="{sw}"/>')
    inner = (x0 + sw, y0 + sw, x0 + w - sw, y0 + h - sw)
    # three panels, each with a heading bar and a few lines of text
    if landscape:
        pw = (inner[2] - inner[0]) / 3
        panels = [(inner[0] + i * pw, inner[1], inner[0] + (i + 1) * pw, inner[3]) for i in range(3)]
    else:
        ph = (inner[3] - inner[1]) / 3
        panels = [(inner[0], inner[1] + i * ph, inner[2], inner[1] + (i + 1) * ph) for i in range(3)]
    for i, (a, b, c, d) in enumerate(panels):
        pad_x = max(2, round((c - a) * 0.2))
        pad_y = max(2, round((d - b) * 0.16))
        xa, xb = round(a + pad_x), round(c - pad_x)
        ya = round(b + pad_y)
        bar = max(1, round(s / 32 * 2))
        body += f'<rect x="{xa}" y="{ya}" width="{xb - xa}" height="{bar}" fill="{BLUE}"/>'
        yy = ya + bar + max(1, round(s / 32 * 2))
        step = max(2, round(s / 32 * 2))
        lh = max(1, round(s / 32))
        while yy + lh <= round(d - pad_y) and (big or yy + lh <= d - 1):
            short = (yy // step) % 3 == 2
            xe = xb - (round((xb - xa) * 0.3) if short else 0)
            body += f'<rect x="{xa}" y="{yy}" width="{xe - xa}" height="{lh}" fill="{LINE}"/>'
            yy += step
    # fold guides, dashed like the editor's
    dash = f"{max(1, round(s / 32 * 2))},{max(1, round(s / 32))}"
    for i in (1, 2):
        if landscape:
            x = round(inner[0] + i * (inner[2] - inner[0]) / 3) - sw / 2
            x = int(x) + sw / 2
            body += (f'<line x1="{x}" y1="{inner[1]}" x2="{x}" y2="{inner[3]}" stroke="{FOLD}" '
                     f'stroke-width="{sw}" stroke-dasharray="{dash}"/>')
        else:
            y = int(round(inner[1] + i * (inner[3] - inner[1]) / 3) - sw / 2) + sw / 2
            body += (f'<line x1="{inner[0]}" y1="{y}" x2="{inner[2]}" y2="{y}" stroke="{FOLD}" '
                     f'stroke-width="{sw}" stroke-dasharray="{dash}"/>')
    defs = lin("paper", "#FFFFFF", "#EEF3F8")
    return svg_doc(s, s, body, defs)


# ---------------------------------------------------------- picture geometry

def landscape_picture(g, x0, y0, x1, y1):
    """A small photograph: sky, sun and two hills, clipped to its box."""
    a, b, c, d = g.e(x0), g.e(y0), g.e(x1), g.e(y1)
    w, h = c - a, d - b
    cid = f"clip{a}{b}{c}{d}"
    defs = (f'<clipPath id="{cid}"><rect x="{a}" y="{b}" width="{w}" height="{h}"/></clipPath>'
            + lin("sky", SKY_TOP, SKY_BOTTOM))
    body = f'<g clip-path="url(#{cid})"><rect x="{a}" y="{b}" width="{w}" height="{h}" fill="url(#sky)"/>'
    body += f'<circle cx="{a + w * 0.72}" cy="{b + h * 0.32}" r="{max(1.2, min(w, h) * 0.16)}" fill="{SUN}"/>'
    body += (f'<path d="M{a - 1},{d} L{a + w * 0.38},{b + h * 0.42} L{a + w * 0.75},{d} Z" fill="{HILL_DARK}"/>'
             f'<path d="M{a + w * 0.30},{d} L{a + w * 0.68},{b + h * 0.60} L{c + 1},{b + h * 0.85} L{c + 1},{d} Z" '
             f'fill="{HILL}"/>')
    body += "</g>"
    body += (f'<rect x="{a + g.sw / 2}" y="{b + g.sw / 2}" width="{w - g.sw}" height="{h - g.sw}" fill="none" '
             f'stroke="{INK}" stroke-opacity="0.55" stroke-width="{g.sw}"/>')
    return body, defs


def arrow(g, horizontal, centre, a, b):
    """A double-headed arrow along one axis, as (halo, body) SVG snippets.

    Built on whole pixels so that it stays sharp at 16 px: an even shaft on a
    pixel edge, heads with 45 degree flanks.  Callers draw every halo first so
    crossing arrows do not cut into each other.
    """
    u = g.u
    c = g.e(centre)
    th = max(1, round(0.8 * u))               # half the shaft
    hh = max(3, round(3.5 * u))               # head length and half width
    halo = max(1, round(1.3 * u))
    A, B = g.e(a), g.e(b)
    pts = [(A, c), (A + hh, c - hh), (A + hh, c - th), (B - hh, c - th), (B - hh, c - hh), (B, c),
           (B - hh, c + hh), (B - hh, c + th), (A + hh, c + th), (A + hh, c + hh)]
    if not horizontal:
        pts = [(y, x) for x, y in pts]
    d = " ".join(f"{x},{y}" for x, y in pts)
    return (f'<polygon points="{d}" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="{2 * halo}" '
            f'stroke-linejoin="round"/>',
            f'<polygon points="{d}" fill="{INK}"/>')


def page(g, x0, y0, x1, y1):
    return g.rect(x0, y0, x1, y1, "#FFFFFF", PAPER_EDGE)


def fit_width(s):
    g = Grid(s)
    body = page(g, 2, 5, 30, 27)
    pic, defs = landscape_picture(g, 2, 10, 30, 22)
    halo, arr = arrow(g, True, 16, 3, 29)
    return svg_doc(s, s, body + pic + halo + arr, defs)


def fit_height(s):
    g = Grid(s)
    body = page(g, 2, 5, 30, 27)
    pic, defs = landscape_picture(g, 10, 5, 22, 27)
    halo, arr = arrow(g, False, 16, 6, 26)
    return svg_doc(s, s, body + pic + halo + arr, defs)


def fill(s):
    """The picture covers the whole sheet: stretched both ways."""
    g = Grid(s)
    pic, defs = landscape_picture(g, 2, 5, 30, 27)
    h1, a1 = arrow(g, True, 16, 3, 29)
    h2, a2 = arrow(g, False, 16, 6, 26)
    return svg_doc(s, s, pic + h1 + h2 + a1 + a2, defs)


def duplicate(s):
    """An item and its copy, moved a step down and right, as duplicating places it."""
    g = Grid(s)
    back = g.rect(3, 3, 21, 21, PALE, PAPER_EDGE)
    front = g.rect(11, 11, 29, 29, "#FFFFFF", BLUE)
    lines = "".join(g.hline(14, 26, y, LINE) for y in (15, 19, 23))
    return svg_doc(s, s, back + front + lines)


def crop_brackets(g, x0, y0, x1, y1, reach, color):
    """The two interlocking right angles of a cropping tool around the box (x0, y0)-(x1, y1)."""
    t = max(2, round(2 * g.u))
    return (g.vline(x0, y0 - reach, y1, color, t) + g.hline(x0, x1 + reach, y1, color, t)
            + g.hline(x0 - reach, x1, y0, color, t) + g.vline(x1, y0, y1 + reach, color, t))


def crop(s):
    """A picture cut down to the part inside the cropping tool's angles."""
    g = Grid(s)
    pic, defs = landscape_picture(g, 8, 8, 25, 25)
    return svg_doc(s, s, pic + crop_brackets(g, 7, 7, 25, 25, 5, INK), defs)


def uncrop(s):
    """The whole picture again, the cropping tool's angles faint inside it."""
    g = Grid(s)
    pic, defs = landscape_picture(g, 2, 5, 30, 27)
    return svg_doc(s, s, pic + crop_brackets(g, 9, 10, 23, 22, 3, "#FFFFFF"), defs)


# ---------------------------------------------------------- inside / outside

def inside(s):
    """The opened sheet: the three inner panels side by side."""
    g = Grid(s)
    body = g.rect(1, 6, 31, 26, "url(#paper)", PAPER_EDGE)
    defs = lin("paper", "#FFFFFF", "#EAF1F8")
    for i in range(3):
        a = 1 + i * 10
        body += g.rect(a + 2.5, 9, a + 8.5, 11.5, BLUE)
        for k in range(3 if s >= 24 else 2):
            y = 14 + k * 3.5
            if s < 24:
                y = 14 + k * 5
            body += g.rect(a + 2.5, y, a + 8.5 - (2 if k == 2 else 0), y + 1.5, LINE)
    for x in (11, 21):
        body += g.vline(x, 6, 26, FOLD)
    return svg_doc(s, s, body, defs)


def outside(s):
    """The folded sheet: its cover, with the other panels' edges behind it."""
    g = Grid(s)
    body = g.rect(14, 4, 28, 28, "#E6EEF6", PAPER_EDGE)
    body += g.rect(11, 4, 25, 28, "#F4F8FB", PAPER_EDGE)
    body += g.rect(6, 4, 22, 28, "url(#cover)", BLUE_DARK)
    defs = lin("cover", BLUE_LIGHT, BLUE)
    body += g.rect(9, 8, 19, 10.5, "#FFFFFF")
    body += g.rect(9, 13, 16, 14.5, "#CFE3F5")
    pic, d2 = landscape_picture(g, 9, 17, 19, 25)
    return svg_doc(s, s, body + pic, defs + d2)


# ---------------------------------------------------------- ribbon arrows

def chevron(s, up):
    u = s / 16.0
    t = 2.0 * u
    y_hi, y_lo = 5.5 * u, 10.5 * u
    x0, xm, x1 = 3.5 * u, 8 * u, 12.5 * u
    if up:
        d = f"M{x0},{y_lo} L{xm},{y_hi + 0.5 * u} L{x1},{y_lo}"
    else:
        d = f"M{x0},{y_hi} L{xm},{y_lo - 0.5 * u} L{x1},{y_hi}"
    body = (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{t}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    return svg_doc(s, s, body)


# ---------------------------------------------------------- logo

def logo():
    w, h = 300, 72
    g = Grid(64)
    body, defs = trifold(g, 2, 4, 30, 28, 4)
    mark = f'<g transform="translate(4,4)">{body}</g>'
    text = (f'<text x="80" y="43" font-family="DejaVu Sans" font-weight="bold" font-size="34" '
            f'fill="{INK}" letter-spacing="0.5">Plexa<tspan fill="{BLUE}">fold</tspan></text>'
            f'<text x="82" y="62" font-family="DejaVu Sans" font-size="12.5" fill="#5C6F85" '
            f'letter-spacing="1.2">TRI-FOLD BROCHURES</text>')
    return svg_doc(w, h, mark + text, defs), w, h


# ---------------------------------------------------------- Oxygen icons

BORROWED = {
    "Actions-edit-delete.ico": "actions/edit-delete",
    "Actions-help-about.ico": "actions/help-about",
    "Actions-insert-image.ico": "actions/insert-image",
    "Actions-list-add-font.ico": "actions/list-add-font",
    "Apps-preferences-desktop-font.ico": "apps/preferences-desktop-font",
    "Actions-dialog-close.ico": "actions/dialog-close",
    "Actions-document-decrypt.ico": "actions/document-decrypt",
    "Actions-document-encrypt.ico": "actions/document-encrypt",
    "Actions-document-new.ico": "actions/document-new",
    "Actions-document-open.ico": "actions/document-open",
    "Actions-document-save-as.ico": "actions/document-save-as",
    "Actions-document-save.ico": "actions/document-save",
    "Actions-edit-redo.ico": "actions/edit-redo",
    "Actions-help-contents.ico": "actions/help-contents",
    "Actions-layer-visible-off.ico": "actions/layer-visible-off",
    "Actions-layer-visible-on.ico": "actions/layer-visible-on",
    "Actions-mail-receive.ico": "actions/mail-receive",
    "Mimetypes-application-pdf.ico": "mimetypes/application-pdf",
    "Mimetypes-image-svg-plus-xml.ico": "mimetypes/image-svg+xml",
    "image-save.ico": "mimetypes/image-x-generic",
    "image_icon.ico": "actions/view-preview",
    "Actions-edit-cut.ico": "actions/edit-cut",
    "Actions-edit-copy.ico": "actions/edit-copy",
    "Actions-edit-paste.ico": "actions/edit-paste",
    "Actions-edit-select-all.ico": "actions/edit-select-all",
    "Actions-go-top.ico": "actions/go-top",
    "Actions-go-up.ico": "actions/go-up",
    "Actions-go-down.ico": "actions/go-down",
    "Actions-go-bottom.ico": "actions/go-bottom",
    "Actions-zoom-in.ico": "actions/zoom-in",
    "Actions-zoom-out.ico": "actions/zoom-out",
    "Actions-zoom-fit-best.ico": "actions/zoom-fit-best",
    "Actions-zoom-original.ico": "actions/zoom-original",
    "Actions-align-horizontal-left.ico": "actions/align-horizontal-left",
    "Actions-align-horizontal-center.ico": "actions/align-horizontal-center",
    "Actions-align-horizontal-right.ico": "actions/align-horizontal-right",
    "Actions-align-vertical-top.ico": "actions/align-vertical-top",
    "Actions-align-vertical-center.ico": "actions/align-vertical-center",
    "Actions-align-vertical-bottom.ico": "actions/align-vertical-bottom",
    "Actions-distribute-horizontal-gaps.ico": "actions/distribute-horizontal-gaps",
    "Actions-distribute-vertical-gaps.ico": "actions/distribute-vertical-gaps",
    "Actions-snap-guideline.ico": "actions/snap-guideline",
    "Actions-document-print-preview.ico": "actions/document-print-preview",
}


def oxygen_png(size, rel):
    path = f"{OXYGEN}/{size}x{size}/{rel}.png"
    return path if os.path.exists(path) else None


def borrowed_ico(name, rel, first=None):
    pngs = []
    for s in (16, 32, 48, 64):
        src = oxygen_png(s, rel)
        if src:
            pngs.append(normalise_png(src))
        elif s == 64:
            # The theme stops at 48 px for most actions: enlarge that one so that a 32 px button on
            # a screen of device pixel ratio 2 gets a picture of its own rather than a blurred one.
            pngs.append(normalise_png(oxygen_png(48, rel) or oxygen_png(32, rel),
                                      ["-filter", "Lanczos", "-resize", "64x64"]))
        elif s == 48 and oxygen_png(32, rel):
            # A few actions stop at 32 px: enlarged the same way.
            pngs.append(normalise_png(oxygen_png(32, rel), ["-filter", "Lanczos", "-resize", "48x48"]))
        else:
            sys.exit(f"missing {rel} at {s} px")
    # 24 px (tool buttons of the object list) from the 22 px design, centred.
    pngs.append(normalise_png(oxygen_png(22, rel), ["-background", "none", "-gravity", "center",
                                                    "-extent", "24x24"]))
    write_button_ico(name, pngs, first)


# ---------------------------------------------------------- main

# The command icons hold only the sizes the window draws them at: 32 (ribbon, backstage menu and
# picture buttons), 24 (object list, and the 16 x 32 buttons, which Qt fills from the 24 px entry)
# and 16, and twice the two larger for screens of device pixel ratio 2 (48 and 64). Qt's ICO reader
# decodes every entry of a file when an icon is made, and the window makes some forty of them
# before it is shown (bench_startup), so no other size is kept, and the two large ones, which hold
# three quarters of the pixels, go in a file of their own that only a high-density screen reads.
# The program icon keeps its sizes in one file: the window manager draws it at all of them.
BUTTON_SIZES = (16, 24, 32, 48, 64)


def own_ico(name, draw, sizes=BUTTON_SIZES):
    write_button_ico(name, [rasterise(draw(s), s, s, f"{name}-{s}") for s in sizes])


def program_ico(name, draw, sizes):
    # Every size a bitmap: the window's icon is read, all sizes, before the window shows, and a
    # PNG entry costs ten times the instructions of a bitmap (bench_startup).
    write_ico(name, [rasterise(draw(s), s, s, f"{name}-{s}") for s in sizes], bitmap_most=max(sizes))


def brochure_file(s):
    """The icon of a project file: a sheet with a turned-down corner holding the brochure mark."""
    g = Grid(s)
    fold = 7
    x0, y0, x1, y1 = 5, 1, 27, 31
    page = [(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)]
    body = g.poly(page, "url(#paper)", PAPER_EDGE)
    body += g.poly([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], PALE, PAPER_EDGE)
    mark, defs = trifold(g, 8, 12, 24, 26, 2.5)
    defs += lin("paper", "#FFFFFF", "#EEF3F8")
    return svg_doc(s, s, body + mark, defs)


# Sizes of the hicolor theme that menus, docks and file managers ask for.
DESKTOP_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def desktop_icons():
    """The installed icons: the program and its project files, at each size and as SVG."""
    root = os.path.normpath(os.path.join(HERE, "..", "desktop", "icons"))
    for context, name, draw in (("apps", "plexafold", main_icon),
                                ("mimetypes", "application-x-plexafold-brochure", brochure_file)):
        for s in DESKTOP_SIZES:
            folder = os.path.join(root, f"{s}x{s}", context)
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, name + ".png"), "wb") as f:
                f.write(rasterise(draw(s), s, s, f"{name}-{s}"))
        folder = os.path.join(root, "scalable", context)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(draw(256))


def main():
    os.makedirs(OUT, exist_ok=True)
    if sys.argv[1:] == ["--desktop-only"]:
        desktop_icons()
        return
    desktop_icons()
    # The window's icon, which title bars, task bars and window switchers draw; the About box shows
    # it at 128 px. No 256 px entry: the window reads every entry before it shows and hands them all
    # to the window manager, and that one, three quarters of the pixels, cost a fortieth of the
    # start-up's instructions (bench_startup). Docks and menus that draw larger take the installed
    # theme icon.
    program_ico("main_icon.ico", main_icon, (16, 24, 32, 48, 64, 128))
    own_ico("fit_width.ico", fit_width)
    own_ico("fit_height.ico", fit_height)
    own_ico("fill.ico", fill)
    own_ico("in.ico", inside)
    own_ico("out.ico", outside)
    own_ico("duplicate.ico", duplicate)
    own_ico("crop.ico", crop)
    own_ico("uncrop.ico", uncrop)
    # Letter is 8.5 x 11 in, Legal 8.5 x 14 in.
    for name, ratio, land in (("letl", 11 / 8.5, True), ("letp", 11 / 8.5, False),
                              ("legl", 14 / 8.5, True), ("legp", 14 / 8.5, False)):
        write_png(f"{name}.png", rasterise(sheet_picture(32, ratio, land), 32, 32, name))
        write_png(f"{name}@2x.png", rasterise(sheet_picture(64, ratio, land), 64, 64, name + "2x"))
    for name, up in (("ribbon_hide", True), ("ribbon_show", False)):
        write_png(f"{name}.png", rasterise(chevron(16, up), 16, 16, name))
        write_png(f"{name}@2x.png", rasterise(chevron(32, up), 32, 32, name + "2x"))
    svg, w, h = logo()
    write_png("logo.png", rasterise(svg, w, h, "logo"))
    for name, rel in BORROWED.items():
        # the object list shows these two as plain 24 px pixmaps
        borrowed_ico(name, rel, 24 if name in ("image_icon.ico", "Apps-preferences-desktop-font.ico") else None)


if __name__ == "__main__":
    try:
        main()
    finally:
        shutil.rmtree(TMP, ignore_errors=True)
