"""The world map: its background with the road and eight plots, the restaurant buildings and the lock."""

import math
import random

from art_hall import dish
from svgart import OUT, Pic, dark, light

# Building centres of the eight plots on the 1280x720 map, in road order.
PLOTS = [(170, 560), (450, 585), (745, 560), (1065, 585), (1085, 320), (790, 295), (495, 320), (205, 290)]

# The road runs in front of every building (the door sits at the bottom centre of each one).
ROAD = [(-30, 690), (170, 668), (450, 694), (745, 668), (1065, 694), (1230, 600), (1220, 470), (1085, 428),
        (790, 403), (495, 428), (205, 398), (60, 330), (20, 200)]


def smooth(points):
    """Catmull-Rom curve through the points, as an SVG cubic path."""
    d = "M%.1f %.1f" % points[0]
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += "C%.1f %.1f %.1f %.1f %.1f %.1f" % (c1 + c2 + p2)
    return d


def sample(points, n=20):
    out = []
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        for j in range(n):
            t = j / n
            u = 1 - t
            out.append(tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * e
                             for a, b, c, e in zip(p1, c1, c2, p2)))
    return out


def tree(p, x, y, s, kind):
    p.ellipse(x, y + 2, s * 0.9, s * 0.3, fill="#000000", opacity=0.15)
    if kind == 0:
        p.rect(x - s * 0.12, y - s * 0.7, s * 0.24, s * 0.7, s * 0.08, fill="#8a5a2a", stroke=OUT, stroke_width=2.5)
        for dx, dy, r in ((-0.35, -0.95, 0.5), (0.35, -0.95, 0.5), (0, -1.35, 0.6)):
            p.circle(x + dx * s, y + dy * s, r * s, fill="#4aa83a", stroke="#2a6a22", stroke_width=2.5)
        p.circle(x - s * 0.15, y - s * 1.5, s * 0.18, fill="#8ad05a", opacity=0.8)
    elif kind == 1:
        p.rect(x - s * 0.1, y - s * 0.5, s * 0.2, s * 0.5, s * 0.06, fill="#7a4a22", stroke=OUT, stroke_width=2.5)
        p.poly([(x, y - s * 1.9), (x - s * 0.6, y - s * 0.45), (x + s * 0.6, y - s * 0.45)], fill="#2f8a4a",
               stroke="#1a5a2a", stroke_width=2.5, stroke_linejoin="round")
        p.poly([(x, y - s * 1.9), (x - s * 0.2, y - s * 0.8), (x + s * 0.05, y - s * 0.6)], fill="#5ab86a",
               opacity=0.7)
    else:
        p.ellipse(x, y - s * 0.3, s * 0.7, s * 0.42, fill="#5ab83a", stroke="#2a6a22", stroke_width=2.5)
        for dx in (-0.3, 0.1, 0.4):
            p.circle(x + dx * s, y - s * 0.45, s * 0.07, fill="#ff6a8a")


def background():
    rnd = random.Random(8)
    p = Pic(1280, 720)
    p.rect(0, 0, 1280, 720, fill=p.lin([(0, "#9fdc6a"), (1, "#6cbf45")]))
    # rolling hills behind the upper row
    p.path("M0 250C160 150 320 210 460 170C620 120 760 200 900 160C1050 120 1180 170 1280 140V0H0Z",
           fill=p.lin([(0, "#7ec8f0"), (1, "#c9ecff")]))
    p.path("M0 260C200 170 330 230 500 190C660 150 780 220 940 180C1080 150 1200 190 1280 170V300H0Z",
           fill="#86cc58", stroke="#5aa83a", stroke_width=3)
    for cx, cy, rx in ((220, 60, 70), (640, 40, 90), (1040, 70, 60)):
        for dx, dy, r in ((-0.5, 0.1, 0.45), (0, -0.1, 0.6), (0.5, 0.1, 0.45)):
            p.circle(cx + dx * rx, cy + dy * rx, r * rx, fill="#ffffff", opacity=0.85)
    # a pond and a little river
    p.path("M1280 190C1180 230 1230 290 1160 330", fill="none", stroke="#4aa8e0", stroke_width=28,
           stroke_linecap="round")
    p.ellipse(620, 470, 120, 40, fill="#3a98d8", stroke="#2a6aa0", stroke_width=4)
    p.ellipse(600, 462, 80, 20, fill="#7ac8f0", opacity=0.6)
    p.ellipse(560, 470, 16, 6, fill="#5ab83a")
    # meadow patches
    for _ in range(26):
        x, y = rnd.uniform(0, 1280), rnd.uniform(260, 720)
        p.ellipse(x, y, rnd.uniform(40, 110), rnd.uniform(14, 30), fill="#5aaa3a", opacity=0.25)
    # the plots: paved clearings under each building
    for x, y in PLOTS:
        p.ellipse(x, y + 80, 112, 34, fill="#c9a46a", stroke="#9a7a4a", stroke_width=3)
        p.ellipse(x, y + 76, 96, 24, fill="#e0c08a")
    # the winding road
    road = smooth(ROAD)
    p.path(road, fill="none", stroke="#8a6a3a", stroke_width=54, stroke_linecap="round", stroke_linejoin="round")
    p.path(road, fill="none", stroke="#e8cf94", stroke_width=44, stroke_linecap="round", stroke_linejoin="round")
    p.path(road, fill="none", stroke="#ffffff", stroke_width=5, stroke_dasharray="22 20", opacity=0.8,
           stroke_linecap="round")
    # trees, bushes and flowers where there is room
    pts = sample(ROAD)
    placed = []
    for _ in range(400):
        x, y = rnd.uniform(10, 1270), rnd.uniform(200, 715)
        if any(abs(x - px) < 140 and -140 < y - py < 120 for px, py in PLOTS):
            continue
        if any((x - qx) ** 2 + (y - qy) ** 2 < 60 ** 2 for qx, qy in pts):
            continue
        if (x - 620) ** 2 / 150 ** 2 + (y - 470) ** 2 / 60 ** 2 < 1:
            continue
        if any((x - a) ** 2 + (y - b) ** 2 < 55 ** 2 for a, b, _k in placed):
            continue
        placed.append((x, y, rnd.randrange(3)))
        if len(placed) >= 34:
            break
    for x, y, k in sorted(placed, key=lambda t: t[1]):
        tree(p, x, y, rnd.uniform(30, 42), k)
    for _ in range(60):
        x, y = rnd.uniform(0, 1280), rnd.uniform(280, 720)
        if any(abs(x - px) < 120 and -110 < y - py < 120 for px, py in PLOTS):
            continue
        if any((x - qx) ** 2 + (y - qy) ** 2 < 40 ** 2 for qx, qy in pts):
            continue
        p.circle(x, y, 3.5, fill=rnd.choice(("#ffffff", "#ffe04a", "#ff7aa0")))
    return p


# Each signboard shows a dish that restaurant's kitchen really cooks (restaurants 5 to 8 share the
# kitchens of 1 to 4, so they show another of its dishes), whatever the restaurant is called.
RESTAURANTS = [
    # dish (folder, stage), wall, roof, roof style, trim, smoking chimney
    (("Burger", "BurgerTomatoSalad"), "#fbe3c4", "#d8322a", "pagoda", "#f5b62a", False),
    (("Pasta", "PastaCheeseChilli"), "#e6f4ff", "#e8b860", "thatch", "#3a8ee0", False),
    (("Chinese", "ShrimpsMayoSoySauce"), "#cfeee8", "#2a8a8a", "gable", "#a8703a", False),
    (("Waffles", "SquaredWaffleStrawberryHoneyBlueberryRaspberry"), "#f3e3c8", "#7a4a2a", "flat", "#e8d4b0", False),
    (("Burger", "HotDogKetchupMustard"), "#fff6d0", "#f08a3a", "gable", "#ffffff", False),
    (("Pasta", "SalmonLemonMayo"), "#c8905a", "#5a3a22", "gable", "#e5483b", True),
    (("Chinese", "ChickenWingsTomatoSauceMayo"), "#e8a078", "#3a8a3a", "flat", "#ffffff", False),
    (("Waffles", "RoundWaffleHoneyTubeCream"), "#ffe0ee", "#ff7ab0", "scallop", "#ffffff", False),
]


def building(food, wall, roof, style, trim, smoke):
    p = Pic(220, 200)
    p.ellipse(110, 190, 96, 10, fill="#000000", opacity=0.2)
    wl, wr, wt, wb = 30, 190, 92, 188
    p.rect(wl, wt, wr - wl, wb - wt, 6, fill=p.lin([(0, wall), (1, dark(wall, 0.12))]), stroke=OUT,
           stroke_width=4)
    if wall == "#c8905a":  # log cabin: horizontal logs
        for yy in range(wt + 14, wb, 16):
            p.line(wl + 4, yy, wr - 4, yy, stroke=dark(wall, 0.3), stroke_width=2.5)
    if wall == "#e8a078":  # brick
        for row, yy in enumerate(range(wt + 10, wb - 4, 12)):
            for xx in range(wl + 6 + (row % 2) * 12, wr - 14, 24):
                p.rect(xx, yy, 18, 8, 2, fill=dark(wall, 0.1), opacity=0.6)
    # roof
    if style == "pagoda":
        p.path("M12 98Q40 88 60 62H160Q180 88 208 98Q190 104 176 96H44Q30 104 12 98Z", fill=roof, stroke=OUT,
               stroke_width=4, stroke_linejoin="round")
        p.path("M60 62L74 40H146L160 62Z", fill=dark(roof, 0.15), stroke=OUT, stroke_width=4,
               stroke_linejoin="round")
        p.rect(44, 92, 132, 6, 3, fill=trim, stroke=OUT, stroke_width=2.5)
        for x in (48, 172):
            p.line(x, 100, x, 112, stroke=OUT, stroke_width=2)
            p.ellipse(x, 120, 8, 10, fill="#e5483b", stroke=OUT, stroke_width=2.5)
            p.rect(x - 4, 108, 8, 3, 1, fill=trim)
    elif style == "thatch":
        p.path("M8 104L110 34L212 104Z", fill=roof, stroke=OUT, stroke_width=4, stroke_linejoin="round")
        for i in range(9):
            x0 = 26 + i * 21
            p.line(x0, 100, 110 + (x0 - 110) * 0.45, 66, stroke=dark(roof, 0.25), stroke_width=2.5)
        p.path("M8 104Q30 114 50 104Q70 114 90 104Q110 114 130 104Q150 114 170 104Q190 114 212 104", fill="none",
               stroke=dark(roof, 0.35), stroke_width=4, stroke_linecap="round")
        # a lifebuoy on the wall
        p.circle(170, 132, 12, fill="none", stroke="#ffffff", stroke_width=7)
        p.circle(170, 132, 12, fill="none", stroke="#e5483b", stroke_width=7, stroke_dasharray="9.4 9.4")
        p.circle(170, 132, 15.5, fill="none", stroke=OUT, stroke_width=1.5)
    elif style == "gable":
        p.path("M14 100L110 40L206 100Z", fill=roof, stroke=OUT, stroke_width=4, stroke_linejoin="round")
        p.path("M36 92L110 48L184 92", fill="none", stroke=light(roof, 0.25), stroke_width=4,
               stroke_linecap="round")
        p.rect(150, 46, 18, 34, 2, fill="#b85a3a", stroke=OUT, stroke_width=3)
        if smoke:
            for i, (dx, dy, r) in enumerate(((0, -6, 7), (6, -16, 9), (-2, -28, 11))):
                p.circle(159 + dx, 40 + dy, r, fill="#ffffff", opacity=0.7 - i * 0.15)
    elif style == "flat":
        p.rect(20, 72, 180, 24, 6, fill=roof, stroke=OUT, stroke_width=4)
        p.rect(26, 76, 168, 6, 3, fill=light(roof, 0.25))
    elif style == "scallop":
        d = "M18 100"
        for i in range(7):
            d += "Q%.1f 120 %.1f 100" % (18 + i * 26.3 + 13.1, 18 + (i + 1) * 26.3)
        d += "L202 80L18 80Z"
        p.path(d, fill=roof, stroke=OUT, stroke_width=4, stroke_linejoin="round")
        p.path("M18 82Q110 30 202 82Z", fill=light(roof, 0.2), stroke=OUT, stroke_width=4, stroke_linejoin="round")
        for x, y in ((60, 70), (110, 56), (160, 70)):
            p.circle(x, y, 5, fill="#ffffff", opacity=0.8)
    # awning over the door
    aw_t = 116
    stripes = 8
    for i in range(stripes):
        x0 = 64 + i * 92 / stripes
        p.path("M%.1f %dH%.1fV%dQ%.1f %d %.1f %dZ" % (x0, aw_t, x0 + 92 / stripes, aw_t + 14,
                                                    x0 + 46 / stripes, aw_t + 22, x0, aw_t + 14),
               fill=roof if i % 2 == 0 else trim, stroke=OUT, stroke_width=2)
    # door and windows
    p.rect(88, 138, 44, 50, 6, fill="#8a5a2a", stroke=OUT, stroke_width=3.5)
    p.rect(94, 144, 32, 18, 4, fill="#bfe6ff", stroke=OUT, stroke_width=2)
    p.circle(124, 168, 3, fill="#ffd23a", stroke=OUT, stroke_width=1.5)
    for x in (40, 146):
        p.rect(x, 136, 34, 30, 5, fill=p.lin([(0, "#e6f6ff"), (1, "#9ad0f0")]), stroke=OUT, stroke_width=3)
        p.line(x + 17, 138, x + 17, 164, stroke=OUT, stroke_width=2)
        p.line(x + 3, 151, x + 31, 151, stroke=OUT, stroke_width=2)
        p.rect(x - 3, 166, 40, 6, 3, fill=trim, stroke=OUT, stroke_width=2)
    # the signboard with the restaurant's food, no letters
    p.line(110, 34 if style != "flat" else 70, 110, 20, stroke=OUT, stroke_width=3)
    p.rect(64, 2, 92, 58, 6, fill=p.lin([(0, "#fffaf0"), (1, "#f3e0c0")]), stroke=OUT, stroke_width=4)
    p.rect(70, 8, 80, 46, 3, fill="none", stroke=trim if trim != "#ffffff" else roof, stroke_width=3)
    dish(p, food[0], food[1], 110, 31, 78)
    return p


def lock():
    p = Pic(64, 76)
    p.path("M16 38V24C16 12 24 6 32 6C40 6 48 12 48 24V38", fill="none", stroke=OUT, stroke_width=13,
           stroke_linecap="round")
    p.path("M16 38V24C16 12 24 6 32 6C40 6 48 12 48 24V38", fill="none", stroke="#c0c8d0", stroke_width=7,
           stroke_linecap="round")
    p.path("M20 28C20 16 26 11 32 11", fill="none", stroke="#ffffff", stroke_width=2.5, opacity=0.7,
           stroke_linecap="round")
    p.rect(6, 32, 52, 40, 9, fill=p.lin([(0, "#ffd870"), (0.6, "#f5a623"), (1, "#d0800a")]), stroke=OUT,
           stroke_width=3.5)
    p.rect(11, 36, 42, 8, 4, fill="#ffffff", opacity=0.4)
    p.circle(32, 50, 6, fill=OUT)
    p.path("M29 52L27 64H37L35 52Z", fill=OUT)
    return p


def build(root):
    background().save(root, "Map/Background")
    for i, r in enumerate(RESTAURANTS, 1):
        building(*r).save(root, "Map/Restaurant%d" % i)
    lock().save(root, "Map/Lock")
