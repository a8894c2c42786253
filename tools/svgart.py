"""Small helpers for writing the game's SVG pictures by hand in Python.

Only features the game's rasteriser understands are produced: paths, basic shapes, linear and radial
gradients, opacity and transforms. Gradients are always written before the shapes that use them.
"""

import math
import os

OUT = "#4a2c17"  # the warm dark brown used for every outline


def mix(a, b, t):
    """Blend two #rrggbb colours; t=0 gives a, t=1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.3):
    return mix(c, "#000000", t)


def fmt(v):
    if isinstance(v, float):
        s = "%.2f" % v
        return s.rstrip("0").rstrip(".") if "." in s else s
    return str(v)


def pct(v):
    """Bounding-box gradient coordinates as percentages: the rasteriser reads bare numbers as pixels."""
    return fmt(float(v * 100)) + "%"


def attrs(kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        parts.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(parts)


class Pic:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    # gradients -------------------------------------------------------------------------------------
    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient in the shape's bounding box; stops are (offset, colour[, opacity])."""
        self.n += 1
        gid = "g%d" % self.n
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, pct(x1), pct(y1), pct(x2), pct(y2), s))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        self.n += 1
        gid = "g%d" % self.n
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, pct(cx), pct(cy), pct(r), s))
        return "url(#%s)" % gid

    @staticmethod
    def _stop(st):
        op = ' stop-opacity="%s"' % fmt(st[2]) if len(st) > 2 else ""
        return '<stop offset="%s" stop-color="%s"%s/>' % (fmt(st[0]), st[1], op)

    def vgrad(self, top, bottom):
        return self.lin([(0, top), (1, bottom)])

    # shapes ----------------------------------------------------------------------------------------
    def add(self, s):
        self.body.append(s)

    def rect(self, x, y, w, h, r=0, **kw):
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>'
                 % (fmt(x), fmt(y), fmt(w), fmt(h), ' rx="%s" ry="%s"' % (fmt(r), fmt(r)) if r else "",
                    attrs(kw)))

    def circle(self, cx, cy, r, **kw):
        self.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (fmt(cx), fmt(cy), fmt(r), attrs(kw)))

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>'
                 % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), attrs(kw)))

    def path(self, d, **kw):
        self.add('<path d="%s" %s/>' % (d, attrs(kw)))

    def poly(self, pts, **kw):
        self.add('<polygon points="%s" %s/>' % (" ".join("%s,%s" % (fmt(float(x)), fmt(float(y)))
                                                          for x, y in pts), attrs(kw)))

    def line(self, x1, y1, x2, y2, **kw):
        kw.setdefault("stroke_linecap", "round")
        self.add('<path d="M%s %sL%s %s" fill="none" %s/>'
                 % (fmt(x1), fmt(y1), fmt(x2), fmt(y2), attrs(kw)))

    def group(self, transform=None, opacity=None):
        self.add("<g %s>" % attrs({"transform": transform, "opacity": opacity}))

    def end(self):
        self.add("</g>")

    def save(self, root, name):
        path = os.path.join(root, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.w, self.h, self.w, self.h))
        if self.defs:
            text += "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n"
        text += "\n".join(self.body) + "\n</svg>\n"
        with open(path, "w") as f:
            f.write(text)


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_pts(cx, cy, rx, ry, a0, a1, steps=24):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def d_from(pts, close=True):
    d = "M%s %s" % (fmt(float(pts[0][0])), fmt(float(pts[0][1])))
    for x, y in pts[1:]:
        d += "L%s %s" % (fmt(float(x)), fmt(float(y)))
    return d + ("Z" if close else "")
