#!/usr/bin/env python3
"""Regenerates the brochure templates in resources/templates.

Each template is a project file (.brc) as the editor writes one: the UTF-8 XML
text, compressed by zlib at level 9 behind a 4-byte big-endian length.  The
layout is written here panel by panel; the pictures are drawn here as SVG and
rasterised with rsvg-convert, then re-encoded by ImageMagick's convert without
metadata, so reruns give identical bytes.  Nothing is taken from elsewhere.

Texts are written without a size (WIDTH and HEIGHT 0), which the reader takes
as the text's natural size at its font: this script cannot measure the fonts,
and a WIDTH would set the text's scale.  The editor writes the measured sizes
at the first save.  The layout is checked here against generous estimates of
the texts' sizes, and by tests/app/tst_templates with the real ones.  Body texts carry FRAME_WIDTH, the width they wrap inside, and have line
breaks of their own so that they read the same without wrapping.  Coloured
bands, boxes and divider lines are SHAPE elements.

Needs: python3, rsvg-convert (librsvg2-bin) and ImageMagick's convert.
Run from anywhere:  python3 resources/tools/make_templates.py
"""

import base64
import os
import shutil
import struct
import subprocess
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "templates"))
TMP = tempfile.mkdtemp(prefix="plexafold-templates-")

# Scene units are pixels at 300 dots per inch.
A4 = ("A4", 2480, 3508)
LETTER = ("Letter", 2550, 3300)
LANDSCAPE, PORTRAIT = 1, 2
# Text keeps this far from folds and from the trim: the editor's check for print
# wants 4 mm (47 units); the rest is room for the fonts' own widths.
MARGIN = 110
# Shapes over the sheet's edge reach this far beyond it, past the 3 mm bleed.
OVER = 48
# The layouts below give the sizes of body texts (up to 56 pixels at 300 dots per inch) before
# this factor: 52 becomes 60, about 14 points, which reads well on a folded panel.
TEXT_SIZE = 1.15
# Shapes keep this far from a fold, as texts do (4 mm is 47 units).
FOLD_GAP = 60

# Average advance of a letter as a share of the pixel size, generous, for the
# check below that texts stay inside their panels.
ADVANCE = {"Carlito": 0.50, "DejaVu Serif": 0.64, "DejaVu Sans": 0.62}


def number(v):
    """QString::number(v, 'g', 6)."""
    if float(v) == int(v):
        return str(int(v))
    return "%.6g" % v


def escape(s):
    return (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("\t", "&#9;").replace("\n", "&#10;")
            .replace("\r", "&#13;"))


def font(family, px, bold=False, italic=False):
    """QFont::toString() of a font with a pixel size."""
    return f"{family},-1,{px},5,{75 if bold else 50},{1 if italic else 0},0,0,0,0"


def rasterise(svg, w, h):
    """The SVG drawing as an opaque PNG of w x h pixels, without metadata."""
    global _serial
    _serial += 1
    src = os.path.join(TMP, f"p{_serial}.svg")
    raw = os.path.join(TMP, f"p{_serial}.png")
    dst = os.path.join(TMP, f"n{_serial}.png")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", raw, src], check=True)
    subprocess.run(["convert", raw, "-background", "white", "-alpha", "remove", "-strip",
                    "-define", "png:exclude-chunks=date,time", "-define",
                    "png:compression-level=9", "PNG24:" + dst], check=True)
    with open(dst, "rb") as f:
        return f.read()


_serial = 0


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>')


def gradient(id_, c0, c1, x2=0, y2=1):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c0}"/><stop offset="1" stop-color="{c1}"/>'
            f'</linearGradient>')


def outside_folds(fold, inset, along):
    """The outside face's folds from its start, as the editor's FoldGeometry has them."""
    if fold == "roll":
        inset = min(max(inset, 0), along / 2)
        narrow = (along - inset * 2) / 3
        return [narrow, narrow + (along - narrow) / 2]
    if fold == "z":
        return [along / 3, along / 3 * 2]
    if fold == "gate":
        inset = min(max(inset, 0), along / 2)
        flap = (along / 2 - inset) / 2
        return [flap, along - flap]
    return [int(along / 3), int(along / 3 * 2)]


class Face:
    def __init__(self, sheet, orientation, inside=False, fold="thirds", inset=0):
        self.items = []
        pw, ph = sheet
        self.w, self.h = (ph, pw) if orientation == LANDSCAPE else (pw, ph)
        self.portrait = orientation == PORTRAIT
        along = self.h if self.portrait else self.w
        folds = outside_folds(fold, inset, along)
        if inside and fold != "thirds":
            # Seen through the paper: the outside's folds mirrored.
            folds = [along - folds[1], along - folds[0]]
        self.folds = folds
        self.texts = []
        self.shapes = []

    def panel(self, i):
        """(left, top, right, bottom) of panel i, on whole units."""
        edges = [0] + [round(f) for f in self.folds] + [self.h if self.portrait else self.w]
        if self.portrait:
            return (0, edges[i], self.w, edges[i + 1])
        return (edges[i], 0, edges[i + 1], self.h)

    def text(self, value, x, y, px, color, family="Carlito", bold=False, italic=False,
             name="", frame=None):
        px = round(px * TEXT_SIZE) if px <= 56 else px
        lines = value.split("\n")
        width = max(len(line) for line in lines) * px * ADVANCE[family] * (1.08 if bold else 1)
        width = max(width, frame or 0) + 8
        height = len(lines) * px * 1.22 + 8
        self.texts.append((name or value, x, y, width, height))
        # No size: the text is read at its font's own size (a WIDTH would set its scale).
        attrs = [("VALUE", escape(value)), ("X_POS", number(x)), ("Y_POS", number(y)),
                 ("WIDTH", "0"), ("HEIGHT", "0"), ("OPACITY", "1"), ("LOCKEDSCALE", "1"),
                 ("FONT", font(family, px, bold, italic)), ("VISIBLE", "1"),
                 ("NAME", escape(name)), ("COLOR", color)]
        if frame:
            attrs.append(("FRAME_WIDTH", number(frame)))
        self.items.append(("TEXT", attrs, None))

    def picture(self, png, x, y, scale, name):
        w, h = struct.unpack(">II", png[16:24])
        assert float(w * scale).is_integer() and float(h * scale).is_integer()
        attrs = [("FILE", "from_pixmap"), ("X_POS", number(x)), ("Y_POS", number(y)),
                 ("WIDTH", number(w * scale + 1)), ("HEIGHT", number(h * scale + 1)),
                 ("OPACITY", "1"), ("LOCKEDSCALE", "1"), ("VISIBLE", "1"),
                 ("NAME", escape(name))]
        self.items.append(("IMAGE", attrs, base64.b64encode(png).decode("ascii")))

    def shape(self, kind, x, y, w, h, fill="none", stroke="none", stroke_width=0,
              dash="solid", radius=0, rising=0, name="", opacity=1):
        attrs = [("KIND", kind), ("X_POS", number(x)), ("Y_POS", number(y)),
                 ("WIDTH", number(w)), ("HEIGHT", number(h)), ("OPACITY", number(opacity)),
                 ("LOCKEDSCALE", "0"), ("VISIBLE", "1"), ("NAME", escape(name)),
                 ("FILL", fill), ("STROKE", stroke), ("STROKE_WIDTH", number(stroke_width)),
                 ("DASH", dash), ("RADIUS", number(radius)), ("RISING", str(rising))]
        self.items.append(("SHAPE", attrs, None))
        half = stroke_width / 2 if stroke != "none" else 0
        self.shapes.append((name, x - half, y - half, w + 2 * half, h + 2 * half))

    def band(self, i, top, height, fill, name=""):
        """A coloured band across panel i. Where it meets the sheet's edge it runs on into the
        bleed; towards a fold it stops short, since a fold a little off would show a strip of
        the band on the next panel."""
        l, t, r, b = self.panel(i)
        if self.portrait:
            x0, x1 = -OVER, self.w + OVER
            y0 = t + top
            y0 = (-OVER if t == 0 else t + FOLD_GAP) if y0 <= t else y0
            y1 = t + top + height
            y1 = (self.h + OVER if b == self.h else b - FOLD_GAP) if y1 >= b else y1
        else:
            x0 = -OVER if l == 0 else l + FOLD_GAP
            x1 = self.w + OVER if r == self.w else r - FOLD_GAP
            y0 = -OVER if top <= 0 else top
            y1 = self.h + OVER if top + height >= self.h else top + height
        self.shape("rectangle", x0, y0, x1 - x0, y1 - y0, fill=fill, name=name)

    def check(self):
        """Every text inside its panel, clear of folds and trim."""
        for name, x, y, w, h in self.texts:
            a0, a1 = (y, y + h) if self.portrait else (x, x + w)
            b0, b1 = (x, x + w) if self.portrait else (y, y + h)
            along = self.h if self.portrait else self.w
            across = self.w if self.portrait else self.h
            assert b0 >= MARGIN - 20 and b1 <= across - MARGIN + 20, name
            edges = [0] + self.folds + [along]
            assert any(e0 + MARGIN - 20 <= a0 and a1 <= e1 - MARGIN + 20
                       for e0, e1 in zip(edges, edges[1:])), (name, a0, a1)

        # Shapes keep clear of folds like texts; one over the sheet's edge fills the bleed.
        for name, x, y, w, h in self.shapes:
            a0, a1 = (y, y + h) if self.portrait else (x, x + w)
            for fold in self.folds:
                assert a1 <= fold - 48 or a0 >= fold + 48, (name, a0, a1)
            inside = x >= 0 and y >= 0 and x + w <= self.w and y + h <= self.h
            if inside:
                assert min(x, y, self.w - x - w, self.h - y - h) >= 48, name
            else:
                assert x <= -36 or x >= 48, name
                assert y <= -36 or y >= 48, name
                assert x + w >= self.w + 36 or x + w <= self.w - 48, name
                assert y + h >= self.h + 36 or y + h <= self.h - 48, name

    def xml(self, tag, colour, orientation):
        if not self.items:
            return f'    <{tag} ORIENTATION="{orientation}" COLOR="{colour}"/>\n'
        out = f'    <{tag} ORIENTATION="{orientation}" COLOR="{colour}">\n'
        for element, attrs, data in self.items:
            a = " ".join(f'{k}="{v}"' for k, v in attrs)
            if data is None:
                out += f"        <{element} {a}/>\n"
            else:
                out += f"        <{element} {a}><![CDATA[{data}]]></{element}>\n"
        return out + f"    </{tag}>\n"


# The inset print shops fold with, in scene units: A4 100/100/97 mm, Letter 3.6875/3.6875/3.625 in,
# and a gate's flaps 1/16 in narrower than half the centre.
ROLL_A4 = 3 / 25.4 * 300
ROLL_LETTER = 300 / 16
GATE = 300 / 16


class Template:
    def __init__(self, paper, orientation, outside_colour, inside_colour, fold="roll",
                 inset=None):
        self.paper = paper
        self.orientation = orientation
        self.outside_colour = outside_colour
        self.inside_colour = inside_colour
        if inset is None:
            inset = {"roll": ROLL_A4 if paper == A4 else ROLL_LETTER, "gate": GATE}.get(fold, 0)
        self.fold = fold
        self.inset = inset
        sheet = (paper[1], paper[2])
        self.outside = Face(sheet, orientation, False, fold, inset)
        self.inside = Face(sheet, orientation, True, fold, inset)

    def bytes(self):
        self.outside.check()
        self.inside.check()
        name, w, h = self.paper
        fold = ""
        if self.fold != "thirds":
            fold = f' FOLD="{self.fold}"'
            if self.fold in ("roll", "gate"):
                fold += f' FOLD_INSET="{number(self.inset)}"'
        text = (f'<?xml version="1.0"?>\n<BROCHURE{fold}>\n'
                f'    <PAPER NAME="{name}" WIDTH="{w}" HEIGHT="{h}"/>\n'
                + self.inside.xml("INSIDE", self.inside_colour, self.orientation)
                + self.outside.xml("OUTSIDE", self.outside_colour, self.orientation)
                + "</BROCHURE>\n").encode("utf-8")
        return struct.pack(">I", len(text)) + zlib.compress(text, 9)


# ---------------------------------------------------------------- pictures

def cup_picture():
    w, h = 640, 400
    body = (f'<rect width="{w}" height="{h}" fill="url(#bg)"/>'
            '<circle cx="500" cy="90" r="150" fill="#f3dcb8" opacity="0.55"/>'
            '<ellipse cx="320" cy="330" rx="230" ry="40" fill="#c9a27c"/>'
            '<ellipse cx="320" cy="322" rx="200" ry="30" fill="#efe2cf"/>'
            '<path d="M190 150 h260 v80 a130 110 0 0 1 -260 0 z" fill="#ffffff" '
            'stroke="#7a4a2e" stroke-width="8"/>'
            '<path d="M450 175 a55 50 0 1 1 0 95" fill="none" stroke="#7a4a2e" '
            'stroke-width="18"/>'
            '<ellipse cx="320" cy="152" rx="130" ry="22" fill="#6b3b22"/>'
            '<path d="M270 130 c-20 -30 20 -50 0 -85 M320 125 c-20 -30 20 -55 0 -95 '
            'M370 130 c-20 -30 20 -50 0 -85" fill="none" stroke="#a78064" '
            'stroke-width="9" stroke-linecap="round"/>')
    return rasterise(svg(w, h, body, gradient("bg", "#fbe9d2", "#e7c39b")), w, h)


def pastry_picture():
    w, h = 400, 400
    body = (f'<rect width="{w}" height="{h}" fill="#f7efe3"/>'
            '<circle cx="200" cy="215" r="150" fill="#e9d6bb"/>'
            '<path d="M80 250 q120 -200 240 0 q-40 30 -60 10 q-30 30 -60 0 q-30 30 -60 0 '
            'q-30 25 -60 -10z" fill="#d99a4e" stroke="#9a5d25" stroke-width="8"/>'
            '<path d="M140 200 q60 -60 120 0" fill="none" stroke="#9a5d25" stroke-width="7"/>'
            '<path d="M120 230 q80 -80 160 0" fill="none" stroke="#9a5d25" stroke-width="7"/>')
    return rasterise(svg(w, h, body), w, h)


def stage_picture():
    w, h = 640, 440
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff6c8"/>'
                    for x, y, r in ((60, 50, 4), (150, 110, 3), (250, 40, 5), (420, 70, 3),
                                    (560, 45, 5), (600, 140, 3), (350, 130, 2), (90, 170, 3)))
    beams = "".join(f'<path d="M{x} 0 L{x - 120} 330 L{x + 120} 330 Z" fill="#ffe58a" '
                    f'opacity="0.28"/>' for x in (140, 320, 500))
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky)"/>{stars}{beams}'
            '<rect x="0" y="330" width="640" height="110" fill="#2a1846"/>'
            '<rect x="40" y="300" width="560" height="40" fill="#e05a47"/>'
            '<g fill="#12092a">' + "".join(
                f'<circle cx="{x}" cy="{395 + (i % 2) * 12}" r="26"/>'
                for i, x in enumerate(range(30, 640, 58))) + '</g>'
            '<path d="M300 190 v80 a22 18 0 1 1 -10 -14 v-96 l70 -18 v90 a22 18 0 1 1 '
            '-10 -14 v-58 z" fill="#ffffff"/>')
    return rasterise(svg(w, h, body, gradient("sky", "#3b1e6e", "#c2478f")), w, h)


def leaf_picture():
    w, h = 640, 400
    leaves = "".join(
        f'<path d="M0 0 q60 -70 0 -160 q-60 90 0 160z" fill="{c}" '
        f'transform="translate({x} 330) rotate({a})"/>'
        for x, a, c in ((230, -40, "#4f9a3c"), (270, -12, "#6cbc4d"), (310, 12, "#3f8a34"),
                        (350, 38, "#7fcf5b"), (300, -60, "#5dab47"), (330, 62, "#4f9a3c")))
    body = (f'<rect width="{w}" height="{h}" fill="url(#bg)"/>'
            '<circle cx="520" cy="80" r="48" fill="#f6c945"/>'
            f'{leaves}'
            '<path d="M210 320 h200 l-26 80 h-148 z" fill="#b5643c"/>'
            '<rect x="196" y="306" width="228" height="28" rx="6" fill="#cf7a4e"/>')
    return rasterise(svg(w, h, body, gradient("bg", "#e8f5e0", "#bfe3a8")), w, h)


def house_picture():
    w, h = 640, 440
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
            '<circle cx="540" cy="80" r="44" fill="#fbd65a"/>'
            '<ellipse cx="320" cy="460" rx="460" ry="110" fill="#79b957"/>'
            '<rect x="160" y="200" width="320" height="180" fill="#f2ebe1"/>'
            '<path d="M130 210 L320 80 L510 210 Z" fill="#b4483a"/>'
            '<rect x="400" y="100" width="36" height="70" fill="#8c3a2f"/>'
            '<rect x="290" y="280" width="60" height="100" fill="#5a4032"/>'
            '<g fill="#9fd0f0" stroke="#ffffff" stroke-width="6">'
            '<rect x="190" y="240" width="70" height="60"/><rect x="380" y="240" width="70" '
            'height="60"/></g>'
            '<circle cx="90" cy="330" r="60" fill="#4f9a3c"/><rect x="82" y="360" width="16" '
            'height="40" fill="#6b4a2f"/>'
            '<circle cx="570" cy="340" r="48" fill="#5dab47"/>')
    return rasterise(svg(w, h, body, gradient("sky", "#8fd0f7", "#e5f4fd")), w, h)


def floorplan_picture():
    w, h = 400, 300
    body = (f'<rect width="{w}" height="{h}" fill="#ffffff"/>'
            '<g fill="none" stroke="#2f3e4e" stroke-width="8">'
            '<rect x="20" y="20" width="360" height="260"/>'
            '<path d="M200 20 v120 M20 160 h130 M250 160 h130 M200 200 v80"/></g>'
            '<g fill="#dbe8f3"><rect x="24" y="24" width="172" height="132"/>'
            '<rect x="204" y="24" width="172" height="132"/></g>'
            '<g fill="#f3e7d4"><rect x="24" y="164" width="172" height="112"/>'
            '<rect x="204" y="164" width="172" height="112"/></g>')
    return rasterise(svg(w, h, body), w, h)


def heart_picture():
    w, h = 640, 400
    body = (f'<rect width="{w}" height="{h}" fill="url(#bg)"/>'
            '<path d="M320 330 C160 220 150 110 230 90 C280 78 310 110 320 140 '
            'C330 110 360 78 410 90 C490 110 480 220 320 330 Z" fill="#e0524f"/>'
            '<path d="M90 380 q70 -90 170 -70 l60 20 q20 10 0 25 l-80 -5" fill="#f0b58a" '
            'stroke="#c98357" stroke-width="6"/>'
            '<path d="M550 380 q-70 -90 -170 -70 l-60 20 q-20 10 0 25 l80 -5" fill="#9c6b4a" '
            'stroke="#6f4a31" stroke-width="6"/>')
    return rasterise(svg(w, h, body, gradient("bg", "#fff4e0", "#ffd9a8")), w, h)


def book_picture():
    w, h = 640, 400
    body = (f'<rect width="{w}" height="{h}" fill="url(#bg)"/>'
            '<path d="M320 120 C260 90 170 90 110 110 V330 C170 310 260 310 320 340 Z" '
            'fill="#ffffff" stroke="#2d4f7c" stroke-width="8"/>'
            '<path d="M320 120 C380 90 470 90 530 110 V330 C470 310 380 310 320 340 Z" '
            'fill="#ffffff" stroke="#2d4f7c" stroke-width="8"/>'
            '<g stroke="#9db3cc" stroke-width="6">'
            + "".join(f'<path d="M140 {y} q80 -15 150 5"/><path d="M350 {y + 5} '
                      f'q70 -20 150 -5"/>' for y in (150, 185, 220, 255, 290)) +
            '</g>'
            '<path d="M320 40 L420 75 L320 110 L220 75 Z" fill="#1f3a5f"/>'
            '<path d="M270 92 v40 q50 25 100 0 v-40" fill="#1f3a5f"/>'
            '<path d="M420 75 v55" stroke="#f3b43f" stroke-width="6"/>'
            '<circle cx="420" cy="134" r="8" fill="#f3b43f"/>')
    return rasterise(svg(w, h, body, gradient("bg", "#e4eefa", "#c4d9f2")), w, h)


# ---------------------------------------------------------------- helpers for the layouts

def x_of(face, i, inset=MARGIN):
    return face.panel(i)[0] + inset


def body_width(face, i):
    l, t, r, b = face.panel(i)
    return (r - l) - 2 * MARGIN


def heading(face, i, y, value, colour, band, px=64, family="Carlito", name=""):
    """A heading on a coloured band across the panel's text column."""
    l, t, r, b = face.panel(i)
    face.shape("rectangle", l + MARGIN - 30, y - 18, (r - l) - 2 * MARGIN + 60, px + 52,
               fill=band, radius=12, name=name + " band")
    face.text(value, l + MARGIN, y, px, colour, family, bold=True, name=name)


def divider(face, i, y, colour, dash="solid", width=4):
    l, t, r, b = face.panel(i)
    face.shape("line", l + MARGIN, y, (r - l) - 2 * MARGIN, 0, stroke=colour,
               stroke_width=width, dash=dash, name="Divider")


# ---------------------------------------------------------------- the templates

def cafe_menu():
    ink, brown, cream, accent = "#3b2619", "#6b3b22", "#fbf5ec", "#c8873f"
    t = Template(A4, LANDSCAPE, cream, cream)
    o, n = t.outside, t.inside
    cup, pastry = cup_picture(), pastry_picture()
    # Cover
    o.band(2, 0, 760, brown, "Cover band")
    c = x_of(o, 2)
    o.text("Café Lumen", c, 200, 130, "#fbf5ec", "DejaVu Serif", bold=True, name="Title")
    o.text("Coffee · Breakfast · Cakes", c, 420, 56, "#f1d9b8", name="Subtitle")
    o.picture(cup, o.panel(2)[0] + 105, 900, 1.5, "Cup")
    o.text("Menu", c, 1620, 96, brown, "DejaVu Serif", italic=True, name="Menu")
    o.text("Open every day from 7 am", c, 1800, 48, ink, name="Opening")
    o.band(2, 2380, 100, accent, "Cover foot")
    # Back
    b = x_of(o, 1)
    heading(o, 1, 200, "Find us", cream, brown, name="Find us")
    o.text("14 Market Square\nOldtown\n\nTelephone 01234 567890\nhello@cafe-lumen.example",
           b, 380, 48, ink, frame=body_width(o, 1), name="Address")
    divider(o, 1, 820, accent)
    heading(o, 1, 900, "Opening hours", cream, brown, name="Hours heading")
    o.text("Monday to Friday   7 am – 7 pm\nSaturday   8 am – 8 pm\nSunday   9 am – 5 pm",
           b, 1080, 48, ink, frame=body_width(o, 1), name="Hours")
    o.shape("rectangle", b - 20, 1560, body_width(o, 1) + 40, 600, fill="#f1e2cc",
            stroke=accent, stroke_width=6, radius=30, name="Note box")
    o.text("Free Wi-Fi and\na quiet corner\nfor reading.", b + 40, 1640, 60, brown,
           "DejaVu Serif", italic=True, name="Note")
    # Flap
    f = x_of(o, 0)
    heading(o, 0, 200, "Our story", cream, accent, name="Story heading")
    o.text("We roast our beans in\nsmall batches every week\nand bake each morning\n"
           "with flour from the mill\ndown the river.\n\nEverything on the menu\n"
           "is made here, by hand.", f, 380, 50, ink, frame=body_width(o, 0), name="Story")
    o.picture(pastry, o.panel(0)[0] + 285, 1300, 1.5, "Pastry")
    # Inside: drinks, food, cakes
    sections = (
        ("Coffee", "Espresso   2.20\nDouble espresso   2.80\nCappuccino   3.10\n"
                   "Flat white   3.30\nLatte   3.30\nMocha   3.60\nFilter coffee   2.50"),
        ("Breakfast", "Porridge with honey   4.50\nEggs on toast   5.90\n"
                      "Avocado toast   6.80\nPancakes with berries   7.20\n"
                      "Full breakfast   9.50\nGranola and yoghurt   5.20"),
        ("Cakes", "Carrot cake   3.80\nLemon drizzle   3.50\nChocolate brownie   3.20\n"
                  "Cinnamon bun   2.90\nScones with jam   3.60\nCake of the day   3.80"),
    )
    for i, (title, lines) in enumerate(sections):
        n.band(i, 0, 120, brown if i != 1 else accent, title + " top")
        heading(n, i, 260, title, cream, brown, px=72, family="DejaVu Serif", name=title)
        n.text(lines, x_of(n, i), 460, 52, ink, frame=body_width(n, i), name=title + " list")
        divider(n, i, 1080, accent, dash="dot", width=6)
    n.picture(cup, n.panel(1)[0] + 105, 1200, 1.5, "Cup inside")
    n.text("Ask about our\nseasonal drinks!", x_of(n, 0), 1300, 64, brown, "DejaVu Serif",
           italic=True, name="Seasonal")
    n.text("Plant milks at no extra cost.\nAll prices in pounds.", x_of(n, 2), 1300, 44, ink,
           name="Prices note")
    n.band(2, 2380, 100, brown, "Inside foot")
    return t


def event():
    night, pink, gold, white = "#241340", "#d94f8a", "#f6c945", "#ffffff"
    t = Template(A4, LANDSCAPE, night, "#fff8f0")
    o, n = t.outside, t.inside
    stage = stage_picture()
    c = x_of(o, 2)
    o.picture(stage, o.panel(2)[0] + 105, 180, 1.5, "Stage")
    o.text("Summer\nMusic Night", c, 920, 120, gold, "DejaVu Sans", bold=True, name="Title")
    o.text("Saturday 18 July · from 6 pm", c, 1290, 52, white, name="Date")
    o.text("Riverside Park Open-Air Stage", c, 1370, 52, white, name="Place")
    o.shape("rectangle", c - 20, 1560, body_width(o, 2) + 40, 220, fill=pink, radius=40,
            name="Ticket box")
    o.text("Free entry", c + 40, 1610, 90, white, bold=True, name="Free entry")
    b = x_of(o, 1)
    heading(o, 1, 200, "Getting there", night, gold, name="Getting there")
    o.text("Bus lines 4 and 12 stop at\nthe park gate. Bicycle racks\nby the "
           "boathouse.\n\nNo parking on site: please\nuse the town car parks.",
           b, 380, 48, white, frame=body_width(o, 1), name="Directions")
    divider(o, 1, 900, pink, dash="dash", width=6)
    o.text("Organised by the\nRiverside Arts Club\nwww.riverside-arts.example", b, 1000, 50,
           white, name="Organiser")
    f = x_of(o, 0)
    heading(o, 0, 200, "Bring along", night, pink, name="Bring along")
    o.text("• a blanket or a low chair\n• something warm for later\n• friends and "
           "family\n\nFood stalls and drinks\nare on site all evening.",
           f, 380, 48, white, frame=body_width(o, 0), name="Bring list")
    o.shape("ellipse", o.panel(0)[0] + 235, 1250, 700, 700, fill=gold, opacity=0.9,
            name="Sun")
    o.text("Rain or\nshine!", o.panel(0)[0] + 410, 1470, 96, night, "DejaVu Sans", bold=True,
           name="Rain or shine")
    acts = (("6 pm", "The Lanterns", "Folk songs to start the evening"),
            ("7:30 pm", "Ana & the Tides", "Soul and rhythm'n'blues"),
            ("9 pm", "Brass Parade", "The town band plays us home"))
    for i, (time, name, line) in enumerate(acts):
        n.band(i, 0, 200, night if i % 2 == 0 else pink, f"Top {i}")
        heading(n, i, 340, time, night, gold, px=80, family="DejaVu Sans", name=f"Time {i}")
        n.text(name, x_of(n, i), 560, 72, night, "DejaVu Sans", bold=True, name=name)
        n.text(line, x_of(n, i), 680, 46, "#5a4a6a", name=name + " line")
        divider(n, i, 800, pink, width=6)
    n.text("Between the acts:\nopen microphone for\nyoung musicians of the\ntown. "
           "Sign up at the\ninformation tent.", x_of(n, 0), 900, 50, night,
           frame=body_width(n, 0), name="Open mic")
    n.picture(stage, n.panel(1)[0] + 105, 960, 1.5, "Stage inside")
    n.text("Please take your rubbish\nhome or use the bins by\nthe stalls. Thank you!",
           x_of(n, 2), 900, 50, night, frame=body_width(n, 2), name="Rubbish")
    n.band(0, 2300, 180, night, "Foot")
    return t


def small_business():
    green, dark, light, ink = "#3f8a34", "#1f4d1a", "#eef7e8", "#22331f"
    t = Template(A4, LANDSCAPE, "#ffffff", "#ffffff")
    o, n = t.outside, t.inside
    leaf = leaf_picture()
    c = x_of(o, 2)
    o.band(2, 0, 2480, light, "Cover ground")
    o.text("Green Leaf\nGardening", c, 220, 116, dark, "DejaVu Serif", bold=True, name="Title")
    o.text("Gardens planted, kept and loved", c, 560, 50, green, name="Subtitle")
    o.picture(leaf, o.panel(2)[0] + 105, 800, 1.5, "Plant")
    o.shape("rectangle", c - 20, 1560, body_width(o, 2) + 40, 360, fill=green, radius=24,
            name="Call box")
    o.text("Call for a free visit\n01234 998877", c + 30, 1620, 64, "#ffffff", bold=True,
           name="Call")
    b = x_of(o, 1)
    heading(o, 1, 200, "Contact", "#ffffff", green, name="Contact")
    o.text("Green Leaf Gardening\n7 Orchard Lane\nMeadowbridge\n\n01234 998877\n"
           "info@greenleaf.example", b, 380, 50, ink, frame=body_width(o, 1), name="Address")
    divider(o, 1, 950, green)
    o.text("Insured, trained and\nmembers of the county\ngardeners' guild.", b, 1040, 50,
           ink, frame=body_width(o, 1), name="Trust")
    f = x_of(o, 0)
    heading(o, 0, 200, "Why us", "#ffffff", dark, name="Why us")
    o.text("• local, family business\n• peat-free and organic\n• fixed prices, no surprises\n"
           "• we take the green\n  waste away", f, 380, 50, ink, frame=body_width(o, 0),
           name="Reasons")
    o.shape("rectangle", f - 20, 1100, body_width(o, 0) + 40, 700, fill=light, stroke=green,
            stroke_width=6, radius=30, name="Quote box")
    o.text("“Our garden has never\nlooked better.”\n\n— Mrs Patel, Meadowbridge", f + 30,
           1180, 52, dark, "Carlito", italic=True, name="Quote")
    services = (("Design", "New beds, borders and\nlawns planned with you,\n"
                           "drawn to scale and\nplanted by our team."),
                ("Care", "Weekly or monthly visits:\nmowing, weeding, pruning\n"
                         "and hedge trimming."),
                ("Seasons", "Spring planting, autumn\nclearing and winter\n"
                            "protection for tender\nplants."))
    for i, (title, lines) in enumerate(services):
        n.band(i, 0, 90, green, f"Top {i}")
        heading(n, i, 220, title, "#ffffff", green if i != 1 else dark, px=72, name=title)
        n.text(lines, x_of(n, i), 420, 52, ink, frame=body_width(n, i), name=title + " text")
        n.shape("rectangle", x_of(n, i) - 20, 900, body_width(n, i) + 40, 260, fill=light,
                radius=20, name=title + " price box")
    n.text("from 35 a visit", x_of(n, 0) + 30, 960, 64, dark, bold=True, name="Design price")
    n.text("from 25 an hour", x_of(n, 1) + 30, 960, 64, dark, bold=True, name="Care price")
    n.text("quoted per garden", x_of(n, 2) + 30, 960, 64, dark, bold=True, name="Season price")
    n.picture(leaf, n.panel(1)[0] + 105, 1300, 1.5, "Plant inside")
    n.text("All prices in pounds,\nmaterials extra.", x_of(n, 0), 1350, 50, ink,
           name="Prices note")
    return t


def real_estate():
    navy, gold, grey, ink = "#1d3147", "#c59b45", "#eef1f4", "#23303d"
    t = Template(A4, LANDSCAPE, "#ffffff", "#ffffff")
    o, n = t.outside, t.inside
    house, plan = house_picture(), floorplan_picture()
    c = x_of(o, 2)
    o.band(2, 0, 300, navy, "Cover top")
    o.text("FOR SALE", c, 110, 90, gold, "DejaVu Sans", bold=True, name="For sale")
    o.picture(house, o.panel(2)[0] + 105, 420, 1.5, "House")
    o.text("12 Linden Row", c, 1160, 104, navy, "DejaVu Serif", bold=True, name="Title")
    o.text("Three bedrooms · garden · garage", c, 1340, 50, ink, name="Summary")
    o.shape("rectangle", c - 20, 1520, body_width(o, 2) + 40, 240, fill=gold, radius=16,
            name="Price box")
    o.text("Offers over 345,000", c + 30, 1580, 72, "#ffffff", bold=True, name="Price")
    o.band(2, 2300, 180, navy, "Cover foot")
    b = x_of(o, 1)
    heading(o, 1, 200, "Arrange a viewing", "#ffffff", navy, px=60, name="Viewing")
    o.text("Linden & Hart Estate Agents\n3 High Street, Ashford\n\n01234 445566\n"
           "sales@lindenhart.example", b, 380, 48, ink, frame=body_width(o, 1), name="Agent")
    divider(o, 1, 880, gold, width=6)
    o.text("Viewings by appointment,\nweekdays and Saturdays.", b, 960, 48, ink,
           frame=body_width(o, 1), name="Viewings")
    f = x_of(o, 0)
    heading(o, 0, 200, "The area", "#ffffff", gold, name="Area")
    o.text("A quiet, tree-lined street\nten minutes' walk from\nthe station, two schools\n"
           "and the river meadows.\n\nShops and a weekly market\nin the town centre.", f, 380,
           48, ink, frame=body_width(o, 0), name="Area text")
    rooms = (("Ground floor", "Hall, living room with\nopen fire, kitchen and\ndining room, "
                              "utility,\ncloakroom."),
             ("First floor", "Three bedrooms, the main\nwith its own shower room;\n"
                             "family bathroom."),
             ("Outside", "South-facing garden with\npatio and shed; garage\nand "
                         "driveway parking."))
    for i, (title, lines) in enumerate(rooms):
        n.band(i, 0, 100, navy, f"Top {i}")
        heading(n, i, 240, title, "#ffffff", navy if i != 1 else gold, px=64, name=title)
        n.text(lines, x_of(n, i), 430, 50, ink, frame=body_width(n, i), name=title + " text")
    n.picture(plan, n.panel(1)[0] + 285, 1000, 1.5, "Floor plan")
    n.shape("rectangle", x_of(n, 0) - 20, 1000, body_width(n, 0) + 40, 560, fill=grey,
            radius=20, name="Facts box")
    n.text("Freehold\nCouncil tax band D\nEnergy rating C\nGas central heating",
           x_of(n, 0) + 30, 1060, 52, ink, name="Facts")
    n.text("These particulars are a\nguide only and form no\npart of any contract.",
           x_of(n, 2), 1060, 44, "#66727f", italic=True, name="Disclaimer")
    return t


def nonprofit():
    red, teal, warm, ink = "#c7413d", "#1f6f78", "#fff4e6", "#2b2b2b"
    t = Template(A4, LANDSCAPE, warm, "#ffffff")
    o, n = t.outside, t.inside
    heart = heart_picture()
    c = x_of(o, 2)
    o.picture(heart, o.panel(2)[0] + 105, 200, 1.5, "Heart")
    o.text("Riverside\nFood Bank", c, 900, 124, teal, "DejaVu Sans", bold=True, name="Title")
    o.text("No one in our town\nshould go hungry.", c, 1260, 64, ink, "DejaVu Serif",
           italic=True, name="Motto")
    o.band(2, 2200, 280, teal, "Cover foot")
    o.text("Registered charity 1234567", c, 2300, 44, "#ffffff", name="Charity number")
    b = x_of(o, 1)
    heading(o, 1, 200, "Give", "#ffffff", red, name="Give")
    o.text("Food and toiletries can be\nleft at St Mary's Hall or\nin the baskets at the\n"
           "supermarkets in town.\n\nGive online at\nriversidefood.example", b, 380, 48, ink,
           frame=body_width(o, 1), name="Give text")
    divider(o, 1, 1050, teal, width=6)
    o.text("St Mary's Hall, Church Street\n01234 776655", b, 1130, 48, ink, name="Address")
    f = x_of(o, 0)
    heading(o, 0, 200, "Volunteer", "#ffffff", teal, name="Volunteer")
    o.text("We need drivers, packers\nand friendly faces at the\ncounter. Two hours a week\n"
           "make a difference.", f, 380, 50, ink, frame=body_width(o, 0), name="Volunteer text")
    o.shape("rectangle", f - 20, 900, body_width(o, 0) + 40, 300, fill=red, radius=150,
            name="Join button")
    o.text("Join us!", f + 300, 960, 96, "#ffffff", "DejaVu Sans", bold=True, name="Join")
    blocks = (("What we do", "Every week we hand out\nabout 300 food parcels\nto families, "
                             "students\nand older neighbours."),
              ("How it works", "A doctor, a school or an\nadvice centre gives a\nvoucher; "
                               "we prepare a\nparcel for three days."),
              ("Open", "Tuesday   10 am – 1 pm\nThursday   4 pm – 7 pm\nSaturday   10 am – "
                       "12 noon"))
    for i, (title, lines) in enumerate(blocks):
        heading(n, i, 200, title, "#ffffff", teal if i != 1 else red, px=68,
                family="DejaVu Sans", name=title)
        n.text(lines, x_of(n, i), 400, 52, ink, frame=body_width(n, i), name=title + " text")
        divider(n, i, 820, red, dash="dash", width=5)
    n.shape("rectangle", x_of(n, 1) - 20, 950, body_width(n, 1) + 40, 520, fill=warm,
            stroke=teal, stroke_width=6, radius=24, name="Figures box")
    n.text("Last year\n15,600 parcels\n210 volunteers", x_of(n, 1) + 40, 1010, 72, teal,
           bold=True, name="Figures")
    n.picture(heart, n.panel(2)[0] + 105, 1000, 1.5, "Heart inside")
    n.band(0, 2300, 180, teal, "Foot")
    return t


def school_course():
    """Letter paper, portrait: the panels lie one above the other."""
    blue, navy, yellow, ink = "#2d6cb5", "#1f3a5f", "#f3b43f", "#1e2a38"
    t = Template(LETTER, PORTRAIT, "#ffffff", "#ffffff")
    o, n = t.outside, t.inside
    book = book_picture()
    # Outside, top to bottom: the flap, the back, the cover.
    top = o.panel(2)[1]
    o.band(2, 0, 1200, "#e4eefa", "Cover ground")
    o.picture(book, 1450, top + 150, 1.5, "Book")
    o.text("Evening Courses", MARGIN, top + 200, 110, navy, "DejaVu Serif", bold=True,
           name="Title")
    o.text("Autumn term\nat Hillside Community School", MARGIN, top + 420, 60, blue,
           name="Subtitle")
    o.shape("rectangle", MARGIN - 20, top + 700, 1160, 200, fill=yellow, radius=30,
            name="Enrol box")
    o.text("Enrol from 1 September", MARGIN + 30, top + 750, 64, navy, bold=True, name="Enrol")
    top = o.panel(1)[1]
    heading(o, 1, top + 150, "How to enrol", "#ffffff", navy, name="How to enrol")
    o.text("Online at hillside.example/courses, by telephone on 01234 332211\n"
           "or at the school office, Monday to Friday 9 am – 4 pm.\n\n"
           "Hillside Community School, Park Road, Westfield", MARGIN, top + 340, 50, ink,
           frame=body_width(o, 1), name="Enrol text")
    divider(o, 1, top + 800, yellow, width=6)
    top = o.panel(0)[1]
    heading(o, 0, top + 150, "Learning for everyone", "#ffffff", blue, name="Everyone")
    o.text("Classes are small, friendly and open to adults of every age. No exams,\n"
           "no homework unless you want it. Reduced fees for students and over-65s.",
           MARGIN, top + 340, 50, ink, frame=body_width(o, 0), name="Everyone text")
    courses = (("Languages", "Spanish for beginners · Italian conversation · French refresher",
                "Mondays 7 – 9 pm · 10 weeks · 95"),
               ("Arts and crafts", "Watercolour painting · Pottery · Life drawing",
                "Tuesdays 6:30 – 8:30 pm · 8 weeks · 80"),
               ("Computers", "Getting started · Photos and video · Safe online",
                "Wednesdays 7 – 9 pm · 6 weeks · 60"))
    for i, (title, line, when) in enumerate(courses):
        top = n.panel(i)[1]
        heading(n, i, top + 150, title, "#ffffff", navy if i != 1 else blue, px=72,
                family="DejaVu Serif", name=title)
        n.text(line, MARGIN, top + 360, 52, ink, frame=body_width(n, i), name=title + " list")
        n.text(when, MARGIN, top + 460, 52, blue, bold=True, name=title + " when")
        divider(n, i, top + 600, yellow, dash="dot", width=6)
    n.picture(book, 1400, n.panel(0)[1] + 640, 1, "Book inside")
    return t


def walking_tour():
    """A Z fold: the cover is the outside's last panel, the back the inside's last."""
    stone, moss, sand, ink = "#5b4636", "#4f7a3a", "#f5efe3", "#2e2620"
    t = Template(A4, LANDSCAPE, sand, "#ffffff", fold="z")
    o, n = t.outside, t.inside
    house, plan = house_picture(), floorplan_picture()
    # Cover
    c = x_of(o, 2)
    o.band(2, 0, 340, stone, "Cover top")
    o.text("Old Town\nWalk", c, 90, 110, sand, "DejaVu Serif", bold=True, name="Title")
    o.picture(house, o.panel(2)[0] + 105, 520, 1.5, "Town house")
    o.text("Two hours through\nnine hundred years", c, 1300, 60, stone, "DejaVu Serif",
           italic=True, name="Subtitle")
    o.shape("rectangle", c - 20, 1620, body_width(o, 2) + 40, 220, fill=moss, radius=30,
            name="Start box")
    o.text("Start: Market Cross", c + 30, 1680, 64, "#ffffff", bold=True, name="Start")
    o.band(2, 2380, 100, moss, "Cover foot")
    # The outside's first two panels, read once the sheet is opened out and turned over.
    heading(o, 0, 200, "Stops 6 and 7", "#ffffff", stone, name="Stops 6 and 7")
    o.text("6  The Old Mill\nGrain was ground here\nuntil 1911; the wheel\nstill turns "
           "on Sundays.\n\n7  Bridge Street\nMerchants' houses lean\nover the river.",
           x_of(o, 0), 380, 48, ink, frame=body_width(o, 0), name="Stops 6 and 7 text")
    divider(o, 0, 1000, moss, width=6)
    o.text("Benches and water\nat every stop.", x_of(o, 0), 1080, 56, moss, "DejaVu Serif",
           italic=True, name="Benches")
    heading(o, 1, 200, "The route", "#ffffff", moss, name="Route")
    o.picture(plan, o.panel(1)[0] + 285, 400, 2, "Route plan")
    o.text("3.2 km, mostly level,\nsuitable for pushchairs.", x_of(o, 1), 1100, 50, ink,
           frame=body_width(o, 1), name="Route text")
    # Inside: the cover's back, the middle, the back of the folded leaflet.
    stops = (("Stops 1 to 3", "1  Market Cross\nWhere the town began,\nin 1142.\n\n"
                               "2  Guildhall\nA timber hall of 1420.\n\n3  St Anne's Well"),
             ("Stops 4 and 5", "4  Castle Mound\nThe view reaches three\ncounties.\n\n"
                               "5  Weavers' Row\nCottages of 1650 with\ntheir looms."))
    for i, (title, lines) in enumerate(stops):
        n.band(i, 0, 110, stone if i == 0 else moss, title + " top")
        heading(n, i, 240, title, "#ffffff", stone, px=64, family="DejaVu Serif", name=title)
        n.text(lines, x_of(n, i), 440, 48, ink, frame=body_width(n, i), name=title + " text")
    n.picture(house, n.panel(1)[0] + 105, 1250, 1.5, "House inside")
    heading(n, 2, 240, "Town museum", "#ffffff", moss, name="Museum")
    n.text("Open Tuesday to Sunday\n10 am – 4 pm\n\n2 Castle Street\n01234 551100",
           x_of(n, 2), 440, 50, ink, frame=body_width(n, 2), name="Museum text")
    n.shape("rectangle", x_of(n, 2) - 20, 1000, body_width(n, 2) + 40, 300, fill=sand,
            stroke=stone, stroke_width=6, radius=24, name="Tour box")
    n.text("Guided walks every\nSaturday at 11 am.", x_of(n, 2) + 30, 1060, 56, stone, bold=True,
           name="Guided")
    n.band(2, 2380, 100, stone, "Back foot")
    return t


def art_exhibition():
    """A gate fold: the cover lies across both gates, its left half on the outside's last
    panel and its right half on the first; inside, a spread twice as wide as the gates."""
    ink, plum, cream, gold = "#2b2233", "#6d2f5b", "#fbf6ef", "#d9a441"
    t = Template(A4, LANDSCAPE, plum, cream, fold="gate")
    o, n = t.outside, t.inside
    heart, stage = heart_picture(), stage_picture()
    # The cover, left half
    c = x_of(o, 2)
    o.text("Open\nStudios", c, 260, 110, cream, "DejaVu Serif", bold=True, name="Title")
    o.text("Twelve artists\nat work", c, 700, 56, gold, name="Subtitle")
    o.picture(heart, o.panel(2)[0] + 114, 1100, 1, "Heart")
    o.band(2, 2300, 180, gold, "Cover foot left")
    # The cover, right half
    f = x_of(o, 0)
    o.text("3 – 5 May", f, 300, 80, gold, "DejaVu Sans", bold=True, name="Dates")
    o.text("The Mill Yard\nCanal Street", f, 460, 56, cream, name="Place")
    o.shape("rectangle", f - 20, 1100, body_width(o, 0) + 40, 240, fill=gold, radius=30,
            name="Free box")
    o.text("Free entry", f + 40, 1160, 72, plum, bold=True, name="Free entry")
    o.band(0, 2300, 180, gold, "Cover foot right")
    # The back
    b = x_of(o, 1)
    heading(o, 1, 200, "Getting there", plum, gold, name="Getting there")
    o.text("Five minutes' walk from the station along the canal.\nBus 7 stops at "
           "the Mill Yard gate.\n\nThe studios are on two floors; a lift\nreaches both.",
           b, 380, 48, cream, frame=body_width(o, 1), name="Directions")
    divider(o, 1, 900, gold, width=6)
    o.text("Mill Yard Artists · www.millyard.example", b, 1000, 48, cream, name="Organiser")
    # Inside: the two gates and the spread between them
    heading(n, 0, 200, "Welcome", "#ffffff", plum, name="Welcome")
    n.text("Every studio opens\nits doors: watch,\nask and try.", x_of(n, 0), 400, 50, ink,
           frame=body_width(n, 0), name="Welcome text")
    divider(n, 0, 800, gold, width=6)
    heading(n, 2, 200, "Workshops", "#ffffff", plum, name="Workshops")
    n.text("Saturday 2 pm\nprint a postcard\n\nSunday 11 am\nclay for children",
           x_of(n, 2), 400, 50, ink, frame=body_width(n, 2), name="Workshops text")
    divider(n, 2, 900, gold, width=6)
    n.band(1, 0, 120, plum, "Spread top")
    heading(n, 1, 260, "The studios", "#ffffff", gold, px=72, family="DejaVu Serif",
            name="Studios")
    n.text("Ground floor: painting, printmaking, ceramics and glass\n"
           "First floor: textiles, jewellery, photography and wood", x_of(n, 1), 480, 48, ink,
           frame=body_width(n, 1), name="Studios text")
    n.picture(stage, n.panel(1)[0] + 446, 800, 1.5, "Yard")
    n.band(1, 2380, 100, plum, "Spread foot")
    return t


TEMPLATES = {
    "cafe-menu": cafe_menu,
    "event": event,
    "small-business": small_business,
    "real-estate": real_estate,
    "non-profit": nonprofit,
    "school-courses": school_course,
    "walking-tour": walking_tour,
    "art-exhibition": art_exhibition,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    total = 0
    for name, make in TEMPLATES.items():
        data = make().bytes()
        total += len(data)
        with open(os.path.join(OUT, name + ".brc"), "wb") as f:
            f.write(data)
        print(f"{name}.brc: {len(data)} bytes")
    print(f"together {total} bytes")


if __name__ == "__main__":
    try:
        main()
    finally:
        shutil.rmtree(TMP, ignore_errors=True)
