#!/usr/bin/env python3
"""Draws Fablewick's button, key, message and background pictures as SVG files.

Usage: scripts/make-art.py [output folder]   (default: assets/art beside this script)

Every picture is written at the size of the place where the program shows it
(pixels = twips / 15), so nothing is stretched out of shape.  The drawing keeps
to what Qt Svg renders (SVG Tiny 1.2): paths, basic shapes, gradients, text with
one font family.  No filters, masks or style sheets.

The words on the buttons use Comic Neue (Debian: fonts-comic-neue); where it is
missing the system's default sans font takes its place.  Text sizes are worked
out from the widths of both fonts, so the words fit either way.
"""

import inspect
import math
import os
import sys

FONT = "Comic Neue"

# Advance widths (per 1000 units of font size) of Comic Neue Bold and of
# DejaVu Sans Bold, the usual stand-in when Comic Neue is not installed.
_WIDTHS = {
    'a': (508, 675), 'b': (525, 716), 'c': (470, 593), 'd': (522, 716), 'e': (491, 678),
    'f': (321, 435), 'g': (548, 716), 'h': (528, 712), 'i': (243, 343), 'j': (261, 343),
    'k': (487, 665), 'l': (236, 343), 'm': (796, 1042), 'n': (543, 712), 'o': (517, 687),
    'p': (521, 716), 'q': (511, 716), 'r': (403, 493), 's': (425, 595), 't': (328, 478),
    'u': (518, 712), 'v': (425, 652), 'w': (620, 924), 'x': (490, 645), 'y': (458, 652),
    'z': (429, 582), 'A': (552, 774), 'B': (611, 762), 'C': (601, 734), 'D': (623, 830),
    'E': (593, 683), 'F': (581, 683), 'G': (706, 821), 'H': (714, 837), 'I': (405, 372),
    'J': (471, 372), 'K': (563, 775), 'L': (513, 637), 'M': (806, 995), 'N': (652, 837),
    'O': (638, 850), 'P': (553, 733), 'Q': (695, 850), 'R': (583, 770), 'S': (546, 720),
    'T': (524, 682), 'U': (669, 812), 'V': (538, 774), 'W': (847, 1103), 'X': (707, 771),
    'Y': (582, 724), 'Z': (575, 725), '0': (572, 696), '1': (393, 696), '2': (498, 696),
    '3': (493, 696), '4': (469, 696), '5': (531, 696), '6': (523, 696), '7': (450, 696),
    '8': (512, 696), '9': (523, 696), ' ': (356, 348), '.': (181, 380), ',': (191, 380),
    '!': (261, 456), '?': (499, 580), "'": (206, 306), '-': (409, 415), ':': (207, 400),
    '(': (357, 457), ')': (357, 457), '&': (625, 872), '/': (438, 365), '+': (440, 838),
    '\u2019': (204, 380),
}


def text_width(s, size):
    """Width of s at the given size: (in Comic Neue, in the stand-in font)."""
    comic = sum(_WIDTHS.get(c, (600, 760))[0] for c in s)
    other = sum(_WIDTHS.get(c, (600, 760))[1] for c in s)
    return comic * size / 1000.0, other * size / 1000.0


def fit_size(s, room, most, spare=None):
    """The largest text size up to `most` at which s fits `room` pixels in
    Comic Neue and `spare` pixels (default room * 1.15) in the stand-in font."""
    spare = room * 1.15 if spare is None else spare
    comic, other = text_width(s, 1000.0)
    size = min(most, room * 1000.0 / comic, spare * 1000.0 / other)
    return math.floor(size * 2) / 2.0


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def f(v):
    """A number written short."""
    if abs(v - round(v)) < 1e-6:
        return str(int(round(v)))
    return ("%.2f" % v).rstrip("0").rstrip(".")


# ---------------------------------------------------------------- colours

def _rgb(hexcol):
    h = hexcol.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def mix(a, b, t):
    """a moved a fraction t of the way towards b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def lighter(c, t):
    return mix(c, "#FFFFFF", t)


def darker(c, t):
    return mix(c, "#000000", t)


def grey(c):
    r, g, b = _rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    return _hex([y, y, y])


# Button colours: saturated enough for white words to stand out.
ORANGE = "#E8590C"
RED = "#C92A2A"
BLUE = "#1864AB"
PURPLE = "#7048E8"
TEAL = "#0C8599"
GREEN = "#2B8A3E"
AMBER = "#F08C00"
PINK = "#C2255C"
BROWN = "#8B5A2B"
INK = "#1B1F3B"          # the dark of outlines and words on light ground
CREAM = "#FFF9DB"


# ---------------------------------------------------------------- documents

class Svg:
    """One picture: collects definitions and drawing, hands out unique ids."""

    def __init__(self, w, h, title):
        self.w, self.h, self.title = w, h, title
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, stem):
        self._n += 1
        return "%s%d" % (stem, self._n)

    def add(self, *parts):
        self.body.extend(p for p in parts if p)

    def vgrad(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient over the shape's box; stops are (offset, colour[, opacity])."""
        gid = self.uid("g")
        s = "".join(
            '<stop offset="%s" stop-color="%s"%s/>' % (
                f(st[0]), st[1], (' stop-opacity="%s"' % f(st[2])) if len(st) > 2 else "")
            for st in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def rgrad(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.uid("r")
        s = "".join(
            '<stop offset="%s" stop-color="%s"%s/>' % (
                f(st[0]), st[1], (' stop-opacity="%s"' % f(st[2])) if len(st) > 2 else "")
            for st in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), s))
        return "url(#%s)" % gid

    def text(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>\n',
               '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
               'width="%d" height="%d" viewBox="0 0 %d %d">\n' % (self.w, self.h, self.w, self.h),
               '<title>%s</title>\n' % esc(self.title)]
        if self.defs:
            out.append("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n")
        out.append("\n".join(self.body) + "\n</svg>\n")
        return "".join(out)


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=1, extra=""):
    s = '<rect x="%s" y="%s" width="%s" height="%s"' % (f(x), f(y), f(w), f(h))
    if rx:
        s += ' rx="%s" ry="%s"' % (f(rx), f(rx))
    s += ' fill="%s"' % fill
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + extra + "/>"


def circle(cx, cy, r, fill, stroke=None, sw=1, extra=""):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (f(cx), f(cy), f(r), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + extra + "/>"


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=1, extra=""):
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (f(cx), f(cy), f(rx), f(ry), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + extra + "/>"


def path(d, fill="none", stroke=None, sw=1, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (stroke, f(sw))
    return s + extra + "/>"


def poly(points, fill, stroke=None, sw=1, extra=""):
    pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
    s = '<polygon points="%s" fill="%s"' % (pts, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(sw))
    return s + extra + "/>"


# The words drawn in the pictures, in the language the pictures are made for (English
# when none is given): filled from translations/art_<language>.txt.
LANGUAGE_WORDS = {}


def T(s):
    return LANGUAGE_WORDS.get(s, s)


def words(x, y, s, size, fill, anchor="middle", weight=700, extra=""):
    s = T(s)
    return ('<text x="%s" y="%s" font-family="%s" font-weight="%d" font-size="%s" '
            'text-anchor="%s" fill="%s"%s>%s</text>' % (
                f(x), f(y), FONT, weight, f(size), anchor, fill, extra, esc(s)))


def outlined_words(x, y, s, size, fill, outline, width, anchor="middle", weight=700):
    s = T(s)
    """Words with a border all round: the outline drawn first, the fill on top."""
    under = ('<text x="%s" y="%s" font-family="%s" font-weight="%d" font-size="%s" '
             'text-anchor="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</text>'
             % (f(x), f(y), FONT, weight, f(size), anchor, outline, outline, f(width), esc(s)))
    return under + "\n" + words(x, y, s, size, fill, anchor, weight)


def baseline(cy, size):
    """The baseline that centres capital letters and most small ones on cy."""
    return cy + size * 0.35


def star_points(cx, cy, r, inner=0.45, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + i * 180.0 / n)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star(cx, cy, r, fill, stroke=None, sw=1, inner=0.45):
    return poly(star_points(cx, cy, r, inner), fill, stroke, sw)


def sparkle(cx, cy, r, fill):
    """A four-pointed twinkle."""
    return poly(star_points(cx, cy, r, 0.28, 4), fill)


# ---------------------------------------------------------------- icons
# Each icon is drawn centred on (cx, cy) within a square of side s.

def icon_play(cx, cy, s, c):
    return poly([(cx - s * 0.3, cy - s * 0.4), (cx + s * 0.42, cy), (cx - s * 0.3, cy + s * 0.4)], c,
                c, s * 0.08)


def icon_pause(cx, cy, s, c):
    w, h = s * 0.22, s * 0.76
    return (rect(cx - s * 0.3, cy - h / 2, w, h, c, rx=s * 0.05) +
            rect(cx + s * 0.08, cy - h / 2, w, h, c, rx=s * 0.05))


def icon_stop(cx, cy, s, c):
    return rect(cx - s * 0.34, cy - s * 0.34, s * 0.68, s * 0.68, c, rx=s * 0.08)


def icon_rewind(cx, cy, s, c, twice=False):
    """One or two back-pointing triangles."""
    h = s * 0.36
    if not twice:
        return poly([(cx + s * 0.3, cy - h), (cx - s * 0.3, cy), (cx + s * 0.3, cy + h)], c, c, s * 0.06)
    return (poly([(cx + s * 0.02, cy - h), (cx - s * 0.42, cy), (cx + s * 0.02, cy + h)], c, c, s * 0.06) +
            poly([(cx + s * 0.44, cy - h), (cx, cy), (cx + s * 0.44, cy + h)], c, c, s * 0.06))


def icon_tick(cx, cy, s, c, sw=None):
    sw = sw or s * 0.16
    return path("M%s,%s L%s,%s L%s,%s" % (f(cx - s * 0.36), f(cy + s * 0.02), f(cx - s * 0.1), f(cy + s * 0.3),
                                         f(cx + s * 0.38), f(cy - s * 0.3)), stroke=c, sw=sw)


def icon_cross(cx, cy, s, c, sw=None):
    sw = sw or s * 0.16
    a = s * 0.3
    return path("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(cx - a), f(cy - a), f(cx + a), f(cy + a),
                                                 f(cx + a), f(cy - a), f(cx - a), f(cy + a)), stroke=c, sw=sw)


def icon_back(cx, cy, s, c):
    """A bold curved arrow turning back to the left."""
    sw = s * 0.15
    d = "M%s,%s C%s,%s %s,%s %s,%s" % (
        f(cx + s * 0.38), f(cy + s * 0.34),
        f(cx + s * 0.42), f(cy - s * 0.12),
        f(cx + s * 0.12), f(cy - s * 0.2),
        f(cx - s * 0.14), f(cy - s * 0.2))
    head = poly([(cx - s * 0.44, cy - s * 0.2), (cx - s * 0.1, cy - s * 0.46), (cx - s * 0.1, cy + s * 0.06)], c,
                c, s * 0.05)
    return path(d, stroke=c, sw=sw) + head


def icon_arrow(cx, cy, s, c, direction):
    """A solid block arrow pointing right, left, up or down."""
    pts = [(-0.42, -0.13), (0.02, -0.13), (0.02, -0.36), (0.44, 0), (0.02, 0.36), (0.02, 0.13), (-0.42, 0.13)]
    turn = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    a = math.radians(turn)
    out = []
    for x, y in pts:
        out.append((cx + s * (x * math.cos(a) - y * math.sin(a)), cy + s * (x * math.sin(a) + y * math.cos(a))))
    return poly(out, c, c, s * 0.05)


def icon_speaker(cx, cy, s, c, waves=True, wave_colour=None):
    body = poly([(cx - s * 0.42, cy - s * 0.14), (cx - s * 0.22, cy - s * 0.14), (cx + s * 0.02, cy - s * 0.38),
                 (cx + s * 0.02, cy + s * 0.38), (cx - s * 0.22, cy + s * 0.14), (cx - s * 0.42, cy + s * 0.14)],
                c, c, s * 0.05)
    if not waves:
        return body
    wc = wave_colour or c
    out = [body]
    for i, r in enumerate((0.17, 0.3, 0.43)):
        a = math.radians(40)
        x0, y0 = cx + s * 0.04 + s * r * math.cos(a), cy - s * r * math.sin(a)
        x1, y1 = x0, cy + s * r * math.sin(a)
        out.append(path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(x0), f(y0), f(s * r), f(s * r), f(x1), f(y1)),
                        stroke=wc, sw=s * 0.07))
    return "".join(out)


def icon_mic(cx, cy, s, c, accent=None):
    accent = accent or c
    head = rect(cx - s * 0.14, cy - s * 0.44, s * 0.28, s * 0.5, c, rx=s * 0.14)
    cup = path("M%s,%s A%s,%s 0 0 0 %s,%s" % (f(cx - s * 0.26), f(cy - s * 0.06), f(s * 0.26), f(s * 0.26),
                                             f(cx + s * 0.26), f(cy - s * 0.06)), stroke=accent, sw=s * 0.07)
    stem = path("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(cx), f(cy + s * 0.2), f(cx), f(cy + s * 0.36),
                                                 f(cx - s * 0.18), f(cy + s * 0.4), f(cx + s * 0.18), f(cy + s * 0.4)),
                stroke=accent, sw=s * 0.08)
    return head + cup + stem


def icon_headphones(cx, cy, s, c):
    band = path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(cx - s * 0.34), f(cy + s * 0.08), f(s * 0.34), f(s * 0.36),
                                              f(cx + s * 0.34), f(cy + s * 0.08)), stroke=c, sw=s * 0.1)
    left = rect(cx - s * 0.46, cy - s * 0.02, s * 0.22, s * 0.4, c, rx=s * 0.08)
    right = rect(cx + s * 0.24, cy - s * 0.02, s * 0.22, s * 0.4, c, rx=s * 0.08)
    return band + left + right


def icon_pencil(cx, cy, s, c, tip="#FFD8A8", lead=INK):
    g = '<g transform="translate(%s,%s) rotate(-45)">' % (f(cx), f(cy))
    body = rect(-s * 0.3, -s * 0.12, s * 0.6, s * 0.24, c)
    end = rect(-s * 0.44, -s * 0.12, s * 0.14, s * 0.24, "#F783AC")
    cone = poly([(s * 0.3, -s * 0.12), (s * 0.5, 0), (s * 0.3, s * 0.12)], tip)
    point = poly([(s * 0.43, -s * 0.04), (s * 0.5, 0), (s * 0.43, s * 0.04)], lead)
    return g + body + end + cone + point + "</g>"


def icon_book(cx, cy, s, c, detail="#FFFFFF"):
    page = detail
    """An open book seen from the front."""
    left = path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f(cx), f(cy - s * 0.22), f(cx - s * 0.22), f(cy - s * 0.36), f(cx - s * 0.46), f(cy - s * 0.26),
        f(cx - s * 0.46), f(cy + s * 0.3), f(cx - s * 0.22), f(cy + s * 0.2), f(cx), f(cy + s * 0.32)), page, c,
        s * 0.06)
    right = path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f(cx), f(cy - s * 0.22), f(cx + s * 0.22), f(cy - s * 0.36), f(cx + s * 0.46), f(cy - s * 0.26),
        f(cx + s * 0.46), f(cy + s * 0.3), f(cx + s * 0.22), f(cy + s * 0.2), f(cx), f(cy + s * 0.32)), page, c,
        s * 0.06)
    lines = ""
    for i in range(3):
        y = cy - s * 0.12 + i * s * 0.12
        lines += path("M%s,%s L%s,%s M%s,%s L%s,%s" % (
            f(cx - s * 0.36), f(y), f(cx - s * 0.1), f(y + s * 0.02),
            f(cx + s * 0.1), f(y + s * 0.02), f(cx + s * 0.36), f(y)), stroke=c, sw=s * 0.035)
    return left + right + lines


def icon_bubble(cx, cy, s, c, detail=None):
    """A speech bubble, with three dots of talk when a detail colour is given."""
    body = ellipse(cx, cy - s * 0.07, s * 0.46, s * 0.32, c)
    tail = poly([(cx - s * 0.24, cy + s * 0.1), (cx - s * 0.36, cy + s * 0.42), (cx - s * 0.02, cy + s * 0.2)], c)
    dots = ""
    if detail:
        dots = "".join(circle(cx + i * s * 0.2, cy - s * 0.07, s * 0.065, detail) for i in (-1, 0, 1))
    return body + tail + dots


def icon_printer(cx, cy, s, c, detail="#FFFFFF"):
    paper = detail
    sheet = rect(cx - s * 0.24, cy - s * 0.44, s * 0.48, s * 0.32, paper, stroke=c, sw=s * 0.06)
    box = rect(cx - s * 0.44, cy - s * 0.16, s * 0.88, s * 0.4, c, rx=s * 0.08)
    out = rect(cx - s * 0.26, cy + s * 0.08, s * 0.52, s * 0.36, paper, stroke=c, sw=s * 0.06)
    return sheet + box + out


def icon_save(cx, cy, s, c, detail="#FFFFFF"):
    label = detail
    """A floppy disc, the usual sign for saving."""
    body = path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        f(cx - s * 0.42), f(cy - s * 0.42), f(cx + s * 0.26), f(cy - s * 0.42), f(cx + s * 0.42), f(cy - s * 0.26),
        f(cx + s * 0.42), f(cy + s * 0.42), f(cx - s * 0.42), f(cy + s * 0.42)), c)
    shutter = rect(cx - s * 0.22, cy - s * 0.42, s * 0.4, s * 0.26, label)
    tag = rect(cx - s * 0.28, cy + s * 0.04, s * 0.56, s * 0.32, label, rx=s * 0.04)
    return body + shutter + rect(cx + s * 0.04, cy - s * 0.38, s * 0.1, s * 0.18, c) + tag


def icon_copy(cx, cy, s, c, detail="#FFFFFF"):
    paper = detail
    back = rect(cx - s * 0.4, cy - s * 0.42, s * 0.52, s * 0.62, paper, rx=s * 0.06, stroke=c, sw=s * 0.07)
    front = rect(cx - s * 0.1, cy - s * 0.2, s * 0.52, s * 0.62, paper, rx=s * 0.06, stroke=c, sw=s * 0.07)
    lines = "".join(path("M%s,%s L%s,%s" % (f(cx - s * 0.01), f(cy - s * 0.06 + i * s * 0.14), f(cx + s * 0.32),
                                            f(cy - s * 0.06 + i * s * 0.14)), stroke=c, sw=s * 0.05)
                    for i in range(3))
    return back + front + lines


def icon_paste(cx, cy, s, c, detail="#FFFFFF"):
    paper = detail
    board = rect(cx - s * 0.34, cy - s * 0.36, s * 0.68, s * 0.8, c, rx=s * 0.08)
    sheet = rect(cx - s * 0.24, cy - s * 0.22, s * 0.48, s * 0.58, paper)
    clip = rect(cx - s * 0.16, cy - s * 0.46, s * 0.32, s * 0.16, paper, rx=s * 0.05, stroke=c, sw=s * 0.05)
    return board + sheet + clip


def icon_folder(cx, cy, s, c, detail=None):
    front = detail or lighter(c, 0.25)
    back = path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        f(cx - s * 0.44), f(cy - s * 0.32), f(cx - s * 0.14), f(cy - s * 0.32), f(cx - s * 0.06),
        f(cy - s * 0.22), f(cx + s * 0.44), f(cy - s * 0.22), f(cx + s * 0.44), f(cy + s * 0.34),
        f(cx - s * 0.44), f(cy + s * 0.34)), c)
    lid = rect(cx - s * 0.44, cy - s * 0.1, s * 0.88, s * 0.44, front, rx=s * 0.04)
    return back + lid


def icon_picture(cx, cy, s, c, sky="#A5D8FF"):
    """A small framed landscape: a picture."""
    frame = rect(cx - s * 0.44, cy - s * 0.34, s * 0.88, s * 0.68, sky, stroke=c, sw=s * 0.07)
    sun = circle(cx + s * 0.2, cy - s * 0.12, s * 0.09, "#FFD43B")
    hills = path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        f(cx - s * 0.4), f(cy + s * 0.3), f(cx - s * 0.16), f(cy - s * 0.04), f(cx + s * 0.04), f(cy + s * 0.16),
        f(cx + s * 0.16), f(cy + s * 0.06), f(cx + s * 0.4), f(cy + s * 0.3)), "#40C057")
    return frame + sun + hills


def icon_bin(cx, cy, s, c):
    lid = rect(cx - s * 0.36, cy - s * 0.36, s * 0.72, s * 0.1, c, rx=s * 0.03)
    knob = rect(cx - s * 0.1, cy - s * 0.46, s * 0.2, s * 0.1, c, rx=s * 0.03)
    can = path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f(cx - s * 0.3), f(cy - s * 0.2), f(cx + s * 0.3),
                                                 f(cy - s * 0.2), f(cx + s * 0.24), f(cy + s * 0.44),
                                                 f(cx - s * 0.24), f(cy + s * 0.44)), c)
    return lid + knob + can


def arrow_head(x, y, dx, dy, size, c):
    """A triangle with its tip at (x, y) pointing along (dx, dy)."""
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    bx, by = x - ux * size, y - uy * size
    return poly([(x, y), (bx - uy * size * 0.6, by + ux * size * 0.6), (bx + uy * size * 0.6, by - ux * size * 0.6)], c)


def icon_restore(cx, cy, s, c):
    """A circular arrow going back round."""
    r = s * 0.3
    a0, a1 = math.radians(-40), math.radians(200)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    arc = path("M%s,%s A%s,%s 0 1 1 %s,%s" % (f(x0), f(y0), f(r), f(r), f(x1), f(y1)), stroke=c, sw=s * 0.12)
    # Tangent in the direction of travel (angle increasing) at the end of the arc.
    tx, ty = -math.sin(a1), math.cos(a1)
    head = arrow_head(x1 + tx * s * 0.16, y1 + ty * s * 0.16, tx, ty, s * 0.26, c)
    return arc + head


def icon_plus(cx, cy, s, c):
    a = s * 0.36
    return path("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(cx - a), f(cy), f(cx + a), f(cy), f(cx), f(cy - a), f(cx),
                                                 f(cy + a)), stroke=c, sw=s * 0.2)


def icon_door(cx, cy, s, c, inside="#FFF3BF"):
    frame = rect(cx - s * 0.3, cy - s * 0.44, s * 0.6, s * 0.88, inside, stroke=c, sw=s * 0.08)
    door = poly([(cx - s * 0.3, cy - s * 0.44), (cx + s * 0.12, cy - s * 0.34), (cx + s * 0.12, cy + s * 0.46),
                 (cx - s * 0.3, cy + s * 0.44)], c)
    knob = circle(cx + s * 0.02, cy + s * 0.04, s * 0.05, inside)
    return frame + door + knob


def icon_sunset(cx, cy, s, c="#FFFFFF"):
    """Half a sun on the sea: the sign for endings."""
    sun = path("M%s,%s A%s,%s 0 0 1 %s,%s Z" % (f(cx - s * 0.3), f(cy + s * 0.08), f(s * 0.3), f(s * 0.3),
                                               f(cx + s * 0.3), f(cy + s * 0.08)), "#FFD43B", c, s * 0.05)
    sea = "".join(path("M%s,%s L%s,%s" % (f(cx - s * (0.44 - i * 0.1)), f(cy + s * (0.18 + i * 0.12)),
                                          f(cx + s * (0.44 - i * 0.1)), f(cy + s * (0.18 + i * 0.12))),
                       stroke=c, sw=s * 0.07) for i in range(3))
    return sun + sea


def icon_key(cx, cy, s, c):
    ring = circle(cx - s * 0.24, cy, s * 0.17, "none", c, s * 0.09)
    shaft = path("M%s,%s L%s,%s M%s,%s L%s,%s M%s,%s L%s,%s" % (
        f(cx - s * 0.07), f(cy), f(cx + s * 0.44), f(cy),
        f(cx + s * 0.3), f(cy), f(cx + s * 0.3), f(cy + s * 0.16),
        f(cx + s * 0.4), f(cy), f(cx + s * 0.4), f(cy + s * 0.12)), stroke=c, sw=s * 0.09)
    return ring + shaft


def icon_candle(cx, cy, s, c="#FFFFFF"):
    """A candle with a lit wick."""
    wax = rect(cx - s * 0.13, cy - s * 0.08, s * 0.26, s * 0.5, c, rx=s * 0.04)
    flame = path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f(cx), f(cy - s * 0.46), f(cx + s * 0.16), f(cy - s * 0.26), f(cx + s * 0.12), f(cy - s * 0.12),
        f(cx), f(cy - s * 0.12), f(cx - s * 0.12), f(cy - s * 0.12), f(cx - s * 0.16), f(cy - s * 0.26),
        f(cx), f(cy - s * 0.46)), "#FFD43B", "#F76707", s * 0.03)
    return wax + flame


# ---------------------------------------------------------------- buttons

def draw_icon(icon, cx, cy, s, c, detail):
    """Calls an icon, giving it the detail colour when it takes one."""
    if "detail" in inspect.signature(icon).parameters:
        return icon(cx, cy, s, c, detail=detail)
    return icon(cx, cy, s, c)


def button(w, h, label, colour, state="up", icon=None, title=None, size=None, icon_only=False,
           radius=None, disc=False):
    """A raised button; `state` is "up", "down" (pressed) or "off" (greyed).

    `icon` is a function (cx, cy, s, colour) drawing the icon; with words it sits
    on the left, without words in the middle."""
    doc = Svg(w, h, title or ("%s (%s)" % (label or "button", state)))
    label = T(label) if label else label   # before it is fitted to the button
    pressed = state == "down"
    off = state == "off"
    base = grey(lighter(colour, 0.45)) if off else colour
    edge = darker(base, 0.45)
    depth = max(2.0, round(h * 0.09))
    r = radius if radius is not None else min(h * 0.3, 16)
    sw = max(1.2, min(2.5, h * 0.045))
    # The shadow the raised button casts; gone when pressed.
    if not pressed:
        doc.add(rect(1.5, 1.5 + depth * 0.6, w - 3, h - 3 - depth * 0.6, darker(base, 0.3), rx=r,
                     extra=' fill-opacity="0.35"'))
    if pressed:
        face_top, face_h = 1 + depth, h - 2 - depth
        doc.add(rect(1, 1, w - 2, h - 2, edge, rx=r))
        fill = doc.vgrad([(0, darker(base, 0.3)), (0.45, darker(base, 0.08)), (1, base)])
    else:
        face_top, face_h = 1, h - 2 - depth
        doc.add(rect(1, 1 + depth, w - 2, h - 2 - depth, edge, rx=r))
        fill = doc.vgrad([(0, lighter(base, 0.35)), (0.5, base), (1, darker(base, 0.08))])
    doc.add(rect(1, face_top, w - 2, face_h, fill, rx=r, stroke=edge, sw=sw))
    if pressed:
        # Shade inside the top and left edges: the face sits in a hollow.
        doc.add(rect(1 + sw / 2, face_top + sw / 2, w - 2 - sw, face_h * 0.45,
                     doc.vgrad([(0, "#000000", 0.35), (1, "#000000", 0)]), rx=max(r - sw / 2, 0)))
        doc.add(rect(1 + sw / 2, face_top + sw / 2, min(w * 0.25, face_h), face_h - sw,
                     doc.vgrad([(0, "#000000", 0.22), (1, "#000000", 0)], x2=1, y2=0), rx=max(r - sw / 2, 0)))
    elif not off:
        # A soft shine across the upper half.
        doc.add(rect(1 + r * 0.5, face_top + sw, w - 2 - r, face_h * 0.42,
                     doc.vgrad([(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0.05)]), rx=min(r, face_h * 0.2)))
    ink = "#8C8C8C" if off else ("#F1F3F5" if pressed else "#FFFFFF")
    shade = darker(base, 0.55)
    cy = face_top + face_h / 2
    left_pad = max(r * 0.6, h * 0.18)
    tx0, tx1 = left_pad, w - left_pad
    detail = lighter(base, 0.1) if pressed else base
    if icon is not None:
        if icon_only or not label:
            s = min(face_h * 0.74, w * 0.74)
            if not off:
                doc.add(draw_icon(icon, w / 2 + 1, cy + 1.2, s, shade, shade))
            doc.add(draw_icon(icon, w / 2, cy, s, ink, detail))
        elif disc:
            # The icon in its own colour on a white disc.
            rr = face_h * 0.42
            icx = left_pad * 0.5 + rr
            doc.add(circle(icx + 1, cy + 1.5, rr, shade))
            doc.add(circle(icx, cy, rr, "#FFFFFF" if not pressed else "#E9ECEF", edge, sw))
            doc.add(draw_icon(icon, icx, cy, rr * 1.45, base, "#FFFFFF"))
            tx0 = icx + rr + h * 0.1
        else:
            s = face_h * 0.66
            icx = left_pad + s / 2
            if not off:
                doc.add(draw_icon(icon, icx + 1, cy + 1.2, s, shade, shade))
            doc.add(draw_icon(icon, icx, cy, s, ink, detail))
            tx0 = icx + s / 2 + h * 0.12
    if label and not icon_only:
        room = tx1 - tx0
        fs = size or fit_size(label, room, face_h * 0.62, spare=room + left_pad * 0.8)
        x = (tx0 + tx1) / 2
        y = baseline(cy, fs)
        if not off:
            doc.add(words(x + max(1, fs * 0.05), y + max(1, fs * 0.06), label, fs, shade))
        doc.add(words(x, y, label, fs, ink))
    return doc


def keycap(w, h, label=None, arrow=None, title=None, size=None):
    """A keyboard key seen from above and a little in front."""
    doc = Svg(w, h, title or ("%s key" % (label or arrow)))
    depth = max(2.0, round(h * 0.12))
    r = min(h * 0.22, 6)
    doc.add(rect(0.5, 0.5, w - 1, h - 1, "#495057", rx=r))
    face = doc.vgrad([(0, "#FFFFFF"), (1, "#DEE2E6")])
    doc.add(rect(2, 1.5, w - 4, h - 3 - depth, face, rx=max(r - 1, 1), stroke="#868E96", sw=0.8))
    fh = h - 3 - depth
    cy = 1.5 + fh / 2
    if arrow:
        doc.add(icon_arrow(w / 2, cy, fh * 0.8, INK, arrow))
    if label:
        room = w - 8 if not arrow else w * 0.5
        fs = size or fit_size(label, room, fh * 0.62, spare=w - 5)
        doc.add(words(w / 2, baseline(cy, fs), label, fs, INK))
    return doc


def enter_key(w, h):
    doc = Svg(w, h, "Enter key")
    depth = max(2.0, round(h * 0.12))
    r = min(h * 0.22, 6)
    doc.add(rect(0.5, 0.5, w - 1, h - 1, "#495057", rx=r))
    doc.add(rect(2, 1.5, w - 4, h - 3 - depth, doc.vgrad([(0, "#FFFFFF"), (1, "#DEE2E6")]), rx=max(r - 1, 1),
                 stroke="#868E96", sw=0.8))
    fh = h - 3 - depth
    cy = 1.5 + fh / 2
    fs = fit_size("Enter", w * 0.62, fh * 0.6, spare=w * 0.66)
    doc.add(words(4 + w * 0.31, baseline(cy, fs), "Enter", fs, INK))
    # The bent return arrow on the right.
    ax = w - 5 - fh * 0.5
    doc.add(path("M%s,%s L%s,%s L%s,%s" % (f(w - 5.5), f(cy - fh * 0.3), f(w - 5.5), f(cy + fh * 0.08),
                                           f(ax + 2), f(cy + fh * 0.08)), stroke=INK, sw=1.8))
    doc.add(poly([(ax - 2, cy + fh * 0.08), (ax + 3, cy - fh * 0.12), (ax + 3, cy + fh * 0.28)], INK))
    return doc


def space_key(w, h):
    doc = keycap(w, h, None, None, "Space bar")
    fh = h - 3 - max(2.0, round(h * 0.12))
    cy = 1.5 + fh / 2
    fs = fh * 0.62
    doc.add(words(w / 2, baseline(cy, fs), "Space bar", fs, INK))
    # The little "under-bracket" sign of a space, both sides of the word.
    for x in (w * 0.18, w * 0.82):
        doc.add(path("M%s,%s L%s,%s L%s,%s L%s,%s" % (f(x - 12), f(cy - 3), f(x - 12), f(cy + 4), f(x + 12),
                                                      f(cy + 4), f(x + 12), f(cy - 3)), stroke=INK, sw=1.8))
    return doc


# ---------------------------------------------------------------- animations

def recording_frame(frame):
    w, h = 124, 28
    doc = Svg(w, h, "Recording" + (" (blink)" if frame else ""))
    doc.add(rect(0.5, 0.5, w - 1, h - 1, doc.vgrad([(0, "#343A40"), (1, "#15171A")]), rx=13, stroke="#000000",
                 sw=1))
    if frame == 0:
        doc.add(circle(16, 14, 10, doc.rgrad([(0, "#FF6B6B", 0.8), (1, "#FF6B6B", 0)])))
        doc.add(circle(16, 14, 7, "#FA5252", "#FFE3E3", 1.2))
    else:
        doc.add(circle(16, 14, 7, "#862E2E", "#C92A2A", 1.2))
    doc.add(words(72, baseline(14, 15), "Recording", 15, "#FFFFFF"))
    return doc


def paused_frame(frame):
    w, h = 124, 28
    doc = Svg(w, h, "Paused" + (" (blink)" if frame else ""))
    doc.add(rect(0.5, 0.5, w - 1, h - 1, doc.vgrad([(0, "#FFE066"), (1, "#FAB005")]), rx=13, stroke="#A16207",
                 sw=1))
    bars = "#212529" if frame == 0 else "#C79A1A"
    doc.add(rect(10, 7, 5, 14, bars, rx=1.5) + rect(18, 7, 5, 14, bars, rx=1.5))
    doc.add(words(74, baseline(14, 15), "Paused", 15, "#212529"))
    return doc


def round_button(size, colour, state, icon, title):
    """A round button for the little on-screen controls (speech, pause)."""
    return button(size, size, None, colour, state, icon=icon, title=title, radius=size * 0.48)


# ---------------------------------------------------------------- big pictures

def menu_frame():
    w, h = 400, 75
    doc = Svg(w, h, "Frame behind a menu button")
    doc.add(rect(2, 3, w - 4, h - 4, "#000000", rx=20, extra=' fill-opacity="0.25"'))
    doc.add(rect(1, 1, w - 2, h - 3, doc.vgrad([(0, "#FFF3BF"), (1, "#FFD43B")]), rx=20, stroke="#A0522D", sw=2.5))
    doc.add(rect(8, 7, w - 16, h - 15, "none", rx=15, stroke="#FFFFFF", sw=1.5, extra=' stroke-opacity="0.8"'))
    doc.add(star(17, 37, 9, "#F76707", "#A0522D", 1))
    doc.add(sparkle(w - 8, 37, 6, "#F76707"))
    return doc


def menu_background():
    w, h = 501, 531
    doc = Svg(w, h, "Fablewick menu")
    doc.add(rect(0, 0, w, h, doc.vgrad([(0, "#94D82D"), (0.55, "#74AD19"), (1, "#5C940D")])))
    # Soft rolling hills behind everything.
    doc.add(path("M0,300 C120,250 240,330 360,280 C420,255 470,270 501,285 L501,531 L0,531 Z",
                 "#82C91E", extra=' fill-opacity="0.55"'))
    doc.add(path("M0,390 C140,350 260,420 380,380 C440,360 480,370 501,380 L501,531 L0,531 Z",
                 "#66A80F", extra=' fill-opacity="0.6"'))
    # Little stars and twinkles in the side margins.
    for x, y, r in ((24, 150, 9), (478, 170, 8), (30, 260, 6), (470, 300, 10), (22, 360, 8), (482, 400, 6),
                    (40, 430, 5), (462, 440, 7), (30, 40, 7), (380, 58, 6)):
        doc.add(star(x, y, r, "#FFF3BF", "#E67700", 1))
    for x, y in ((60, 90, ), (440, 95), (12, 210), (490, 230), (12, 310), (490, 350)):
        doc.add(sparkle(x, y, 6, "#FFFFFF"))
    # The title on a scroll-like banner, clear of the Finished button at the top right.
    doc.add(path("M70,22 L372,22 L362,52 L372,84 L70,84 L80,52 Z", "#FFFFFF", "#2B8A3E", 3,
                 extra=' fill-opacity="0.92"'))
    doc.add(icon_book(108, 53, 44, "#1864AB"))
    doc.add(outlined_words(238, 68, "Fablewick", 44, "#F76707", "#5F3DC4", 5))
    doc.add(outlined_words(221, 99, "Choose what you want to do", 15, "#FFFFFF", "#2B8A3E", 4))
    # A light strip at the bottom for the information line, whole above the window's edge.
    doc.add(rect(94, 493, 334, 34, "#FFF9DB", rx=14, stroke="#2B8A3E", sw=2))
    return doc


def castle(x, y, s, c, roof):
    """A little castle whose base is centred at (x, y)."""
    out = [rect(x - s * 0.5, y - s * 0.5, s, s * 0.5, c),
           rect(x - s * 0.62, y - s * 0.8, s * 0.26, s * 0.8, c),
           rect(x + s * 0.36, y - s * 0.8, s * 0.26, s * 0.8, c),
           rect(x - s * 0.15, y - s * 0.95, s * 0.3, s * 0.95, c),
           poly([(x - s * 0.68, y - s * 0.8), (x - s * 0.49, y - s * 1.12), (x - s * 0.3, y - s * 0.8)], roof),
           poly([(x + s * 0.3, y - s * 0.8), (x + s * 0.49, y - s * 1.12), (x + s * 0.68, y - s * 0.8)], roof),
           poly([(x - s * 0.2, y - s * 0.95), (x, y - s * 1.32), (x + s * 0.2, y - s * 0.95)], roof),
           path("M%s,%s L%s,%s L%s,%s Z" % (f(x), f(y - s * 1.32), f(x), f(y - s * 1.5), f(x + s * 0.16),
                                            f(y - s * 1.42)), "#FA5252", "#FA5252", 1),
           path("M%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (f(x - s * 0.11), f(y), f(s * 0.11), f(s * 0.11),
                                                       f(x + s * 0.11), f(y), f(x - s * 0.11), f(y)), "#5C3D2E"),
           rect(x - s * 0.06, y - s * 0.7, s * 0.12, s * 0.14, "#FFE066", rx=s * 0.06)]
    return "".join(out)


def rocket(x, y, s, angle=30):
    g = '<g transform="translate(%s,%s) rotate(%s)">' % (f(x), f(y), f(angle))
    body = path("M0,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s 0,%s Z" % (
        f(-s * 0.6), f(s * 0.22), f(-s * 0.4), f(s * 0.22), f(s * 0.1), f(s * 0.18), f(s * 0.3), f(-s * 0.18),
        f(s * 0.3), f(-s * 0.22), f(s * 0.1), f(-s * 0.22), f(-s * 0.4), f(-s * 0.6)), "#F1F3F5", "#495057", 1.5)
    window = circle(0, -s * 0.15, s * 0.09, "#74C0FC", "#495057", 1.5)
    finl = poly([(-s * 0.18, s * 0.1), (-s * 0.34, s * 0.36), (-s * 0.16, s * 0.3)], "#FA5252")
    finr = poly([(s * 0.18, s * 0.1), (s * 0.34, s * 0.36), (s * 0.16, s * 0.3)], "#FA5252")
    fire = path("M%s,%s Q0,%s %s,%s Z" % (f(-s * 0.12), f(s * 0.3), f(s * 0.75), f(s * 0.12), f(s * 0.3)),
                "#FFD43B", "#F76707", 1.2)
    return g + fire + finl + finr + body + window + "</g>"


def fish(x, y, s, c, flip=False):
    g = '<g transform="translate(%s,%s) scale(%s,1)">' % (f(x), f(y), "-1" if flip else "1")
    body = ellipse(0, 0, s * 0.4, s * 0.24, c, darker(c, 0.4), 1.2)
    tail = poly([(-s * 0.36, 0), (-s * 0.6, -s * 0.2), (-s * 0.6, s * 0.2)], c, darker(c, 0.4), 1.2)
    eye = circle(s * 0.2, -s * 0.05, s * 0.05, INK)
    return g + tail + body + eye + "</g>"


def dragon_head(x, y, s):
    """A friendly little green dragon peeping up."""
    c, d = "#51CF66", "#2B8A3E"
    out = [ellipse(x, y, s * 0.42, s * 0.34, c, d, 1.8),
           ellipse(x + s * 0.34, y + s * 0.08, s * 0.26, s * 0.18, c, d, 1.8),
           poly([(x - s * 0.24, y - s * 0.26), (x - s * 0.16, y - s * 0.56), (x - s * 0.04, y - s * 0.3)], "#FCC419",
                d, 1.2),
           poly([(x + s * 0.02, y - s * 0.32), (x + s * 0.12, y - s * 0.6), (x + s * 0.2, y - s * 0.28)], "#FCC419",
                d, 1.2),
           circle(x + s * 0.06, y - s * 0.08, s * 0.09, "#FFFFFF", d, 1),
           circle(x + s * 0.08, y - s * 0.08, s * 0.045, INK),
           circle(x + s * 0.48, y + s * 0.02, s * 0.03, d),
           path("M%s,%s Q%s,%s %s,%s" % (f(x + s * 0.2), f(y + s * 0.18), f(x + s * 0.36), f(y + s * 0.3),
                                         f(x + s * 0.54), f(y + s * 0.16)), stroke=d, sw=1.8)]
    return "".join(out)


def intro_background():
    w = h = 599
    doc = Svg(w, h, "Fablewick - where you tell the stories")
    doc.add(rect(0, 0, w, h, doc.vgrad([(0, "#1C2A6E"), (0.55, "#3B4FA8"), (1, "#5C4DB1")])))
    # Stars in the night sky.
    stars = [(40, 40, 5), (95, 150, 4), (520, 60, 6), (560, 170, 4), (470, 140, 3), (150, 60, 3), (300, 28, 3),
             (60, 250, 4), (540, 280, 5), (250, 200, 3), (420, 215, 3), (30, 330, 3), (575, 350, 3)]
    for x, y, r in stars:
        doc.add(star(x, y, r * 1.6, "#FFF3BF"))
    for x, y in ((200, 120), (400, 95), (120, 300), (480, 320)):
        doc.add(sparkle(x, y, 7, "#FFFFFF"))
    # The moon.
    doc.add(circle(553, 48, 30, doc.rgrad([(0, "#FFF9DB", 0.9), (1, "#FFF9DB", 0)], r=0.5)))
    doc.add(circle(553, 48, 21, "#FFF3BF"))
    doc.add(circle(563, 41, 18, "#1F2D72"))
    # Title.
    doc.add(outlined_words(w / 2, 128, "Fablewick", 92, "#FFD43B", "#7C2D12", 10))
    doc.add(words(w / 2, 170, "Where you tell the stories", 26, "#FFFFFF"))
    # A glow of story magic rising from the book.
    doc.add(ellipse(300, 360, 230, 150, doc.rgrad([(0, "#FFE8A3", 0.7), (1, "#FFE8A3", 0)])))
    trail = "M300,430 C250,390 330,350 275,310 C240,285 262,284 280,276"
    doc.add(path(trail, stroke="#FFE066", sw=14, extra=' stroke-opacity="0.3"'))
    doc.add(path(trail, stroke="#FFF9DB", sw=4, extra=' stroke-opacity="0.6"'))
    for x, y, r in ((292, 410, 6), (276, 380, 5), (300, 352, 7), (284, 322, 5), (262, 296, 6)):
        doc.add(sparkle(x, y, r * 1.6, "#FFFFFF"))
    # Clouds for the castle and a wave for the fish.
    for x, y, rx, ry in ((150, 338, 40, 14), (195, 336, 34, 16), (172, 328, 30, 16)):
        doc.add(ellipse(x, y, rx, ry, "#E7F5FF"))
    doc.add(path("M380,430 Q395,416 410,430 T440,430 T470,430 T500,430", stroke="#74C0FC", sw=5))
    # Things the stories are about: a castle, a rocket, a fish, a dragon, a speech bubble.
    doc.add(castle(170, 335, 70, "#B197FC", "#7048E8"))
    doc.add(rocket(440, 290, 80, 35))
    doc.add(fish(420, 390, 60, "#FF922B"))
    doc.add(fish(470, 418, 40, "#4DABF7", flip=True))
    doc.add(dragon_head(120, 415, 70))
    doc.add(ellipse(312, 244, 88, 34, "#FFFFFF", "#5C4DB1", 2.5))
    doc.add(poly([(280, 270), (268, 298), (304, 274)], "#FFFFFF", "#5C4DB1", 2.5))
    doc.add(ellipse(312, 244, 85, 31, "#FFFFFF"))
    doc.add(words(312, 252, "Once upon a time...", 19, "#5C4DB1"))
    for x, y, r in ((250, 300, 7), (360, 330, 6), (230, 360, 5), (390, 270, 5)):
        doc.add(star(x, y, r, "#FFE066"))
    # The ground, and the open book with its candle.
    doc.add(path("M0,470 C150,440 450,440 599,470 L599,599 L0,599 Z", "#2B2160"))
    doc.add(path("M0,520 C200,500 400,500 599,520 L599,599 L0,599 Z", "#1A1340"))
    doc.add(ellipse(300, 500, 170, 22, "#000000", extra=' fill-opacity="0.35"'))
    doc.add(path("M300,442 Q220,412 140,428 L140,492 Q220,478 300,502 Z", "#FFFFFF", "#7C2D12", 3))
    doc.add(path("M300,442 Q380,412 460,428 L460,492 Q380,478 300,502 Z", "#FFFFFF", "#7C2D12", 3))
    doc.add(path("M140,492 Q220,478 300,502 Q380,478 460,492 L462,500 Q380,488 300,510 Q220,488 138,500 Z",
                 "#C92A2A", "#7C2D12", 2))
    for i in range(4):
        y = 444 + i * 12
        doc.add(path("M160,%d Q225,%d 285,%d" % (y, y - 10, y + 4), stroke="#ADB5BD", sw=2))
        doc.add(path("M315,%d Q375,%d 440,%d" % (y + 4, y - 10, y), stroke="#ADB5BD", sw=2))
    # The candle: the wick of Fablewick.
    doc.add(ellipse(520, 500, 40, 8, "#000000", extra=' fill-opacity="0.35"'))
    doc.add(circle(520, 412, 34, doc.rgrad([(0, "#FFE066", 0.85), (1, "#FFE066", 0)])))
    doc.add(rect(506, 432, 28, 66, doc.vgrad([(0, "#FFF5F5"), (1, "#FFC9C9")], x2=1, y2=0), rx=4, stroke="#7C2D12",
                 sw=2))
    doc.add(ellipse(520, 498, 30, 7, "#FFD43B", "#7C2D12", 2))
    doc.add(path("M520,432 L520,424", stroke="#212529", sw=2))
    doc.add(path("M520,392 C532,406 530,420 520,424 C510,420 508,406 520,392 Z", "#FFD43B", "#F76707", 2))
    doc.add(path("M520,405 C525,412 524,419 520,421 C516,419 515,412 520,405 Z", "#FFFFFF"))
    # What to do, in the middle of the window and above the version number in the corner.
    doc.add(words(299.5, 556, "Click anywhere to start", 24, "#FFF3BF"))
    return doc


def messagebox_background():
    w, h = 440, 237
    doc = Svg(w, h, "Message")
    doc.add(rect(0, 0, w, h, doc.vgrad([(0, "#C5F6FA"), (1, "#80FFFF")])))
    doc.add(rect(3, 3, w - 6, h - 6, "none", rx=12, stroke="#1098AD", sw=3))
    doc.add(path("M6,6 L434,6 L434,50 C360,62 300,44 220,54 C140,64 80,46 6,56 Z", "#FFF3BF"))
    doc.add(rect(10, 58, w - 20, 118, "#FFFFFF", rx=10, stroke="#99E9F2", sw=2, extra=' fill-opacity="0.9"'))
    doc.add(star(420, 28, 10, "#FFD43B", "#E67700", 1))
    doc.add(sparkle(396, 18, 6, "#FAB005"))
    return doc


def telling_background():
    w, h = 800, 600
    doc = Svg(w, h, "Tell your story")
    doc.add(rect(0, 0, w, h, doc.vgrad([(0, "#D0EBFF"), (0.5, "#FFF9DB"), (1, "#FFEC99")])))
    # Quiet decoration in the left margin: moon, stars and a candle.
    doc.add(circle(44, 60, 20, "#FFE066"))
    doc.add(circle(53, 54, 17, "#D0EBFF"))
    for x, y, r in ((30, 130, 8), (62, 190, 6), (24, 250, 5), (60, 310, 8), (30, 380, 6)):
        doc.add(star(x, y, r, "#FFD43B", "#E67700", 1))
    # A golden frame round the picture (96,16 600x425), ending above y 448 where the
    # messages and the row of thumbnails begin, so they never cover its bottom edge.
    doc.add(rect(88, 8, 616, 439, "#000000", rx=8, extra=' fill-opacity="0.12"'))
    doc.add(rect(90, 10, 612, 436, doc.vgrad([(0, "#FFD43B"), (0.5, "#F59F00"), (1, "#E67700")]), rx=6,
                 stroke="#A0522D", sw=1.5))
    doc.add(rect(95, 15, 602, 427, "#FFFFFF", stroke="#A0522D", sw=1))
    # A band at the bottom for the key hints and the recording sign. The speech and pause
    # buttons have no box of their own: an empty one would show before they do.
    doc.add(rect(0, 566, w, 34, "#FFD8A8", extra=' fill-opacity="0.6"'))
    return doc


def curtain(x0, x1, top, bottom, left_side, doc):
    """A stage curtain hanging between x0 and x1, gathered towards the outside."""
    fill = doc.vgrad([(0, "#C92A2A"), (0.5, "#E03131"), (1, "#A61E4D")], x2=1, y2=0)
    if left_side:
        d = "M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
            f(x0), f(top), f(x1), f(top), f(x1 - 20), f(top + 160), f(x0 + 20), f(bottom - 150), f(x0 + 30),
            f(bottom), f(x0), f(bottom))
    else:
        d = "M%s,%s L%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
            f(x1), f(top), f(x1), f(bottom), f(x1 - 30), f(bottom), f(x1 - 30), f(bottom), f(x1 - 20),
            f(bottom - 150), f(x0 + 20), f(top + 160), f(x0), f(top))
    out = [path(d, fill, "#7C1D1D", 2)]
    # Folds.
    for i in range(1, 4):
        x = x0 + (x1 - x0) * i / 4.0
        out.append(path("M%s,%s Q%s,%s %s,%s" % (f(x), f(top + 2), f(x + (6 if left_side else -6)),
                                                 f((top + bottom) / 2), f(x0 + 12 + i * 5 if left_side else
                                                                          x1 - 12 - i * 5), f(bottom - 4)),
                        stroke="#7C1D1D", sw=1.5, extra=' stroke-opacity="0.5"'))
    tie_x = x0 + 22 if left_side else x1 - 22
    out.append(ellipse(tie_x, top + (bottom - top) * 0.55, 16, 6, "#FCC419", "#A0522D", 1.5))
    return "".join(out)


def playback_background():
    w, h = 798, 598
    doc = Svg(w, h, "Listen to your story")
    doc.add(rect(0, 0, w, h, doc.vgrad([(0, "#2B1E5C"), (1, "#4A2F8A")])))
    # The stage floor under the picture, where the buttons stand.
    doc.add(rect(0, 470, w, 128, doc.vgrad([(0, "#D9A066"), (1, "#A0522D")])))
    for x in range(0, w, 66):
        doc.add(path("M%d,470 L%d,598" % (x, x - 20), stroke="#8B4513", sw=1.2, extra=' stroke-opacity="0.5"'))
    doc.add(rect(0, 466, w, 8, "#7C2D12"))
    # Spotlight on the picture.
    doc.add(ellipse(400, 250, 380, 260, doc.rgrad([(0, "#FFF3BF", 0.5), (1, "#FFF3BF", 0)])))
    # The picture in a golden frame.
    doc.add(rect(88, 20, 624, 449, "#000000", rx=10, extra=' fill-opacity="0.3"'))
    doc.add(rect(86, 18, 628, 453, doc.vgrad([(0, "#FFD43B"), (1, "#E67700")]), rx=10, stroke="#7C2D12", sw=2))
    doc.add(rect(98, 30, 604, 429, "#FFFFFF", stroke="#7C2D12", sw=1.5))
    # Curtains both sides and a pelmet along the whole top: the exit button stands on it
    # when it shows, and the stage has no hole in its corner when it does not.
    doc.add(curtain(0, 84, 0, 470, True, doc))
    doc.add(curtain(716, 798, 0, 470, False, doc))
    scallops, step = 18, w / 18
    doc.add(path("M0,0 L%d,0 L%d,14 " % (w, w) + " ".join(
        "Q%g,26 %g,14" % (w - (i + 0.5) * step, w - (i + 1) * step) for i in range(scallops)) + " L0,14 Z",
        doc.vgrad([(0, "#E03131"), (1, "#A61E4D")]), "#7C1D1D", 1.5))
    doc.add(rect(0, 0, w, 5, "#FCC419"))
    for x, y in ((30, 500), (770, 520), (150, 540), (650, 580)):
        doc.add(star(x, y, 6, "#FFF3BF", "#A0522D", 1))
    return doc


def typing_background():
    w, h = 798, 598
    doc = Svg(w, h, "Type your story")
    doc.add(rect(0, 0, w, h, doc.vgrad([(0, "#FFE3E3"), (1, "#FFC0C0")])))
    # Faint writing lines, like an exercise book.
    for y in range(22, h, 24):
        doc.add(path("M0,%d L%d,%d" % (y, w, y), stroke="#74C0FC", sw=1, extra=' stroke-opacity="0.35"'))
    doc.add(path("M18,0 L18,%d" % h, stroke="#FA5252", sw=1.5, extra=' stroke-opacity="0.45"'))
    # A notebook and pencil in the free space on the right.
    doc.add('<g transform="translate(700,128) rotate(-8)">')
    doc.add(rect(-52, -62, 104, 124, "#000000", rx=6, extra=' fill-opacity="0.15"'))
    doc.add(rect(-56, -66, 104, 124, "#FFFFFF", rx=6, stroke="#862E9C", sw=2.5))
    doc.add(rect(-56, -66, 18, 124, "#CC5DE8", rx=6))
    for i in range(5):
        doc.add(path("M-30,%d L38,%d" % (-40 + i * 18, -40 + i * 18), stroke="#ADB5BD", sw=2))
    doc.add("</g>")
    doc.add(icon_pencil(726, 170, 90, "#FCC419"))
    for x, y, r in ((620, 40, 6), (780, 60, 5), (640, 200, 5)):
        doc.add(star(x, y, r, "#FFFFFF", "#E64980", 1))
    return doc


def naming_background():
    w, h = 265, 169
    doc = Svg(w, h, "Give your story a name")
    doc.add(rect(0, 0, w, h, doc.vgrad([(0, "#FFF9DB"), (1, "#FFE066")])))
    doc.add(rect(2, 2, w - 4, h - 4, "none", rx=10, stroke="#F08C00", sw=3))
    doc.add(path("M0,140 C60,125 120,150 180,136 C220,127 245,132 265,138 L265,169 L0,169 Z", "#FFD43B"))
    doc.add(icon_pencil(232, 140, 40, "#4DABF7"))
    for x, y, r in ((22, 140, 7), (50, 154, 5), (205, 100, 5), (30, 100, 4)):
        doc.add(star(x, y, r, "#FFFFFF", "#E67700", 1))
    return doc


def message_banner(title, main, sub, colour, icon, icon_colour="#FFFFFF"):
    w, h = 700, 120
    doc = Svg(w, h, title)
    edge = darker(colour, 0.45)
    doc.add(rect(4, 8, w - 6, h - 10, "#000000", rx=30, extra=' fill-opacity="0.25"'))
    doc.add(rect(2, 2, w - 8, h - 10, doc.vgrad([(0, lighter(colour, 0.3)), (0.6, colour),
                                                 (1, darker(colour, 0.1))]), rx=30, stroke=edge, sw=4))
    doc.add(rect(24, 7, w - 52, 42, doc.vgrad([(0, "#FFFFFF", 0.45), (1, "#FFFFFF", 0)]), rx=18))
    # The icon in a white disc on the left.
    doc.add(circle(62, 57, 42, "#FFFFFF", edge, 3))
    doc.add(icon(62, 57, 56, icon_colour))
    # A pointing hand would need too much drawing; an arrow says "click here" as well.
    doc.add(poly([(w - 60, 40), (w - 28, 57), (w - 60, 74)], "#FFFFFF", edge, 3))
    room = w - 120 - 80
    fs = fit_size(main, room, 44, spare=room + 40)
    cx = 115 + room / 2
    doc.add(words(cx + 2, 58 + 2.5, main, fs, darker(colour, 0.55)))
    doc.add(words(cx, 58, main, fs, "#FFFFFF"))
    fs2 = fit_size(sub, room, 24)
    doc.add(words(cx, 95, sub, fs2, "#FFF9DB"))
    return doc


def mic_badge(cx, cy, s, c):
    return circle(cx, cy, s * 0.46, "#FA5252") + icon_mic(cx, cy, s * 0.8, "#FFFFFF")


def new_picture_badge(cx, cy, s, c):
    return icon_picture(cx - s * 0.06, cy + s * 0.04, s * 0.82, INK) + star(cx + s * 0.3, cy - s * 0.3, s * 0.18,
                                                                          "#FFD43B", "#E67700", 1)


def finished_badge(cx, cy, s, c):
    return star(cx, cy + s * 0.02, s * 0.5, "#FFD43B", "#E67700", 2.5, inner=0.5) + icon_tick(cx, cy + s * 0.04,
                                                                                              s * 0.42, "#2B8A3E")


def volume_wedge():
    w, h = 100, 21
    doc = Svg(w, h, "Volume")
    doc.add(poly([(1, 19.5), (99, 1), (99, 19.5)], doc.vgrad([(0, "#40C057"), (0.6, "#FAB005"), (1, "#F03E3E")],
                                                              x2=1, y2=0), INK, 1.5))
    for x in (25, 50, 75):
        top = 19.5 - (x - 1) * 18.5 / 98.0
        doc.add(path("M%s,%s L%s,19" % (f(x), f(top + 1.5), f(x)), stroke="#FFFFFF", sw=1.2,
                     extra=' stroke-opacity="0.7"'))
    return doc


def app_icon():
    s = 256
    doc = Svg(s, s, "Fablewick")
    doc.add(rect(8, 8, 240, 240, doc.vgrad([(0, "#3B4FA8"), (1, "#1C2A6E")]), rx=48, stroke="#FFD43B", sw=6))
    for x, y, r in ((50, 52, 9), (206, 62, 7), (190, 110, 5), (62, 118, 5)):
        doc.add(star(x, y, r, "#FFF3BF"))
    doc.add(circle(128, 92, 46, doc.rgrad([(0, "#FFE066", 0.8), (1, "#FFE066", 0)])))
    doc.add(path("M128,150 Q86,130 40,140 L40,200 Q86,192 128,212 Z", "#FFFFFF", "#7C2D12", 5))
    doc.add(path("M128,150 Q170,130 216,140 L216,200 Q170,192 128,212 Z", "#FFFFFF", "#7C2D12", 5))
    doc.add(path("M40,200 Q86,192 128,212 Q170,192 216,200 L216,212 Q170,204 128,224 Q86,204 40,212 Z", "#C92A2A",
                 "#7C2D12", 4))
    doc.add(rect(116, 96, 24, 52, doc.vgrad([(0, "#FFF5F5"), (1, "#FFC9C9")], x2=1, y2=0), rx=4, stroke="#7C2D12",
                 sw=3))
    doc.add(path("M128,96 L128,88", stroke="#212529", sw=3))
    doc.add(path("M128,46 C146,64 144,82 128,88 C112,82 110,64 128,46 Z", "#FFD43B", "#F76707", 3))
    doc.add(path("M128,64 C135,72 134,82 128,85 C122,82 121,72 128,64 Z", "#FFFFFF"))
    return doc


def panel_background():
    w, h = 305, 393
    doc = Svg(w, h, "Panel")
    doc.add(rect(0, 0, w, h, doc.vgrad([(0, "#FFFDF0"), (1, "#FFF3BF")])))
    doc.add(rect(3, 3, w - 6, h - 6, "none", rx=12, stroke="#FAB005", sw=3))
    doc.add(rect(9, 9, w - 18, h - 18, "none", rx=8, stroke="#FFD43B", sw=1.2, extra=' stroke-dasharray="6,5"'))
    for x, y in ((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16)):
        doc.add(star(x, y, 7, "#FFD43B", "#E67700", 1))
    return doc


# ---------------------------------------------------------------- the whole set

def pair(out, up_name, down_name, maker):
    out[up_name] = maker("up")
    out[down_name] = maker("down")


def all_pictures():
    p = {}

    def b(w, h, label, colour, icon=None, **kw):
        return lambda st: button(w, h, label, colour, st, icon=icon, **kw)

    # Main menu: the four big buttons (5280 x 780 twips) and the small ones.
    def menu_button(label, colour, icon):
        def make(st):
            return button(352, 52, label, colour, st, icon=icon, size=30, title="%s (%s)" % (label, st),
                          disc=True)
        return make

    pair(p, "imgStartTellingUp", "imgStartTellingDOWN",
         menu_button("Start telling", ORANGE, icon_bubble))
    pair(p, "imgListenUP", "imgListenDOWN", menu_button("Listen", BLUE, icon_headphones))
    pair(p, "imgTypeUP", "imgTypeDOWN", menu_button("Type", PURPLE, icon_pencil))
    pair(p, "imgCheckMicUP", "imgCheckMicDOWN", menu_button("Check mic", TEAL, icon_mic))
    pair(p, "imgSplashButUP", "imgSplashButDOWN",
         lambda st: button(352, 52, None, GREEN, st, icon=icon_book, title="Menu button (%s)" % st))
    pair(p, "imgFinishedUP", "imgFinishedDOWN", b(105, 30, "Finished", RED))
    pair(p, "imgOptionsUP", "imgOptionsDOWN", b(161, 33, "Options", GREEN))
    pair(p, "imgOrgPicsUP", "imgOrgPicsDOWN", b(161, 33, "Organise pictures", GREEN))

    # Telling screen.
    pair(p, "imgEndnowUP", "imgEndnowDOWN", b(105, 30, "End now", RED))
    pair(p, "imgOK_Green_up", "imgOK_Green_Down",
         lambda st: button(49, 41, None, GREEN, st, icon=icon_tick, title="OK (%s)" % st))
    pair(p, "imgBackUp", "imgBackDown",
         lambda st: button(49, 41, None, AMBER, st, icon=icon_back, title="Back (%s)" % st))
    # Down while the telling is paused: it shows the sign of going on, not the pause sign
    # just pressed.
    p["imgRecordPauseUp"] = round_button(49, AMBER, "up", icon_pause, "Pause (up)")
    p["imgRecordPauseDown"] = round_button(49, AMBER, "down", icon_play, "Go on (down)")
    p["imgSpeechOn"] = round_button(49, GREEN, "up", lambda x, y, s, c: icon_speaker(x, y, s, c), "Speech on")
    p["imgSpeechOff"] = round_button(49, GREEN, "off",
                                     lambda x, y, s, c: icon_speaker(x, y, s, "#495057", waves=False) +
                                     icon_cross(x + s * 0.28, y, s * 0.5, "#C92A2A", s * 0.1), "Speech off")
    p["imgRecording_0"] = recording_frame(0)
    p["imgRecording_1"] = recording_frame(1)
    p["imgPaused_0"] = paused_frame(0)
    p["imgPaused_1"] = paused_frame(1)
    p["imgPicBoxBG"] = panel_background()

    # Key hints.
    p["imgEnter"] = enter_key(60, 30)
    p["imgEsc"] = keycap(30, 30, "Esc")
    p["imgP"] = keycap(30, 30, "P")
    p["imgSpace"] = space_key(369, 30)
    for d, name in (("right", "imgArrowRight"), ("left", "imgArrowLeft"), ("up", "imgArrowUp"),
                    ("down", "imgArrowDown")):
        p[name] = keycap(30, 30, None, d, "%s arrow key" % d.capitalize())

    # Playback screen (1695 x 1455 twips).
    pair(p, "imgPlayUp", "imgPlayDown", lambda st: big_control(st, "Play", GREEN, icon_play))
    # Pressed, Pause holds the story: the button then shows the way on, Play's sign.
    p["imgPauseUp"] = big_control("up", "Pause", AMBER, icon_pause)
    p["imgPauseDown"] = big_control("down", "Go on", AMBER, icon_play)
    pair(p, "imgStopUp", "imgStopDown", lambda st: big_control(st, "Stop", RED, icon_stop))
    pair(p, "imgExitUp", "imgExitDown", b(105, 30, "Exit", RED))

    # Typing screen: 735 x 735 twips controls, 1950 x 450 twips word buttons.
    pair(p, "imgTypePlayUp", "imgTypePlayDown",
         lambda st: round_button(49, GREEN, st, icon_play, "Play (%s)" % st))
    pair(p, "imgTypeStopUp", "imgTypeStopDown",
         lambda st: round_button(49, RED, st, icon_stop, "Stop (%s)" % st))
    pair(p, "imgTypeBackUp", "imgTypeBackDown", lambda st: back_seconds(st, 10))
    pair(p, "imgTypeBackBackUp", "imgTypeBackBackDown", lambda st: back_seconds(st, 20))
    pair(p, "imgCopyUp", "imgCopyDOWN", b(130, 30, "Copy", BLUE, icon_copy))
    pair(p, "imgSaveUP", "imgSaveDOWN", b(130, 30, "Save", GREEN, icon_save))
    pair(p, "imgPrintUP", "imgPrintDOWN", b(130, 30, "Print", PURPLE, icon_printer))

    # Picture organiser.
    pair(p, "imgBrowseSymUp", "imgBrowseSymDown", b(129, 33, "Symbols", PURPLE, icon_key))
    pair(p, "imgBrowseEndsUp", "imgBrowseEndsDown", b(129, 33, "Endings", ORANGE, icon_sunset))
    pair(p, "imgOpenSelectedUp", "imgOpenSelectedDown", b(130, 30, "Open folder", TEAL, icon_folder))
    p["imgOpenAll_0"] = button(130, 30, "Open all sets", TEAL, "up", icon=icon_folder, title="Open all sets (up)")
    p["imgOpenAll_1"] = button(130, 30, "Open all sets", TEAL, "down", icon=icon_folder,
                               title="Open all sets (down)")
    pair(p, "imgPrevUp", "imgPrevDown", lambda st: arrow_button(st, "Back", "left"))
    pair(p, "imgNextUp", "imgNextDown", lambda st: arrow_button(st, "Next", "right"))
    pair(p, "imgDeletePicUp", "imgDeletePicDown", b(130, 30, "Remove picture", RED, icon_bin))
    pair(p, "imgRestorePicUp", "imgRestoreDown", b(130, 30, "Restore pictures", GREEN, icon_restore))
    pair(p, "imgPasteUp", "imgPasteDown", b(130, 30, "Paste", BLUE, icon_paste))
    pair(p, "imgSavePicsUp", "imgSavePicsDown", b(130, 30, "Save picture", GREEN, icon_save))
    p["imgSavePicsOff"] = button(130, 30, "Save picture", GREEN, "off", icon=icon_save,
                                 title="Save picture (not available)")
    pair(p, "imgNewSetUp", "imgNewSetDown", b(130, 30, "New set", ORANGE, icon_plus))

    # Teacher options: story management.
    p["imgOpenStory_0"] = button(129, 33, "Open story", TEAL, "up", icon=icon_folder, title="Open story (up)")
    p["imgOpenStory_1"] = button(129, 33, "Open story", TEAL, "down", icon=icon_folder, title="Open story (down)")
    p["imgDeleteStory_0"] = button(129, 33, "Delete story", RED, "up", icon=icon_bin, title="Delete story (up)")
    p["imgDeleteStory_1"] = button(129, 33, "Delete story", RED, "down", icon=icon_bin,
                                   title="Delete story (down)")

    # The message box's own buttons (1365 x 705 twips).
    for word, colour, icon, stem in (("Yes", GREEN, icon_tick, "btn_yes"), ("No", RED, icon_cross, "btn_no"),
                                     ("OK", BLUE, icon_tick, "btn_ok")):
        p[stem + "_up"] = button(91, 47, word, colour, "up", icon=icon, size=24, title="%s (up)" % word)
        p[stem + "_down"] = button(91, 47, word, colour, "down", icon=icon, size=24, title="%s (down)" % word)

    # Screens and messages.
    p["bg_intro"] = intro_background()
    p["bg_menu"] = menu_background()
    p["frame_menu"] = menu_frame()
    p["bg_messagebox"] = messagebox_background()
    p["bg_telling"] = telling_background()
    p["bg_playback"] = playback_background()
    p["bg_typing"] = typing_background()
    p["bg_naming"] = naming_background()
    p["msg_start"] = message_banner("Start your story", "Click here to start",
                                    "Then tell your story out loud", GREEN, mic_badge)
    p["msg_nextpicture"] = message_banner("Next picture", "Click for a new picture",
                                          "Then carry on with your story", BLUE, new_picture_badge)
    p["msg_finished"] = message_banner("Finished", "Finished? Click here!",
                                       "Click when you have told your ending", PURPLE, finished_badge)
    p["vol_wedge"] = volume_wedge()
    p["fablewick"] = app_icon()
    return p


def big_control(state, label, colour, icon):
    """The playback screen's large Play, Pause and Stop buttons: a symbol over a word."""
    w, h = 113, 97
    doc = button(w, h, None, colour, state, icon=None, title="%s (%s)" % (label, state), radius=22)
    pressed = state == "down"
    depth = max(2.0, round(h * 0.09))
    top = 1 + depth if pressed else 1
    face_h = h - 2 - depth
    shade = darker(colour, 0.55)
    ink = "#F1F3F5" if pressed else "#FFFFFF"
    doc.add(icon(w / 2 + 1.5, top + face_h * 0.38 + 1.5, face_h * 0.5, shade))
    doc.add(icon(w / 2, top + face_h * 0.38, face_h * 0.5, ink))
    fs = 24
    doc.add(words(w / 2 + 1.2, top + face_h * 0.86 + 1.5, label, fs, shade))
    doc.add(words(w / 2, top + face_h * 0.86, label, fs, ink))
    return doc


def back_seconds(state, secs):
    """Typing screen: go back 10 or 20 seconds."""
    w = h = 49
    doc = button(w, h, None, BLUE, state, title="Back %d seconds (%s)" % (secs, state), radius=h * 0.48)
    pressed = state == "down"
    depth = max(2.0, round(h * 0.09))
    top = 1 + depth if pressed else 1
    face_h = h - 2 - depth
    ink = "#F1F3F5" if pressed else "#FFFFFF"
    doc.add(icon_rewind(w / 2, top + face_h * 0.33, face_h * 0.42, ink, twice=(secs == 20)))
    doc.add(words(w / 2, top + face_h * 0.86, str(secs), 17, ink))
    return doc


def arrow_button(state, label, direction):
    """The organiser's previous and next picture buttons."""
    w, h = 72, 36
    doc = button(w, h, None, BLUE, state, title="%s (%s)" % (label, state))
    pressed = state == "down"
    depth = max(2.0, round(h * 0.09))
    top = 1 + depth if pressed else 1
    cy = top + (h - 2 - depth) / 2
    ink = "#F1F3F5" if pressed else "#FFFFFF"
    # The words fill the room beside the arrow, no larger than the English ones.
    label = T(label)
    fs = min(16, fit_size(label, 44, 16))
    if direction == "left":
        doc.add(icon_arrow(15, cy, 20, ink, "left"))
        doc.add(words(45, baseline(cy, fs), label, fs, ink))
    else:
        doc.add(words(29, baseline(cy, fs), label, fs, ink))
        doc.add(icon_arrow(58, cy, 20, ink, "right"))
    return doc


# The pictures named by the hidden picture screen, with their element numbers.
GRAPHICS = [
    "imgSavePicsOff", "imgEnter", "imgEsc", "imgP", "imgSpace", "imgArrowRight", "imgArrowLeft", "imgArrowUp",
    "imgArrowDown", "imgRestoreDown", "imgRestorePicUp", "imgDeletePicDown", "imgDeletePicUp", "imgFinishedDOWN",
    "imgFinishedUP", "imgEndnowDOWN", "imgEndnowUP", "imgPrintDOWN", "imgPrintUP", "imgSaveDOWN", "imgSaveUP",
    "imgCopyDOWN", "imgCopyUp", "imgTypeDOWN", "imgTypeUP", "imgOptionsDOWN", "imgOptionsUP", "imgListenDOWN",
    "imgListenUP", "imgOrgPicsDOWN", "imgOrgPicsUP", "imgStartTellingDOWN", "imgStartTellingUp",
    "imgCheckMicDOWN", "imgCheckMicUP", "imgBrowseEndsUp", "imgBrowseEndsDown", "imgBrowseSymDown",
    "imgBrowseSymUp", "imgNextDown", "imgNextUp", "imgPrevDown", "imgPrevUp", "imgExitUp", "imgExitDown",
    "imgNewSetDown", "imgNewSetUp", "imgSavePicsUp", "imgSavePicsDown", "imgPasteDown", "imgPasteUp",
    "imgOpenSelectedDown", "imgOpenSelectedUp", "imgBackDown", "imgBackUp",
    "imgOpenAll_0", "imgOpenAll_1", "imgOpenStory_0", "imgOpenStory_1", "imgDeleteStory_0", "imgDeleteStory_1",
    "imgPaused_0", "imgPaused_1", "imgRecording_0", "imgRecording_1",
    "imgTypeBackBackDown", "imgTypeBackBackUp", "imgTypeBackDown", "imgTypeBackUp", "imgTypeStopDown",
    "imgTypeStopUp", "imgTypePlayDown", "imgTypePlayUp", "imgRecordPauseUp", "imgRecordPauseDown",
    "imgOK_Green_Down", "imgOK_Green_up", "imgStopDown", "imgStopUp", "imgPlayDown", "imgPlayUp", "imgSpeechOff",
    "imgSpeechOn", "imgPauseDown", "imgPauseUp", "imgSplashButDOWN", "imgSplashButUP", "imgPicBoxBG",
]

OTHERS = [
    "btn_yes_up", "btn_yes_down", "btn_no_up", "btn_no_down", "btn_ok_up", "btn_ok_down",
    "bg_intro", "bg_menu", "frame_menu", "bg_messagebox", "bg_telling", "bg_playback", "bg_typing", "bg_naming",
    "msg_start", "msg_nextpicture", "msg_finished", "vol_wedge", "fablewick",
]


def read_words(here, language):
    table = {}
    path = os.path.join(here, "..", "translations", "art_%s.txt" % language)
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            english, _, local = line.partition("\t")
            if not local:
                sys.exit("a line of %s is not \"English<tab>words\": %s" % (path, line))
            table[english] = local
    return table


def main():
    # Usage: make-art.py [--lang LANGUAGE] [output folder]. With a language other than
    # English, only the pictures whose words change are written, to assets/art/LANGUAGE.
    here = os.path.dirname(os.path.abspath(__file__))
    args = sys.argv[1:]
    language = "en"
    if len(args) >= 2 and args[0] == "--lang":
        language, args = args[1], args[2:]
    english_dir = os.path.join(here, "..", "assets", "art")
    out = args[0] if args else (english_dir if language == "en" else os.path.join(english_dir, language))
    os.makedirs(out, exist_ok=True)
    english = None
    if language != "en":
        english = {n: p.text() for n, p in all_pictures().items()}
        LANGUAGE_WORDS.update(read_words(here, language))
    pics = all_pictures()
    wanted = GRAPHICS + OTHERS
    missing = [n for n in wanted if n not in pics]
    extra = [n for n in pics if n not in wanted]
    if missing or extra:
        sys.exit("picture list out of step: missing %s, not listed %s" % (missing, extra))
    if len(set(GRAPHICS)) != 88:
        sys.exit("expected 88 hidden-screen picture files, have %d" % len(set(GRAPHICS)))
    if english is not None:
        changed = [n for n in wanted if pics[n].text() != english[n]]
        for name in changed:
            with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8", newline="\n") as fh:
                fh.write(pics[name].text())
        print("wrote %d pictures with %s words to %s" % (len(changed), language, os.path.normpath(out)))
        return
    for name in wanted:
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(pics[name].text())
    with open(os.path.join(out, "NAMES.txt"), "w", encoding="utf-8", newline="\n") as fh:
        fh.write("".join(n + ".svg\n" for n in wanted))
    print("wrote %d pictures to %s" % (len(wanted), os.path.normpath(out)))


if __name__ == "__main__":
    main()
