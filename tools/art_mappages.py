"""The two pages of the world map and their page-turn arrows.

Page 1 is a market town: restaurants 1 to 3 on the lower row, and the town's own sights (a market, a
town hall, a fountain, a row of houses and a windmill) on the other five plots. Page 2 is the seaside:
restaurants 4 to 8 on a boardwalk along the dunes, with a bay, a pier and a lighthouse where page 1 has
its lower row.
"""

import math
import random

from art_map import ROAD, sample, smooth, tree
from art_ui import round_button
from svgart import OUT, Pic, dark, light

# Building centres of the eight plots, in road order (keep in step with MapScene.cpp). Four differ from
# the shared map so that the buildings and labels keep clear of the PLAY button and of each other: plots 2
# and 3 stand apart enough for the PLAY button between them, plot 7 higher (its name), and plot 5 higher
# (its name sat on plot 4's label).
PLOTS = [(170, 560), (430, 585), (830, 560), (1065, 585), (1085, 300), (790, 295), (495, 298), (205, 290)]

UPPER_ROAD = [(1085, 408), (790, 403), (495, 406), (205, 398), (60, 330)]
TOWN_ROAD = ROAD[:2] + [(430, 694), (830, 668)] + ROAD[4:7] + UPPER_ROAD + ROAD[12:]
# The boardwalk comes up from the beach at the bottom and runs past restaurant 4, then along the dunes.
SEA_ROAD = [(790, 770), (860, 700)] + ROAD[4:7] + UPPER_ROAD + ROAD[12:]

LAKE = (620, 470)  # under the PLAY button on both pages


def clouds(p, spots):
    for cx, cy, rx in spots:
        for dx, dy, r in ((-0.5, 0.1, 0.45), (0, -0.1, 0.6), (0.5, 0.1, 0.45)):
            p.circle(cx + dx * rx, cy + dy * rx, r * rx, fill="#ffffff", opacity=0.85)


def free_spots(rnd, plots, road, count, box, keep_out=(), gap=55, plot_w=140):
    """Random spots for scenery that keep clear of the plots, the road, the given ellipses and each other."""
    pts = sample(road)
    placed = []
    for _ in range(600):
        x, y = rnd.uniform(box[0], box[2]), rnd.uniform(box[1], box[3])
        if any(abs(x - px) < plot_w and -140 < y - py < 120 for px, py in plots):
            continue
        if any((x - qx) ** 2 + (y - qy) ** 2 < 60 ** 2 for qx, qy in pts):
            continue
        if any((x - ex) ** 2 / rx ** 2 + (y - ey) ** 2 / ry ** 2 < 1 for ex, ey, rx, ry in keep_out):
            continue
        if any((x - a) ** 2 + (y - b) ** 2 < gap ** 2 for a, b in placed):
            continue
        placed.append((x, y))
        if len(placed) >= count:
            break
    return placed


def plot_base(p, x, y, rim, top):
    p.ellipse(x, y + 80, 112, 34, fill=rim, stroke=dark(rim, 0.22), stroke_width=3)
    p.ellipse(x, y + 76, 96, 24, fill=top)


def draw_road(p, road, edge, surface, mark, planks=False):
    d = smooth(road)
    p.path(d, fill="none", stroke=edge, stroke_width=54, stroke_linecap="round", stroke_linejoin="round")
    p.path(d, fill="none", stroke=surface, stroke_width=44, stroke_linecap="round", stroke_linejoin="round")
    if planks:  # seams across the boards
        p.path(d, fill="none", stroke=mark, stroke_width=40, stroke_dasharray="3 15", opacity=0.55)
    else:
        p.path(d, fill="none", stroke=mark, stroke_width=5, stroke_dasharray="22 20", opacity=0.8,
               stroke_linecap="round")


def lamp(p, x, y):
    p.ellipse(x, y + 2, 10, 4, fill="#000000", opacity=0.18)
    p.rect(x - 2.5, y - 50, 5, 52, 2, fill="#3a3f4a", stroke=OUT, stroke_width=1.5)
    p.path("M%.1f %.1fH%.1fL%.1f %.1fH%.1fZ" % (x - 9, y - 50, x + 9, x + 6, y - 66, x - 6), fill="#ffe68a",
           stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    p.path("M%.1f %.1fL%.1f %.1fL%.1f %.1fZ" % (x - 10, y - 66, x, y - 74, x + 10, y - 66), fill="#3a3f4a",
           stroke=OUT, stroke_width=2, stroke_linejoin="round")


def flowers(p, x, y, rnd, n=5, spread=24):
    p.ellipse(x, y, spread + 8, 10, fill="#5a9a32", stroke="#3a6a22", stroke_width=2)
    for _ in range(n):
        fx, fy = x + rnd.uniform(-spread, spread), y + rnd.uniform(-6, 2)
        p.circle(fx, fy, 4.5, fill=rnd.choice(("#ff6a8a", "#ffe04a", "#ffffff", "#b07aff")), stroke=OUT,
                 stroke_width=1)


# --- page 1: the town's sights -------------------------------------------------------------------------

def windmill(p, x, y):
    p.ellipse(x, y + 94, 70, 12, fill="#000000", opacity=0.18)
    p.poly([(x - 46, y + 95), (x + 46, y + 95), (x + 30, y - 30), (x - 30, y - 30)],
           fill=p.lin([(0, "#fbf0d8"), (1, "#e0caa0")], x2=1, y2=0), stroke=OUT, stroke_width=4,
           stroke_linejoin="round")
    for i, yy in enumerate(range(int(y - 10), int(y + 90), 18)):
        p.line(x - 40 + i * 0.5, yy, x - 24, yy, stroke="#c9b080", stroke_width=2)
        p.line(x + 12, yy + 9, x + 30, yy + 9, stroke="#c9b080", stroke_width=2)
    p.path("M%.1f %.1fV%.1fQ%.1f %.1f %.1f %.1fV%.1fZ" % (x - 14, y + 95, y + 66, x, y + 50, x + 14, y + 66,
                                                         y + 95), fill="#8a5a2a", stroke=OUT, stroke_width=3)
    p.circle(x, y + 20, 11, fill="#bfe6ff", stroke=OUT, stroke_width=3)
    p.line(x - 11, y + 20, x + 11, y + 20, stroke=OUT, stroke_width=2)
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (x - 38, y - 26, x, y - 88, x + 38, y - 26), fill="#c0483a",
           stroke=OUT, stroke_width=4, stroke_linejoin="round")
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 24, y - 34, x - 6, y - 66, x + 8, y - 62), fill="none",
           stroke=light("#c0483a", 0.4), stroke_width=4, stroke_linecap="round")
    hx, hy = x, y - 42
    for a in (20, 110, 200, 290):
        p.group(transform="rotate(%d %.1f %.1f)" % (a, hx, hy))
        p.rect(hx - 3, hy - 96, 6, 96, 2, fill="#8a5a2a", stroke=OUT, stroke_width=2)
        p.rect(hx + 3, hy - 92, 24, 70, 3, fill="#fff8ea", stroke=OUT, stroke_width=3)
        for k in range(1, 4):
            p.line(hx + 3, hy - 92 + k * 17.5, hx + 27, hy - 92 + k * 17.5, stroke="#c9a878", stroke_width=2)
        p.line(hx + 15, hy - 92, hx + 15, hy - 22, stroke="#c9a878", stroke_width=2)
        p.end()
    p.circle(hx, hy, 9, fill="#f5b62a", stroke=OUT, stroke_width=3)


def town_hall(p, x, y):
    p.ellipse(x, y + 94, 100, 12, fill="#000000", opacity=0.18)
    stone = "#eadcc0"
    # the tower first, so the hall's roof sits in front of its foot
    p.rect(x - 26, y - 92, 52, 110, 4, fill=p.lin([(0, stone), (1, dark(stone, 0.12))], x2=1, y2=0),
           stroke=OUT, stroke_width=4)
    p.poly([(x - 34, y - 90), (x + 34, y - 90), (x, y - 138)], fill="#3a6ab0", stroke=OUT, stroke_width=4,
           stroke_linejoin="round")
    p.line(x, y - 138, x, y - 160, stroke=OUT, stroke_width=3)
    p.path("M%.1f %.1fL%.1f %.1fL%.1f %.1fZ" % (x, y - 160, x + 22, y - 153, x, y - 146), fill="#e5483b",
           stroke=OUT, stroke_width=2, stroke_linejoin="round")
    p.circle(x, y - 55, 19, fill="#fffaf0", stroke=OUT, stroke_width=3.5)
    for k in range(12):
        a = math.radians(k * 30)
        p.circle(x + 14 * math.cos(a), y - 55 + 14 * math.sin(a), 1.6, fill=OUT)
    p.line(x, y - 55, x, y - 67, stroke=OUT, stroke_width=3)
    p.line(x, y - 55, x + 9, y - 52, stroke=OUT, stroke_width=3)
    # the hall with its columns and steps
    p.rect(x - 96, y + 6, 192, 84, 4, fill=p.lin([(0, stone), (1, dark(stone, 0.1))]), stroke=OUT,
           stroke_width=4)
    p.poly([(x - 106, y + 10), (x + 106, y + 10), (x, y - 26)], fill="#c9b48a", stroke=OUT, stroke_width=4,
           stroke_linejoin="round")
    p.circle(x, y - 2, 7, fill="#f5b62a", stroke=OUT, stroke_width=2)
    for cx in (-78, -50, 50, 78):
        p.rect(x + cx - 7, y + 16, 14, 66, 3, fill="#fffaf0", stroke=OUT, stroke_width=2.5)
    p.path("M%.1f %.1fV%.1fQ%.1f %.1f %.1f %.1fV%.1fZ" % (x - 20, y + 88, y + 44, x, y + 26, x + 20, y + 44,
                                                         y + 88), fill="#8a5a2a", stroke=OUT, stroke_width=3)
    p.line(x, y + 34, x, y + 88, stroke=OUT, stroke_width=2)
    p.rect(x - 104, y + 88, 208, 8, 3, fill="#cdbf9f", stroke=OUT, stroke_width=2.5)


def fountain(p, x, y, rnd):
    p.ellipse(x, y + 72, 108, 30, fill="#d8cdb8", stroke="#a8987a", stroke_width=3)
    for k in range(10):  # paving rings
        a = math.radians(k * 36)
        p.line(x + 52 * math.cos(a), y + 72 + 14 * math.sin(a), x + 100 * math.cos(a), y + 72 + 27 * math.sin(a),
               stroke="#b8ab92", stroke_width=2)
    tree(p, x - 78, y + 30, 34, 0)
    tree(p, x + 80, y + 28, 32, 2)
    p.ellipse(x, y + 62, 78, 24, fill="#c9c0b0", stroke=OUT, stroke_width=4)
    p.ellipse(x, y + 58, 66, 17, fill=p.lin([(0, "#8ad4f8"), (1, "#3a98d8")]), stroke="#2a6aa0",
              stroke_width=2)
    p.rect(x - 8, y - 6, 16, 64, 4, fill="#e0d8c8", stroke=OUT, stroke_width=3)
    p.ellipse(x, y - 6, 36, 10, fill="#c9c0b0", stroke=OUT, stroke_width=3.5)
    p.ellipse(x, y - 8, 28, 6, fill="#6ac0f0")
    for dx in (-1, 1):  # the jets falling into the basin
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x, y - 30, x + dx * 34, y - 44, x + dx * 52, y + 50),
               fill="none", stroke="#bfe8ff", stroke_width=5, stroke_linecap="round", opacity=0.9)
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x, y - 30, x + dx * 18, y - 36, x + dx * 30, y - 6),
               fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.9)
    p.line(x, y - 10, x, y - 34, stroke="#ffffff", stroke_width=4)
    for _ in range(8):
        p.circle(x + rnd.uniform(-50, 50), y + rnd.uniform(40, 58), 2, fill="#ffffff", opacity=0.9)
    for dx in (-1, 1):  # benches
        bx = x + dx * 92
        p.rect(bx - 16, y + 72, 32, 7, 2, fill="#b87a3a", stroke=OUT, stroke_width=2)
        p.line(bx - 12, y + 79, bx - 12, y + 88, stroke=OUT, stroke_width=2.5)
        p.line(bx + 12, y + 79, bx + 12, y + 88, stroke=OUT, stroke_width=2.5)


def houses(p, x, y):
    p.ellipse(x, y + 94, 104, 12, fill="#000000", opacity=0.18)
    rows = [(-66, "#f7c8a8", "#7a4a9a", 0), (0, "#cfe6f7", "#d8322a", -18), (66, "#f7eaa0", "#3a8a5a", 6)]
    for dx, wall, roof, rise in rows:
        cx = x + dx
        top = y - 10 + rise
        p.rect(cx - 31, top, 62, y + 95 - top, 3, fill=p.lin([(0, wall), (1, dark(wall, 0.12))]), stroke=OUT,
               stroke_width=3.5)
        p.rect(cx + 10, top - 40, 12, 26, 2, fill="#b85a3a", stroke=OUT, stroke_width=2.5)
        p.poly([(cx - 38, top + 4), (cx + 38, top + 4), (cx, top - 44)], fill=roof, stroke=OUT, stroke_width=3.5,
               stroke_linejoin="round")
        p.circle(cx, top - 14, 7, fill="#fffaf0", stroke=OUT, stroke_width=2)
        for wy in (top + 14, top + 46):
            if wy + 22 > y + 62:
                continue
            p.rect(cx - 12, wy, 24, 22, 3, fill="#bfe6ff", stroke=OUT, stroke_width=2.5)
            p.line(cx, wy + 1, cx, wy + 21, stroke=OUT, stroke_width=1.5)
            p.rect(cx - 14, wy + 21, 28, 5, 2, fill="#5aaa3a", stroke=OUT, stroke_width=1.5)
            for fx in (-8, 0, 8):
                p.circle(cx + fx, wy + 21, 2.5, fill="#ff6a8a")
        p.path("M%.1f %.1fV%.1fQ%.1f %.1f %.1f %.1fV%.1fZ" % (cx - 10, y + 95, y + 72, cx, y + 62, cx + 10,
                                                             y + 72, y + 95), fill="#8a5a2a", stroke=OUT,
               stroke_width=2.5)


def market(p, x, y):
    p.ellipse(x, y + 94, 100, 12, fill="#000000", opacity=0.18)
    stalls = [(-52, "#3a9ae8", ("#e5483b", "#f5962a", "#8ad03a")), (52, "#5cb83a", ("#ffd23a", "#b04ad0", "#e5483b"))]
    for dx, canopy, fruit in stalls:
        cx = x + dx
        for px in (cx - 42, cx + 42):
            p.rect(px - 3, y - 18, 6, 110, 2, fill="#8a5a2a", stroke=OUT, stroke_width=2)
        d = "M%.1f %.1f" % (cx - 48, y - 4)
        for i in range(6):
            d += "Q%.1f %.1f %.1f %.1f" % (cx - 48 + i * 16 + 8, y + 8, cx - 48 + (i + 1) * 16, y - 4)
        d += "L%.1f %.1fL%.1f %.1fZ" % (cx + 40, y - 40, cx - 40, y - 40)
        p.path(d, fill=canopy, stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
        for i in range(3):
            p.poly([(cx - 40 + i * 27, y - 40), (cx - 27 + i * 27, y - 40), (cx - 32 + i * 32 + 16, y - 4),
                    (cx - 48 + i * 32 + 16, y - 4)], fill="#ffffff", opacity=0.85)
        p.rect(cx - 46, y + 50, 92, 40, 4, fill="#c98a4a", stroke=OUT, stroke_width=3)
        p.line(cx - 44, y + 66, cx + 44, y + 66, stroke=dark("#c98a4a", 0.3), stroke_width=2)
        for i, col in enumerate(fruit):
            fx = cx - 30 + i * 30
            p.rect(fx - 14, y + 34, 28, 18, 2, fill="#e0b070", stroke=OUT, stroke_width=2)
            for j in range(3):
                p.circle(fx - 8 + j * 8, y + 33, 6, fill=col, stroke=OUT, stroke_width=1.5)


def page_town():
    rnd = random.Random(21)
    p = Pic(1280, 720)
    p.rect(0, 0, 1280, 720, fill=p.lin([(0, "#9fdc6a"), (1, "#6cbf45")]))
    p.path("M0 250C160 150 320 210 460 170C620 120 760 200 900 160C1050 120 1180 170 1280 140V0H0Z",
           fill=p.lin([(0, "#7ec8f0"), (1, "#c9ecff")]))
    # far hills with a few roofs of the rest of the town
    p.path("M0 230C120 170 260 200 360 180C520 150 640 190 760 165C900 140 1060 180 1280 150V300H0Z",
           fill="#a6d878", opacity=0.9)
    for hx, hy, col in ((340, 188, "#d8625a"), (372, 182, "#7a8ac8"), (690, 176, "#d8625a"), (1170, 162, "#e0a040"),
                        (1200, 160, "#7a8ac8")):
        p.rect(hx - 10, hy, 20, 16, 1, fill="#f3e6cc")
        p.poly([(hx - 13, hy + 1), (hx + 13, hy + 1), (hx, hy - 11)], fill=col)
    p.path("M0 260C200 170 330 230 500 190C660 150 780 220 940 180C1080 150 1200 190 1280 170V300H0Z",
           fill="#86cc58", stroke="#5aa83a", stroke_width=3)
    clouds(p, ((220, 60, 70), (640, 40, 90), (1040, 70, 60)))
    p.path("M1280 190C1180 230 1230 290 1160 330", fill="none", stroke="#4aa8e0", stroke_width=28,
           stroke_linecap="round")
    lx, ly = LAKE
    p.ellipse(lx, ly, 120, 40, fill="#3a98d8", stroke="#2a6aa0", stroke_width=4)
    p.ellipse(lx - 20, ly - 8, 80, 20, fill="#7ac8f0", opacity=0.6)
    for dx, dy in ((-96, 6), (98, -4)):
        p.ellipse(lx + dx, ly + dy, 16, 6, fill="#5ab83a")
    for _ in range(26):
        x, y = rnd.uniform(0, 1280), rnd.uniform(260, 720)
        p.ellipse(x, y, rnd.uniform(40, 110), rnd.uniform(14, 30), fill="#5aaa3a", opacity=0.25)
    for x, y in PLOTS:
        plot_base(p, x, y, "#c9a46a", "#e0c08a")
    # a low fence behind the upper row
    p.path("M0 212C300 200 600 232 900 210C1050 200 1180 214 1280 205", fill="none", stroke="#f3e6cc",
           stroke_width=4, stroke_dasharray="4 14")
    draw_road(p, TOWN_ROAD, "#8a6a3a", "#e8cf94", "#ffffff")
    pts = sample(TOWN_ROAD)
    for i in range(14, len(pts) - 30, 34):  # street lamps beside the road, on the side away from the plots
        x, y = pts[i]
        if any(abs(x - px) < 120 and abs(y - py) < 130 for px, py in PLOTS) or abs(x - lx) < 150 or x > 1150:
            continue
        lamp(p, x + 8, y - 30)
    spots = free_spots(rnd, PLOTS, TOWN_ROAD, 28, (10, 200, 1270, 715), [(lx, ly, 150, 60)])
    for x, y in sorted(spots, key=lambda t: t[1]):
        if rnd.random() < 0.2:
            flowers(p, x, y, rnd)
        else:
            tree(p, x, y, rnd.uniform(30, 42), rnd.randrange(3))
    # the town's sights on the plots that hold no restaurant, drawn from the back row forwards
    windmill(p, *PLOTS[7])
    houses(p, *PLOTS[6])
    fountain(p, *PLOTS[5], rnd)
    town_hall(p, *PLOTS[4])
    market(p, *PLOTS[3])
    return p


# --- page 2: the seaside ---------------------------------------------------------------------------------

def palm(p, x, y, s, lean):
    p.ellipse(x, y + 2, s * 0.8, s * 0.25, fill="#000000", opacity=0.15)
    tx, ty = x + lean * s * 0.5, y - s * 1.6
    trunk = "M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x, y, x + lean * s * 0.05, y - s * 0.9, tx, ty)
    p.path(trunk, fill="none", stroke=OUT, stroke_width=s * 0.26, stroke_linecap="round")
    p.path(trunk, fill="none", stroke="#b8844a", stroke_width=s * 0.17, stroke_linecap="round",
           stroke_dasharray="%.1f %.1f" % (s * 0.12, s * 0.05))  # rings of the bark
    for a in (-160, -120, -60, -20, 20, 200):
        r = math.radians(a)
        ex, ey = tx + math.cos(r) * s * 1.1, ty + math.sin(r) * s * 0.6 + s * 0.3
        mx, my = tx + math.cos(r) * s * 0.5, ty + math.sin(r) * s * 0.5 - s * 0.2
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (tx, ty, mx, my - s * 0.17, ex, ey, mx,
                                                                       my + s * 0.17, tx, ty),
               fill="#3aa84a", stroke="#1f6a2a", stroke_width=2, stroke_linejoin="round")
    for dx in (-0.1, 0.1):
        p.circle(tx + dx * s, ty + s * 0.1, s * 0.09, fill="#8a5a2a", stroke=OUT, stroke_width=1.5)


def umbrella(p, x, y, a, b):
    p.ellipse(x + 10, y + 4, 40, 10, fill="#000000", opacity=0.12)
    p.rect(x - 32, y - 4, 54, 16, 4, fill=b, stroke=OUT, stroke_width=2)
    p.line(x + 4, y + 4, x - 2, y - 60, stroke=OUT, stroke_width=3.5)
    d = "M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 44, y - 50, x - 2, y - 92, x + 40, y - 50)
    for i in range(4):
        d += "Q%.1f %.1f %.1f %.1f" % (x + 40 - i * 21 - 10.5, y - 44, x + 40 - (i + 1) * 21, y - 50)
    p.path(d + "Z", fill=a, stroke=OUT, stroke_width=3, stroke_linejoin="round")
    for sx in (-20, 18):
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 2, y - 71, x + sx * 0.6, y - 62, x + sx, y - 48),
               fill="none", stroke="#ffffff", stroke_width=7, opacity=0.85)


def sandcastle(p, x, y):
    sand = "#e8c070"
    p.rect(x - 30, y - 24, 60, 26, 3, fill=sand, stroke=OUT, stroke_width=2.5)
    for tx in (-22, 22):
        p.rect(x + tx - 9, y - 44, 18, 22, 2, fill=sand, stroke=OUT, stroke_width=2.5)
    p.rect(x - 11, y - 52, 22, 30, 2, fill=light(sand, 0.1), stroke=OUT, stroke_width=2.5)
    p.line(x, y - 52, x, y - 68, stroke=OUT, stroke_width=2)
    p.poly([(x, y - 68), (x + 12, y - 64), (x, y - 60)], fill="#e5483b", stroke=OUT, stroke_width=1.5)
    p.path("M%.1f %.1fV%.1fQ%.1f %.1f %.1f %.1fV%.1fZ" % (x - 6, y + 2, y - 8, x, y - 14, x + 6, y - 8, y + 2),
           fill=dark(sand, 0.35))


def starfish(p, x, y, s, col):
    pts = []
    for i in range(10):
        r = s if i % 2 == 0 else s * 0.45
        a = math.radians(-90 + i * 36)
        pts.append((x + r * math.cos(a), y + r * math.sin(a) * 0.7))
    p.poly(pts, fill=col, stroke=OUT, stroke_width=1.5, stroke_linejoin="round")


def sailboat(p, x, y, s, sail):
    p.path("M%.1f %.1fH%.1fL%.1f %.1fH%.1fZ" % (x - s, y, x + s, x + s * 0.7, y + s * 0.4, x - s * 0.7),
           fill="#b85a3a", stroke=OUT, stroke_width=max(1.5, s * 0.08), stroke_linejoin="round")
    p.line(x, y, x, y - s * 1.5, stroke=OUT, stroke_width=max(1.5, s * 0.07))
    p.poly([(x + s * 0.08, y - s * 1.45), (x + s * 0.08, y - s * 0.1), (x + s * 0.9, y - s * 0.1)], fill=sail,
           stroke=OUT, stroke_width=max(1.2, s * 0.06), stroke_linejoin="round")
    p.poly([(x - s * 0.08, y - s * 1.2), (x - s * 0.08, y - s * 0.1), (x - s * 0.7, y - s * 0.1)], fill="#ffffff",
           stroke=OUT, stroke_width=max(1.2, s * 0.06), stroke_linejoin="round")


def lighthouse(p, x, y):
    for dx, dy, rx, ry in ((-26, 6, 40, 16), (20, 10, 34, 14), (0, 0, 48, 14)):
        p.ellipse(x + dx, y + dy, rx, ry, fill="#8a8a92", stroke=OUT, stroke_width=2.5)
    p.ellipse(x - 8, y - 4, 30, 6, fill="#a8a8b0")
    p.poly([(x - 22, y - 4), (x + 22, y - 4), (x + 14, y - 118), (x - 14, y - 118)], fill="#ffffff", stroke=OUT,
           stroke_width=3.5, stroke_linejoin="round")
    for y0, y1 in ((-34, -56), (-80, -102)):
        w0 = 22 - 8 * (-y0) / 114
        w1 = 22 - 8 * (-y1) / 114
        p.poly([(x - w0, y + y0), (x + w0, y + y0), (x + w1, y + y1), (x - w1, y + y1)], fill="#e5483b")
    p.path("M%.1f %.1fH%.1fL%.1f %.1fH%.1fZ" % (x - 22, y - 4, x + 22, x + 14, y - 118, x - 14), fill="none",
           stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
    p.rect(x - 20, y - 124, 40, 8, 2, fill="#3a3f4a", stroke=OUT, stroke_width=2)
    p.rect(x - 12, y - 146, 24, 22, 3, fill="#ffe68a", stroke=OUT, stroke_width=2.5)
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (x - 15, y - 146, x, y - 166, x + 15, y - 146), fill="#e5483b",
           stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    p.path("M%.1f %.1fV%.1fQ%.1f %.1f %.1f %.1fV%.1fZ" % (x - 7, y - 4, y - 20, x, y - 28, x + 7, y - 20, y - 4),
           fill="#3a6ab0", stroke=OUT, stroke_width=2)


def page_sea():
    rnd = random.Random(42)
    p = Pic(1280, 720)
    p.rect(0, 0, 1280, 720, fill=p.lin([(0, "#f6e2a8"), (1, "#ecc982")]))
    # sky and the open sea along the horizon, behind the row of restaurants on the dunes
    p.rect(0, 0, 1280, 120, fill=p.lin([(0, "#7ec8f0"), (1, "#d6f2ff")]))
    p.rect(0, 118, 1280, 110, fill=p.lin([(0, "#3a98d8"), (1, "#6ccaf0")]))
    p.path("M0 124H1280", stroke="#2a78b8", stroke_width=3, fill="none")
    p.path("M180 124Q230 92 300 110Q340 100 380 124Z", fill="#6aa8a0", opacity=0.8)
    p.path("M900 124Q960 100 1010 112Q1050 96 1100 124Z", fill="#6aa8a0", opacity=0.8)
    clouds(p, ((300, 50, 60), (760, 36, 80), (1140, 64, 56)))
    for x, y in ((120, 60), (150, 74), (980, 44)):  # gulls
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 9, y, x - 4, y - 6, x, y, x + 4, y - 6,
                                                                      x + 9, y), fill="none", stroke=OUT,
               stroke_width=2)
    for x, y in ((80, 160), (470, 150), (660, 138), (1200, 150)):
        for k in range(3):
            p.path("M%.1f %.1fq6 -4 12 0" % (x + k * 14, y + (k % 2) * 8), fill="none", stroke="#ffffff",
                   stroke_width=2, opacity=0.7)
    sailboat(p, 640, 170, 20, "#e5483b")
    sailboat(p, 1000, 160, 14, "#f5b62a")
    # the dunes' edge, with foam where the sea meets the sand
    dune = "M0 220C160 200 300 236 460 214C640 190 800 226 980 206C1120 192 1210 212 1280 204"
    p.path(dune + "V720H0Z", fill=p.lin([(0, "#f8e8b8"), (1, "#ecc982")]))
    p.path(dune, fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round", opacity=0.85)
    p.path(dune, fill="none", stroke="#d8b870", stroke_width=3, stroke_dasharray="30 24")
    for _ in range(30):
        x, y = rnd.uniform(0, 1280), rnd.uniform(240, 720)
        p.ellipse(x, y, rnd.uniform(40, 100), rnd.uniform(12, 26), fill="#d9b46a", opacity=0.22)
    # the bay in the lower left, where page 1 has its first row
    shore = "M0 540C80 560 180 600 260 648C320 684 360 706 420 730"
    p.path(shore + "H0Z", fill="#e0c078")
    bay = "M0 556C80 576 172 612 250 660C306 694 346 714 396 730H0Z"
    p.path(bay, fill=p.lin([(0, "#6ccaf0"), (1, "#2a88d0")]))
    p.path("M0 556C80 576 172 612 250 660C306 694 346 714 396 730", fill="none", stroke="#ffffff",
           stroke_width=5, stroke_dasharray="26 12", opacity=0.9, stroke_linecap="round")
    for x, y in ((40, 640), (150, 690), (70, 705), (230, 715)):
        p.path("M%.1f %.1fq8 -5 16 0q8 5 16 0" % (x, y), fill="none", stroke="#ffffff", stroke_width=2.5,
               opacity=0.6)
    # a pier with a moored boat
    p.poly([(150, 612), (176, 622), (100, 720), (70, 720)], fill="#b8844a", stroke=OUT, stroke_width=3,
           stroke_linejoin="round")
    for k in range(1, 9):
        t = k / 9
        p.line(150 - 80 * t + 3, 612 + 108 * t, 176 - 76 * t - 3, 622 + 98 * t, stroke=dark("#b8844a", 0.35),
               stroke_width=2)
    for t in (0.35, 0.7):
        p.rect(150 - 80 * t - 8, 612 + 108 * t, 6, 16, 2, fill="#7a4a22", stroke=OUT, stroke_width=1.5)
    sailboat(p, 42, 676, 30, "#3a9ae8")
    # the rock pool under the PLAY button, as the lake on page 1
    lx, ly = LAKE
    for dx, dy, r in ((-112, 4, 18), (-96, -22, 14), (104, -10, 20), (118, 14, 14), (-30, 34, 12), (50, 36, 14)):
        p.ellipse(lx + dx, ly + dy, r * 1.3, r, fill="#9a9aa2", stroke=OUT, stroke_width=2.5)
    p.ellipse(lx, ly, 116, 38, fill="#3aa8d8", stroke="#2a6aa0", stroke_width=4)
    p.ellipse(lx - 20, ly - 8, 78, 18, fill="#8ad8f8", opacity=0.6)
    for x, y in PLOTS[3:]:
        plot_base(p, x, y, "#c9955a", "#e0b47a")
    draw_road(p, SEA_ROAD, "#7a4a22", "#c9955a", "#7a4a22", planks=True)
    # the beach: a lighthouse on the rocks by the bay, umbrellas, a sandcastle, starfish and shells
    lighthouse(p, 420, 712)
    umbrella(p, 560, 612, "#e5483b", "#3a9ae8")
    umbrella(p, 800, 600, "#3a9ae8", "#f5b62a")
    sandcastle(p, 690, 648)
    for x, y, col in ((520, 690, "#ff8a5a"), (780, 690, "#f5b62a"), (372, 600, "#ff6a8a")):
        starfish(p, x, y, 10, col)
    for x, y in ((470, 560), (640, 560), (610, 700)):
        p.path("M%.1f %.1fa8 8 0 0 1 16 0z" % (x - 8, y), fill="#fff0e0", stroke=OUT, stroke_width=1.5)
    keep = [(lx, ly, 170, 70), (150, 660, 260, 90), (420, 640, 60, 100), (560, 580, 60, 60), (800, 570, 60, 60),
            (690, 630, 50, 40), (300, 560, 60, 90)]
    for x, y in free_spots(rnd, PLOTS[3:], SEA_ROAD, 14, (10, 240, 1270, 715), keep, gap=70):
        for k in range(5):  # dune grass
            a = math.radians(-150 + k * 30)
            p.line(x, y, x + 14 * math.cos(a), y + 22 * math.sin(a), stroke="#6a9a3a", stroke_width=2.5)
    # palms on the dunes between the restaurants and along the beach
    # (the gaps between the upper restaurants and the beach left of the coffee house hold gift bags)
    for x, y, s, lean in ((345, 350, 38, 1), (1246, 356, 32, -1), (200, 528, 42, 1)):
        palm(p, x, y, s, lean)
    return p


# --- the page-turn arrows ------------------------------------------------------------------------------------

def page_arrow(direction, page):
    """A round orange button with a fat arrow, over a wooden tag whose dots say which page is shown."""
    def arrow(p, c):
        s = direction
        pts = [(c - 22 * s, c - 9), (c + 2 * s, c - 9), (c + 2 * s, c - 22), (c + 26 * s, c), (c + 2 * s, c + 22),
               (c + 2 * s, c + 9), (c - 22 * s, c + 9)]
        p.poly(pts, fill="#ffffff", stroke=OUT, stroke_width=4, stroke_linejoin="round")
        p.line(c - 18 * s, c - 5, c, c - 5, stroke="#ffe0b8", stroke_width=2)
    button = round_button(104, "#f5962a", arrow)
    p = Pic(110, 140)
    p.rect(26, 100, 58, 30, 9, fill="#c98a4a", stroke=OUT, stroke_width=3)
    p.rect(30, 103, 50, 8, 4, fill="#ffffff", opacity=0.25)
    for i, x in enumerate((43, 67), 1):
        p.circle(x, 116, 7, fill="#ffd23a" if i == page else "#7a4a22", stroke=OUT, stroke_width=2)
    # the round button drawn above the tag, keeping its own gradients
    p.defs += button.defs
    p.n = button.n
    p.group(transform="translate(3 0)")
    p.body += button.body
    p.end()
    return p


def build(root):
    page_town().save(root, "Map/World1")
    page_sea().save(root, "Map/World2")
    page_arrow(1, 1).save(root, "Map/PageNext")
    page_arrow(-1, 2).save(root, "Map/PagePrevious")
