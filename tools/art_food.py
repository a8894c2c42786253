"""Food icons shared by the restaurant signboards and other pictures. Each fits a circle of radius s."""

import math

from svgart import OUT, dark, light, star_points


def noodles(p, x, y, s):
    k = s / 22.0
    for dx in (-4, 4):
        p.line(x + dx * k, y - 20 * k, x + (dx + 12) * k, y + 2 * k, stroke="#8a5a2a", stroke_width=3 * k)
    for i in range(4):
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 13 * k + i * 8 * k, y - 2 * k, x - 9 * k + i * 8 * k,
                                                   y - 12 * k, x - 6 * k + i * 8 * k, y - 1 * k),
               fill="none", stroke="#f5d05a", stroke_width=3 * k, stroke_linecap="round")
    p.path("M%.1f %.1fH%.1fQ%.1f %.1f %.1f %.1fH%.1fQ%.1f %.1f %.1f %.1fZ"
           % (x - 20 * k, y, x + 20 * k, x + 19 * k, y + 18 * k, x + 8 * k, y + 18 * k, x - 8 * k, x - 19 * k,
              y + 18 * k, x - 20 * k, y), fill="#e5483b", stroke=OUT, stroke_width=2.5 * k, stroke_linejoin="round")
    p.path("M%.1f %.1fH%.1f" % (x - 16 * k, y + 7 * k, x + 16 * k), stroke="#ffffff", stroke_width=2 * k,
           fill="none", stroke_dasharray="%.1f %.1f" % (3 * k, 3 * k))


def shrimp(p, x, y, s):
    k = s / 22.0
    p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ"
           % (x - 14 * k, y - 12 * k, x + 8 * k, y - 22 * k, x + 22 * k, y - 2 * k, x + 8 * k, y + 14 * k,
              x + 2 * k, y + 20 * k, x - 8 * k, y + 16 * k, x - 4 * k, y + 8 * k,
              x + 10 * k, y - 2 * k, x - 2 * k, y - 6 * k, x - 14 * k, y - 12 * k),
           fill="#ff8a5a", stroke=OUT, stroke_width=2.5 * k, stroke_linejoin="round")
    for a in (-30, 10, 50):
        r0, r1 = 8 * k, 16 * k
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        p.line(x + 2 * k + r0 * ca, y + r0 * sa, x + 2 * k + r1 * ca, y + r1 * sa, stroke="#c8502a",
               stroke_width=2 * k)
    p.poly([(x - 6 * k, y + 10 * k), (x - 16 * k, y + 6 * k), (x - 14 * k, y + 18 * k)], fill="#ff6a3a",
           stroke=OUT, stroke_width=2 * k, stroke_linejoin="round")
    p.circle(x - 8 * k, y - 11 * k, 2 * k, fill=OUT)
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 14 * k, y - 12 * k, x - 22 * k, y - 22 * k, x - 10 * k,
                                               y - 24 * k), fill="none", stroke=OUT, stroke_width=1.5 * k)


def fish(p, x, y, s):
    k = s / 22.0
    p.poly([(x + 10 * k, y), (x + 22 * k, y - 11 * k), (x + 22 * k, y + 11 * k)], fill="#2aa0b8", stroke=OUT,
           stroke_width=2.5 * k, stroke_linejoin="round")
    p.ellipse(x - 3 * k, y, 17 * k, 11 * k, fill="#4cc8d8", stroke=OUT, stroke_width=2.5 * k)
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 8 * k, y - 10 * k, x - 2 * k, y, x - 8 * k, y + 10 * k),
           fill="none", stroke="#1a7a8a", stroke_width=2 * k)
    p.circle(x - 13 * k, y - 2 * k, 2.5 * k, fill=OUT)
    p.ellipse(x + 2 * k, y - 5 * k, 6 * k, 2.5 * k, fill="#ffffff", opacity=0.6)


def coffee(p, x, y, s):
    k = s / 22.0
    for dx in (-6, 2):
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1f"
               % (x + dx * k, y - 8 * k, x + (dx - 5) * k, y - 14 * k, x + dx * k, y - 18 * k, x + (dx + 5) * k,
                  y - 22 * k, x + dx * k, y - 26 * k), fill="none", stroke="#ffffff", stroke_width=2.5 * k,
               stroke_linecap="round", opacity=0.9)
    p.path("M%.1f %.1fA%.1f %.1f 0 1 1 %.1f %.1f" % (x + 12 * k, y - 2 * k, 7 * k, 7 * k, x + 12 * k, y + 10 * k),
           fill="none", stroke=OUT, stroke_width=6 * k)
    p.path("M%.1f %.1fA%.1f %.1f 0 1 1 %.1f %.1f" % (x + 12 * k, y - 2 * k, 7 * k, 7 * k, x + 12 * k, y + 10 * k),
           fill="none", stroke="#f3ece0", stroke_width=3 * k)
    p.path("M%.1f %.1fH%.1fL%.1f %.1fQ%.1f %.1f %.1f %.1fH%.1fQ%.1f %.1f %.1f %.1fZ"
           % (x - 16 * k, y - 6 * k, x + 14 * k, x + 12 * k, y + 10 * k, x + 11 * k, y + 16 * k, x + 4 * k,
              y + 16 * k, x - 6 * k, x - 13 * k, y + 16 * k, x - 14 * k, y + 10 * k),
           fill="#f3ece0", stroke=OUT, stroke_width=2.5 * k, stroke_linejoin="round")
    p.ellipse(x - 1 * k, y - 6 * k, 14 * k, 3 * k, fill="#7a4a26")
    p.ellipse(x - 1 * k, y + 19 * k, 20 * k, 3.5 * k, fill="#e0d4c0", stroke=OUT, stroke_width=2 * k)


def egg(p, x, y, s):
    k = s / 22.0
    p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1f"
           "C%.1f %.1f %.1f %.1f %.1f %.1fZ"
           % (x - 20 * k, y, x - 22 * k, y - 18 * k, x - 2 * k, y - 22 * k, x + 6 * k, y - 16 * k,
              x + 22 * k, y - 18 * k, x + 24 * k, y + 4 * k, x + 14 * k, y + 12 * k,
              x + 6 * k, y + 22 * k, x - 14 * k, y + 22 * k, x - 16 * k, y + 12 * k,
              x - 22 * k, y + 10 * k, x - 22 * k, y + 4 * k, x - 20 * k, y),
           fill="#ffffff", stroke=OUT, stroke_width=2.5 * k, stroke_linejoin="round")
    p.circle(x, y, 9 * k, fill="#ffb81a", stroke="#c87a00", stroke_width=2 * k)
    p.circle(x - 3 * k, y - 3 * k, 3 * k, fill="#ffffff", opacity=0.7)


def skewer(p, x, y, s):
    k = s / 22.0
    p.line(x - 20 * k, y + 20 * k, x + 20 * k, y - 20 * k, stroke="#a87a4a", stroke_width=3 * k)
    for i, col in enumerate(("#a8502a", "#6ab83a", "#a8502a", "#e5483b")):
        cx, cy = x - 12 * k + i * 8 * k, y + 12 * k - i * 8 * k
        p.rect(cx - 6 * k, cy - 6 * k, 12 * k, 12 * k, 3.5 * k, fill=col, stroke=OUT, stroke_width=2 * k,
               transform="rotate(-45 %.1f %.1f)" % (cx, cy))
    p.line(x - 14 * k, y + 4 * k, x - 6 * k, y - 4 * k, stroke="#5a2a10", stroke_width=1.5 * k)


def pizza(p, x, y, s):
    k = s / 22.0
    p.path("M%.1f %.1fL%.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (x, y + 22 * k, x - 20 * k, y - 12 * k, x, y - 24 * k,
                                                          x + 20 * k, y - 12 * k),
           fill="#ffc83a", stroke=OUT, stroke_width=2.5 * k, stroke_linejoin="round")
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 20 * k, y - 12 * k, x, y - 24 * k, x + 20 * k, y - 12 * k),
           fill="none", stroke="#c8782a", stroke_width=6 * k, stroke_linecap="round")
    for dx, dy in ((-6, -8), (6, -6), (0, 6)):
        p.circle(x + dx * k, y + dy * k, 4 * k, fill="#d8322a", stroke=OUT, stroke_width=1.5 * k)
    p.circle(x + 7 * k, y + 4 * k, 1.8 * k, fill="#3a8a2a")
    p.circle(x - 4 * k, y - 1 * k, 1.8 * k, fill="#3a8a2a")


def cupcake(p, x, y, s):
    k = s / 22.0
    p.path("M%.1f %.1fL%.1f %.1fH%.1fL%.1f %.1fZ" % (x - 15 * k, y + 2 * k, x - 10 * k, y + 20 * k, x + 10 * k,
                                                    x + 15 * k, y + 2 * k),
           fill="#5aa8e8", stroke=OUT, stroke_width=2.5 * k, stroke_linejoin="round")
    for dx in (-6, 0, 6):
        p.line(x + dx * k, y + 4 * k, x + dx * 0.8 * k, y + 18 * k, stroke="#3a78b8", stroke_width=1.5 * k)
    for dx, dy, r in ((-10, -2, 8), (10, -2, 8), (0, -8, 10), (0, -16, 6)):
        p.circle(x + dx * k, y + dy * k, r * k, fill="#ff9ac0", stroke=OUT, stroke_width=2.2 * k)
    p.circle(x, y - 22 * k, 4 * k, fill="#e5203a", stroke=OUT, stroke_width=1.8 * k)
    for dx, dy, col in ((-8, -4, "#ffe04a"), (6, -10, "#7ad0ff"), (8, 0, "#ffffff")):
        p.rect(x + dx * k, y + dy * k, 3.5 * k, 1.6 * k, 0.8 * k, fill=col)


def burger(p, x, y, s):
    k = s / 22.0
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (x - 19 * k, y - 2 * k, x, y - 30 * k, x + 19 * k, y - 2 * k),
           fill="#f0a23a", stroke=OUT, stroke_width=2.5 * k, stroke_linejoin="round")
    p.rect(x - 21 * k, y - 2 * k, 42 * k, 5 * k, 2.5 * k, fill="#6ab83a", stroke=OUT, stroke_width=2 * k)
    p.rect(x - 19 * k, y + 3 * k, 38 * k, 8 * k, 4 * k, fill="#7a3a1a", stroke=OUT, stroke_width=2 * k)
    p.rect(x - 19 * k, y + 11 * k, 38 * k, 8 * k, 4 * k, fill="#f0a23a", stroke=OUT, stroke_width=2 * k)
    for dx in (-8, 0, 8):
        p.ellipse(x + dx * k, y - 12 * k, 1.8 * k, 1 * k, fill="#fff0c0")


ICONS = {"noodles": noodles, "shrimp": shrimp, "fish": fish, "coffee": coffee, "egg": egg, "skewer": skewer,
         "pizza": pizza, "cupcake": cupcake, "burger": burger}


def star_mark(p, x, y, r):
    p.poly(star_points(x, y, r, r * 0.45), fill="#ffd23a", stroke=dark("#ffd23a", 0.5), stroke_width=r / 5,
           stroke_linejoin="round")
    p.circle(x - r * 0.25, y - r * 0.3, r * 0.15, fill=light("#ffd23a", 0.7))
