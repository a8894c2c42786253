"""Pictures around cooking and serving: the three cooking clock sets, the ready marker, smoke, the trash bin,
the no-burn shield, the order banners, the served tick, customer expressions, the combo badge, the flying
coin, the star burst and the universal-plate glow."""

import math

from art_ui import coin_shape, flame, heart_path
from svgart import OUT, Pic, dark, light, star_points

CLOCK_DIR = "Graphics/INGAME Top GUI/"
# cooking (green), burning after done (red), cooking with the fast-cook booster (yellow-orange)
CLOCK_SETS = {
    "clock1": ("#4cc43a", "_empty", "_full"),
    "clock2": ("#e5322a", "_empty", "_full"),
    "clock3": ("#f5a21a", "-empty", "-full"),
}
C, R = 32, 24  # clock centre and dial radius in its 64x64 box


def clock_frame(col):
    """The bezel drawn over the fill: a ring, the winding knob and the hour marks; the dial stays open."""
    p = Pic(64, 64)
    rim = dark(col, 0.12)
    p.rect(C - 6, 1, 12, 8, 3, fill=light(col, 0.2), stroke=OUT, stroke_width=2.5)
    p.circle(C, C + 2, R + 3, fill="none", stroke=OUT, stroke_width=9)
    p.circle(C, C + 2, R + 3, fill="none", stroke=rim, stroke_width=5)
    p.path("M%.1f %.1fA%.1f %.1f 0 0 1 %.1f %.1f" % (C - R, C - 4, R + 3, R + 3, C + 4, C - R - 1), fill="none",
           stroke="#ffffff", stroke_width=2, opacity=0.55, stroke_linecap="round")
    for i in range(12):
        a = math.radians(i * 30)
        r0 = R * (0.72 if i % 3 == 0 else 0.82)
        p.line(C + r0 * math.cos(a), C + 2 + r0 * math.sin(a), C + R * 0.95 * math.cos(a),
               C + 2 + R * 0.95 * math.sin(a), stroke=OUT, stroke_width=2.4 if i % 3 == 0 else 1.4, opacity=0.7)
    p.circle(C, C + 2, 3, fill=OUT)
    return p


def clock_disc(col, full):
    p = Pic(64, 64)
    if full:
        p.circle(C, C + 2, R + 1, fill=p.rad([(0, light(col, 0.35)), (0.7, col), (1, dark(col, 0.15))]))
    else:
        p.circle(C, C + 2, R + 1, fill=p.lin([(0, "#ffffff"), (1, light(col, 0.72))]))
    return p


def ready_marker():
    """A warm glow drawn behind food that is ready to take."""
    p = Pic(96, 96)
    p.circle(48, 48, 46, fill=p.rad([(0, "#fff6a0", 0.95), (0.45, "#ffc21a", 0.6), (1, "#ff8a1a", 0)]))
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = 26, 44 if i % 2 == 0 else 36
        p.line(48 + r0 * math.cos(a), 48 + r0 * math.sin(a), 48 + r1 * math.cos(a), 48 + r1 * math.sin(a),
               stroke="#fff4b0", stroke_width=4, opacity=0.7)
    for x, y, r in ((20, 22, 7), (78, 28, 5), (74, 78, 6), (16, 70, 4)):
        p.poly(star_points(x, y, r, r * 0.4, 4, -90), fill="#ffffff", opacity=0.9)
    return p


def smoke():
    p = Pic(96, 96)
    for x, y, r, op in ((34, 70, 20, 0.55), (60, 66, 22, 0.55), (46, 46, 22, 0.6), (66, 36, 15, 0.5),
                        (42, 20, 12, 0.45), (56, 12, 8, 0.35)):
        p.circle(x, y, r, fill=p.rad([(0, "#e8e8ec"), (0.7, "#b8b8c0"), (1, "#8a8a94")]), opacity=op)
    for x, y, r in ((40, 40, 6), (58, 58, 5)):
        p.circle(x, y, r, fill="#ffffff", opacity=0.5)
    return p


def trash_bin():
    p = Pic(100, 120)
    p.ellipse(50, 114, 40, 5, fill="#000000", opacity=0.2)
    body = p.lin([(0, "#c8d0d8"), (0.4, "#eef2f6"), (1, "#7a8692")], x2=1, y2=0)
    p.path("M16 36L24 108Q25 114 32 114H68Q75 114 76 108L84 36Z", fill=body, stroke=OUT, stroke_width=4,
           stroke_linejoin="round")
    for x in (34, 50, 66):
        p.line(x, 46, x + (x - 50) * 0.1, 104, stroke="#8a96a2", stroke_width=3)
    # recycling arrows on a green badge
    p.circle(50, 74, 16, fill="#4cc43a", stroke=OUT, stroke_width=3)
    for a in (0, 120, 240):
        ca, sa = math.cos(math.radians(a - 90)), math.sin(math.radians(a - 90))
        cb, sb = math.cos(math.radians(a - 10)), math.sin(math.radians(a - 10))
        p.path("M%.1f %.1fA9 9 0 0 1 %.1f %.1f" % (50 + 9 * ca, 74 + 9 * sa, 50 + 9 * cb, 74 + 9 * sb),
               fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round")
        p.poly([(50 + 12 * cb, 74 + 12 * sb), (50 + 6 * cb, 74 + 6 * sb),
                (50 + 9 * math.cos(math.radians(a + 10)), 74 + 9 * math.sin(math.radians(a + 10)))],
               fill="#ffffff")
    # lid slightly open
    p.group(transform="rotate(-8 16 34)")
    p.rect(10, 24, 80, 12, 5, fill=p.lin([(0, "#eef2f6"), (1, "#8a96a2")]), stroke=OUT, stroke_width=4)
    p.rect(40, 14, 20, 12, 5, fill="#8a96a2", stroke=OUT, stroke_width=3)
    p.end()
    return p


def no_burn_shield():
    p = Pic(60, 68)
    d = "M30 4L54 12V32Q54 54 30 64Q6 54 6 32V12Z"
    p.path(d, fill=p.lin([(0, "#7ad0ff"), (1, "#2a7ad0")]), stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
    p.path("M30 10L48 16V32Q48 49 30 57Z", fill="#ffffff", opacity=0.18)
    flame(p, 30, 50, 20, 28)
    p.line(16, 20, 44, 50, stroke="#ffffff", stroke_width=7)
    p.line(16, 20, 44, 50, stroke="#d8232a", stroke_width=4)
    return p


# order banners -----------------------------------------------------------------------------------------

SLOT = 74  # width of one dish icon slot


def order_banner(n):
    w = 36 + SLOT * n
    h = 116
    p = Pic(w, h)
    d = ("M22 6H%d Q%d 6 %d 22V74Q%d 90 %d 90H52L30 112L36 90H22Q6 90 6 74V22Q6 6 22 6Z"
         % (w - 22, w - 6, w - 6, w - 6, w - 22))
    p.path(d, fill="#000000", opacity=0.15, transform="translate(3 4)")
    p.path(d, fill=p.lin([(0, "#ffffff"), (1, "#f3ead8")]), stroke=OUT, stroke_width=4, stroke_linejoin="round")
    p.rect(16, 12, w - 32, 12, 6, fill="#ffffff", opacity=0.8)
    for i in range(n):
        x = 18 + i * SLOT
        p.rect(x, 16, SLOT - 4, 66, 12, fill="#e8dcc4", opacity=0.45)
    return p


def side_order_bubble():
    p = Pic(100, 100)
    p.circle(18, 92, 5, fill="#ffffff", stroke=OUT, stroke_width=2.5)
    p.circle(28, 80, 8, fill="#ffffff", stroke=OUT, stroke_width=3)
    p.circle(58, 44, 38, fill="#000000", opacity=0.15, transform="translate(2 3)")
    p.circle(58, 44, 38, fill=p.lin([(0, "#ffffff"), (1, "#fbe8c8")]), stroke=OUT, stroke_width=4)
    p.circle(58, 44, 31, fill="none", stroke="#f5b62a", stroke_width=2.5, stroke_dasharray="6 5")
    p.ellipse(44, 20, 12, 5, fill="#ffffff", opacity=0.9)
    return p


def done_tick():
    p = Pic(64, 64)
    p.circle(32, 34, 27, fill=dark("#4cc43a", 0.4))
    p.circle(32, 31, 27, fill=p.lin([(0, "#8ae05a"), (1, "#2e9a2a")]), stroke=OUT, stroke_width=3.5)
    p.path("M18 31L28 42L46 21", fill="none", stroke=OUT, stroke_width=11, stroke_linecap="round",
           stroke_linejoin="round")
    p.path("M18 31L28 42L46 21", fill="none", stroke="#ffffff", stroke_width=6, stroke_linecap="round",
           stroke_linejoin="round")
    p.ellipse(22, 16, 8, 4, fill="#ffffff", opacity=0.5)
    return p


def face_disc(p, col):
    p.circle(32, 33, 27, fill=p.rad([(0, light(col, 0.35)), (1, col)], cx=0.4, cy=0.35, r=0.7), stroke=OUT,
             stroke_width=3.5)


def expression(kind):
    p = Pic(64, 64)
    if kind == "Love":
        p.path(heart_path(32, 12, 27), fill=p.lin([(0, "#ff7a86"), (1, "#d8203a")]), stroke="#7a1020",
               stroke_width=3.5, stroke_linejoin="round")
        p.path(heart_path(24, 18, 6), fill="#ffffff", opacity=0.6)
        for x, y in ((52, 10), (10, 14)):
            p.poly(star_points(x, y, 6, 2.4, 4), fill="#ffffff")
        return p
    if kind == "Happy":
        face_disc(p, "#ffd23a")
        for s in (-1, 1):
            p.path("M%d 28Q%d 20 %d 28" % (32 + s * 10 - 6, 32 + s * 10, 32 + s * 10 + 6), fill="none", stroke=OUT,
                   stroke_width=3.5, stroke_linecap="round")
            p.ellipse(32 + s * 17, 38, 5, 3, fill="#ff7a7a", opacity=0.6)
        p.path("M20 38Q32 54 44 38Z", fill="#8a2a2a", stroke=OUT, stroke_width=3, stroke_linejoin="round")
        p.ellipse(32, 45, 5, 2.5, fill="#ff7a7a")
    else:
        face_disc(p, "#ff6a3a")
        for s in (-1, 1):
            p.ellipse(32 + s * 10, 31, 3.5, 4.5, fill=OUT)
            p.line(32 + s * 4, 24, 32 + s * 17, 19, stroke=OUT, stroke_width=4)
        p.path("M22 46Q32 38 42 46", fill="none", stroke=OUT, stroke_width=3.5, stroke_linecap="round")
        ax, ay = 52, 10
        for a, b in (((-6, -2), (-2, -6)), ((2, -6), (6, -2)), ((6, 2), (2, 6)), ((-2, 6), (-6, 2))):
            p.path("M%d %dQ%d %d %d %d" % (ax + a[0], ay + a[1], ax, ay, ax + b[0], ay + b[1]), fill="none",
                   stroke="#c0100a", stroke_width=3.5, stroke_linecap="round")
    p.ellipse(22, 16, 8, 4, fill="#ffffff", opacity=0.45)
    return p


def reaction(kind):
    """The pictures of the tip popup: a thumbs-up for "good", a licked-lips face for "tasty"."""
    p = Pic(80, 80)
    p.poly(star_points(40, 40, 38, 30, 12, -90), fill=p.lin([(0, "#fff07a"), (1, "#f5a21a")]), stroke="#a85a00",
           stroke_width=3, stroke_linejoin="round")
    if kind == "good":
        p.rect(22, 38, 10, 22, 3, fill="#3a9ae8", stroke=OUT, stroke_width=2.5)
        p.path("M32 40Q38 38 40 28Q41 20 46 22Q50 24 48 34H56Q61 35 60 40L57 56Q56 60 51 60H32Z", fill="#f6cfa8",
               stroke=OUT, stroke_width=3, stroke_linejoin="round")
        for y in (44, 50):
            p.line(50, y, 59, y, stroke=OUT, stroke_width=2)
    else:
        p.circle(40, 40, 20, fill="#ffd23a", stroke=OUT, stroke_width=3)
        for s in (-1, 1):
            p.path("M%d 36Q%d 30 %d 36" % (40 + s * 8 - 5, 40 + s * 8, 40 + s * 8 + 5), fill="none", stroke=OUT,
                   stroke_width=3, stroke_linecap="round")
        p.path("M30 44Q40 52 50 44", fill="none", stroke=OUT, stroke_width=3, stroke_linecap="round")
        p.path("M42 47Q48 56 52 46", fill="#ff6a7a", stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    return p


def combo_badge():
    """The background of the combo popup; its texts are drawn over the middle."""
    p = Pic(220, 110)
    pts = []
    for i in range(28):
        a = math.radians(i * 360 / 28)
        r = 1.0 if i % 2 == 0 else 0.84
        pts.append((110 + 104 * r * math.cos(a), 55 + 52 * r * math.sin(a)))
    p.poly(pts, fill=p.lin([(0, "#ffe04a"), (1, "#ff8a1a")]), stroke="#8a3a0a", stroke_width=4,
           stroke_linejoin="round")
    p.ellipse(110, 55, 78, 34, fill=p.lin([(0, "#ff6a4a"), (1, "#c8221a")]), stroke="#6a1208", stroke_width=3.5)
    p.ellipse(100, 36, 52, 9, fill="#ffffff", opacity=0.3)
    for x, y in ((22, 20), (196, 86), (190, 18)):
        p.poly(star_points(x, y, 9, 3.5, 4), fill="#ffffff", stroke="#a85a00", stroke_width=1.5)
    return p


def flying_coin():
    p = Pic(48, 48)
    coin_shape(p, 24, 23, 19)
    for x, y, r in ((6, 8, 5), (42, 40, 4)):
        p.poly(star_points(x, y, r, r * 0.35, 4), fill="#ffffff")
    return p


def star_burst():
    p = Pic(160, 160)
    p.circle(80, 80, 76, fill=p.rad([(0, "#fff6c0", 0.9), (0.5, "#ffd23a", 0.45), (1, "#ffa21a", 0)]))
    for i in range(16):
        a = math.radians(i * 22.5)
        r1 = 74 if i % 2 == 0 else 56
        p.poly([(80 + 16 * math.cos(a - 0.12), 80 + 16 * math.sin(a - 0.12)),
                (80 + r1 * math.cos(a), 80 + r1 * math.sin(a)),
                (80 + 16 * math.cos(a + 0.12), 80 + 16 * math.sin(a + 0.12))], fill="#fff4b0", opacity=0.75)
    p.poly(star_points(80, 82, 30, 13), fill=p.lin([(0, "#fff07a"), (1, "#f5a21a")]), stroke="#a85a00",
           stroke_width=3.5, stroke_linejoin="round")
    for x, y, r in ((30, 34, 9), (130, 40, 8), (124, 126, 10), (36, 120, 7)):
        p.poly(star_points(x, y, r, r * 0.45), fill="#ffe04a", stroke="#a85a00", stroke_width=1.5)
    return p


def build(root):
    for name, (col, empty, full) in CLOCK_SETS.items():
        clock_frame(col).save(root, CLOCK_DIR + name)
        clock_disc(col, False).save(root, CLOCK_DIR + name + empty)
        clock_disc(col, True).save(root, CLOCK_DIR + name + full)
    ready_marker().save(root, "Kitchen/ReadyMarker")
    smoke().save(root, "Kitchen/Smoke")
    trash_bin().save(root, "Kitchen/Trash")
    no_burn_shield().save(root, "Kitchen/NoBurnShield")
    for n in (1, 2, 3):
        order_banner(n).save(root, "Customers/OrderBanner%d" % n)
    side_order_bubble().save(root, "Customers/SideOrderBubble")
    done_tick().save(root, "Images/done_order")
    for kind in ("Happy", "Angry", "Love"):
        expression(kind).save(root, "Customers/Expression" + kind)
    reaction("good").save(root, "Graphics/CharacterExpressions/good")
    reaction("tasty").save(root, "Graphics/CharacterExpressions/tasty")
    combo_badge().save(root, "Game/ComboBadge")
    flying_coin().save(root, "Game/FlyingCoin")
    star_burst().save(root, "Game/StarBurst")
