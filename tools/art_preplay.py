"""Restaurant popup: the four interior bonus icons, the completed-levels icon and the upgrade button shine;
mission popup: the profit and fast-cook booster icons."""

import math

from art_ui import coin_shape, flame
from svgart import OUT, Pic, star_points


def aquarium():
    p = Pic(96, 96)
    p.rect(8, 14, 80, 64, 10, fill=p.lin([(0, "#9fe4ff"), (1, "#2d8fd0")]), stroke=OUT, stroke_width=5)
    p.rect(14, 20, 68, 10, 4, fill="#ffffff", opacity=0.35)
    # a fish and its bubbles
    p.path("M30 50Q44 36 58 50Q44 64 30 50Z", fill="#ff8a3a", stroke=OUT, stroke_width=3)
    p.poly([(58, 50), (70, 41), (70, 59)], fill="#ff8a3a", stroke=OUT, stroke_width=3)
    p.circle(37, 48, 2.5, fill=OUT)
    for x, y, r in ((26, 36, 3), (22, 28, 2.2), (66, 30, 2.6)):
        p.circle(x, y, r, fill="none", stroke="#ffffff", stroke_width=2)
    p.path("M16 78Q24 66 30 78M62 78Q70 64 78 78", fill="#5cbf4a", stroke=OUT, stroke_width=3)
    p.rect(4, 76, 88, 12, 4, fill="#a8703a", stroke=OUT, stroke_width=4)
    return p


def tables():
    p = Pic(96, 96)
    p.ellipse(48, 40, 38, 14, fill=p.lin([(0, "#ffffff"), (1, "#e8d8c0")]), stroke=OUT, stroke_width=5)
    p.path("M14 44L18 56Q48 66 78 56L82 44", fill="#e04a3a", stroke=OUT, stroke_width=4)
    p.rect(42, 58, 12, 26, 3, fill="#a8703a", stroke=OUT, stroke_width=4)
    p.rect(28, 82, 40, 8, 4, fill="#7a4a24", stroke=OUT, stroke_width=4)
    p.ellipse(48, 36, 10, 4, fill="#ffd27a", stroke=OUT, stroke_width=2)
    return p


def tv():
    p = Pic(96, 96)
    p.line(36, 10, 46, 22, stroke=OUT, stroke_width=4)
    p.line(62, 8, 50, 22, stroke=OUT, stroke_width=4)
    p.rect(8, 22, 80, 56, 10, fill="#6a6a78", stroke=OUT, stroke_width=5)
    p.rect(16, 29, 64, 42, 6, fill=p.lin([(0, "#8ae0ff"), (1, "#3a78c8")]))
    p.path("M16 60Q36 46 52 58T80 54V71H16Z", fill="#5cbf4a", opacity=0.9)
    p.poly(star_points(62, 40, 8, 3.5), fill="#ffd84a", stroke=OUT, stroke_width=2)
    p.rect(30, 78, 36, 8, 3, fill="#4a4a56", stroke=OUT, stroke_width=4)
    return p


def plants():
    p = Pic(96, 96)
    for a in (-60, -30, 0, 30, 60):
        r = math.radians(a - 90)
        x, y = 48 + math.cos(r) * 36, 56 + math.sin(r) * 40
        p.path("M48 58Q%.1f %.1f %.1f %.1fQ%.1f %.1f 48 58Z"
               % (48 + math.cos(r - 0.5) * 26, 56 + math.sin(r - 0.5) * 26, x, y,
                  48 + math.cos(r + 0.5) * 26, 56 + math.sin(r + 0.5) * 26),
               fill=p.lin([(0, "#7ad65a"), (1, "#2f8a36")]), stroke=OUT, stroke_width=3)
    p.path("M26 58H70L64 88H32Z", fill=p.lin([(0, "#e8824a"), (1, "#b2542a")]), stroke=OUT, stroke_width=5)
    p.rect(22, 54, 52, 10, 4, fill="#f09a5a", stroke=OUT, stroke_width=4)
    return p


def levels_done():
    """A flag on a pole: the levels of the restaurant won so far."""
    p = Pic(80, 80)
    p.rect(18, 8, 7, 66, 3, fill="#a8703a", stroke=OUT, stroke_width=3)
    p.path("M25 12Q44 4 62 14T70 38Q52 30 25 40Z", fill="#5cbf4a", stroke=OUT, stroke_width=4)
    p.path("M38 26l5 5 10-12", fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round",
           stroke_linejoin="round")
    p.ellipse(22, 74, 16, 4, fill=OUT, opacity=0.35)
    return p


def shine():
    """A soft golden glow with rays, drawn behind an upgrade button to call the eye to it."""
    p = Pic(300, 130)
    p.ellipse(150, 65, 148, 62, fill=p.rad([(0, "#fff2a0", 0.9), (0.6, "#ffd84a", 0.45), (1, "#ffd84a", 0)]))
    for i in range(12):
        a = math.radians(i * 30 + 15)
        x1, y1 = 150 + math.cos(a) * 60, 65 + math.sin(a) * 26
        x2, y2 = 150 + math.cos(a) * 146, 65 + math.sin(a) * 62
        p.line(x1, y1, x2, y2, stroke="#fff6c0", stroke_width=6, opacity=0.45)
    return p


def profit_booster():
    p = Pic(96, 96)
    coin_shape(p, 40, 56, 26)
    coin_shape(p, 56, 40, 26)
    # an arrow up: more coins per order
    p.poly([(76, 6), (92, 26), (82, 26), (82, 44), (70, 44), (70, 26), (60, 26)], fill="#5cbf4a", stroke=OUT,
           stroke_width=4, stroke_linejoin="round")
    return p


def fast_cook_booster():
    p = Pic(96, 96)
    flame(p, 48, 86, 56, 60)
    p.circle(48, 44, 26, fill=p.lin([(0, "#ffffff"), (1, "#dfe6ee")]), stroke=OUT, stroke_width=5)
    p.line(48, 44, 48, 28, stroke=OUT, stroke_width=4)
    p.line(48, 44, 60, 50, stroke=OUT, stroke_width=4)
    for dx in (0, 10):
        p.path("M%d 30l10 12-10 12" % (8 + dx), fill="none", stroke="#3a9ae8", stroke_width=5,
               stroke_linecap="round", stroke_linejoin="round")
    return p


def build(root):
    aquarium().save(root, "Game/PrePlayAquarium")
    tables().save(root, "Game/PrePlayTables")
    tv().save(root, "Game/PrePlayTV")
    plants().save(root, "Game/PrePlayPlants")
    levels_done().save(root, "Game/PrePlayLevels")
    shine().save(root, "Game/PrePlayShine")
    profit_booster().save(root, "Game/BoosterProfit")
    fast_cook_booster().save(root, "Game/BoosterFastCook")
