"""The playable kitchens: stations, pans, drink machines and cups, ingredient sources, counter plates and the
cooked items in their three looks. Sizes are in reference pixels of the 1280x720 hall: a station 160-200 px
wide, a pan about 100, a plate about 96, a food item about 70."""

import math

import art_cook as ck
from svgart import OUT, Pic, dark, light

STEEL = "#b8c2cc"
STEEL_DARK = "#6a7682"
IRON = "#3a3a44"


def shadow(p, cx, cy, rx, ry=None):
    p.ellipse(cx, cy, rx, ry or rx * 0.12, fill="#000000", opacity=0.18)


def knob(p, x, y, r, col="#e5483b"):
    p.circle(x, y, r, fill=col, stroke=OUT, stroke_width=2.5)
    p.line(x, y - r * 0.7, x, y, stroke="#ffffff", stroke_width=2)


def steel_box(p, x, y, w, h, r=8, col=STEEL):
    p.rect(x, y, w, h, r, fill=p.lin([(0, light(col, 0.3)), (0.5, col), (1, dark(col, 0.2))], x2=1, y2=0.3),
           stroke=OUT, stroke_width=4)


# stations ----------------------------------------------------------------------------------------------


def grill_station(top_col, flames=True, w=200, h=120):
    """A counter-top hot plate on short legs; pans stand on its top."""
    p = Pic(w, h)
    shadow(p, w / 2, h - 6, w * 0.46, 6)
    for x in (18, w - 30):
        p.rect(x, h - 24, 12, 16, 3, fill=IRON, stroke=OUT, stroke_width=3)
    steel_box(p, 6, 40, w - 12, h - 62, 10)
    p.rect(14, 48, w - 28, 10, 5, fill="#ffffff", opacity=0.35)
    for i, x in enumerate(range(36, w - 20, 42)):
        knob(p, x, h - 40, 8, "#e5483b" if i % 2 == 0 else "#f5962a")
    # the hot top seen slightly from above
    p.path("M14 42L28 12H%d L%d 42Z" % (w - 28, w - 14), fill=p.lin([(0, light(top_col, 0.2)), (1, top_col)]),
           stroke=OUT, stroke_width=4, stroke_linejoin="round")
    for i in range(1, 6):
        x0 = 14 + (w - 28) * i / 6
        p.line(x0, 40, 28 + (w - 56) * i / 6, 14, stroke=dark(top_col, 0.35), stroke_width=2)
    if flames:
        for x in range(30, w - 20, 28):
            p.path("M%d 40Q%d 30 %d 24Q%d 32 %d 40Z" % (x - 6, x - 6, x, x + 6, x + 6), fill="#ff8a1a",
                   opacity=0.5)
    return p


def stove_station(pot_col="#e5483b", w=200, h=120):
    """A gas stove with two burners and blue flames."""
    p = Pic(w, h)
    shadow(p, w / 2, h - 6, w * 0.46, 6)
    steel_box(p, 6, 36, w - 12, h - 48, 10, "#e8e4dc")
    p.rect(18, 56, w - 36, h - 80, 8, fill="#2a2a32", stroke=OUT, stroke_width=3)
    p.rect(26, 62, w - 52, 6, 3, fill="#ffffff", opacity=0.2)
    for i, x in enumerate((40, 80, w - 80, w - 40)):
        knob(p, x, h - 18, 7, pot_col)
    p.path("M10 38L24 10H%d L%d 38Z" % (w - 24, w - 10), fill="#3a3a44", stroke=OUT, stroke_width=4,
           stroke_linejoin="round")
    for cx in (w * 0.3, w * 0.7):
        p.ellipse(cx, 25, 30, 10, fill="#1e1e24", stroke="#6a6a78", stroke_width=3)
        for a in range(0, 360, 30):
            fx = cx + 24 * math.cos(math.radians(a))
            fy = 25 + 8 * math.sin(math.radians(a))
            p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (fx - 3, fy, fx, fy - 9, fx + 3, fy), fill="#5ab8ff",
                   opacity=0.9)
    return p


def wok_station(w=200, h=120):
    """A brick wok range with a red tiled front."""
    p = Pic(w, h)
    shadow(p, w / 2, h - 6, w * 0.46, 6)
    p.rect(6, 38, w - 12, h - 50, 10, fill=p.lin([(0, "#d8422e"), (1, "#9a2a1e")]), stroke=OUT, stroke_width=4)
    for y in (58, 78, 98):
        p.line(10, y, w - 10, y, stroke="#7a1e14", stroke_width=2)
    for row, y in enumerate((38, 58, 78)):
        for x in range(30 + (row % 2) * 20, w - 10, 40):
            p.line(x, y, x, y + 20, stroke="#7a1e14", stroke_width=2)
    p.rect(w / 2 - 28, 62, 56, 30, 14, fill="#2a1a14", stroke=OUT, stroke_width=3)
    p.path("M%d 90Q%d 70 %d 80Q%d 66 %d 90Z" % (w / 2 - 20, w / 2 - 12, w / 2, w / 2 + 12, w / 2 + 20),
           fill="#ff8a1a")
    p.path("M%d 90Q%d 78 %d 84Q%d 76 %d 90Z" % (w / 2 - 10, w / 2 - 6, w / 2, w / 2 + 6, w / 2 + 10),
           fill="#ffe04a")
    p.path("M10 40L24 12H%d L%d 40Z" % (w - 24, w - 10), fill="#4a4a52", stroke=OUT, stroke_width=4,
           stroke_linejoin="round")
    for cx in (w * 0.3, w * 0.7):
        p.ellipse(cx, 26, 32, 10, fill="#1e1e24", stroke="#8a8a96", stroke_width=3)
        p.ellipse(cx, 26, 20, 6, fill="#ff6a1a", opacity=0.6)
    return p


def waffle_station(col="#f5962a", w=200, h=120):
    """A low counter base for the waffle irons, with a batter drip tray."""
    p = Pic(w, h)
    shadow(p, w / 2, h - 6, w * 0.46, 6)
    p.rect(6, 40, w - 12, h - 52, 12, fill=p.lin([(0, light(col, 0.25)), (1, dark(col, 0.15))]), stroke=OUT,
           stroke_width=4)
    for x in range(24, w - 20, 36):
        p.circle(x, h - 36, 6, fill="#ffffff", opacity=0.5)
    p.rect(16, 50, w - 32, 8, 4, fill="#ffffff", opacity=0.35)
    p.path("M12 42L24 14H%d L%d 42Z" % (w - 24, w - 12), fill="#f3ece0", stroke=OUT, stroke_width=4,
           stroke_linejoin="round")
    p.rect(w / 2 - 40, 20, 80, 14, 6, fill="#d8d0c0", stroke=OUT, stroke_width=2.5)
    return p


def fryer():
    p = Pic(180, 160)
    shadow(p, 90, 154, 82, 6)
    steel_box(p, 10, 56, 160, 94, 10)
    p.rect(20, 64, 140, 8, 4, fill="#ffffff", opacity=0.35)
    p.rect(30, 98, 120, 36, 8, fill="none", stroke=STEEL_DARK, stroke_width=3)
    for x in (50, 90, 130):
        knob(p, x, 116, 8, "#f5962a")
    # oil well with bubbles and a basket handle
    p.path("M14 58L26 30H154L166 58Z", fill="#d8e0e8", stroke=OUT, stroke_width=4, stroke_linejoin="round")
    p.path("M30 54L38 36H142L150 54Z", fill=p.lin([(0, "#ffd86a"), (1, "#e8a020")]), stroke=OUT,
           stroke_width=2.5, stroke_linejoin="round")
    for x, y, r in ((56, 46, 3), (80, 42, 2.5), (110, 48, 3.5), (128, 41, 2), (96, 50, 2)):
        p.circle(x, y, r, fill="#fff4c0", stroke="#c8881a", stroke_width=1)
    p.path("M60 44L60 16Q60 8 70 8H110Q120 8 120 16V44", fill="none", stroke=OUT, stroke_width=7,
           stroke_linejoin="round")
    p.path("M60 44L60 16Q60 8 70 8H110Q120 8 120 16V44", fill="none", stroke=STEEL, stroke_width=3.5,
           stroke_linejoin="round")
    p.rect(78, 2, 24, 10, 5, fill="#e5483b", stroke=OUT, stroke_width=2.5)
    return p


def soup_pot(soup="#f08a2a", clay=False):
    p = Pic(170, 160)
    shadow(p, 85, 154, 76, 6)
    # burner ring under the pot
    p.rect(22, 128, 126, 22, 6, fill="#3a3a44", stroke=OUT, stroke_width=3.5)
    for x in range(36, 140, 16):
        p.path("M%d 130Q%d 120 %d 116Q%d 122 %d 130Z" % (x - 4, x - 4, x, x + 4, x + 4), fill="#5ab8ff",
               opacity=0.9)
    body = "#a85a3a" if clay else "#c8d0d8"
    rim = "#7a3a22" if clay else "#8a96a2"
    for s in (-1, 1):
        p.rect(85 + s * 70 - 10, 52, 20, 12, 5, fill=rim, stroke=OUT, stroke_width=3)
    p.path("M22 44V112Q22 130 44 130H126Q148 130 148 112V44Z",
           fill=p.lin([(0, light(body, 0.3)), (0.55, body), (1, dark(body, 0.25))], x2=1, y2=0), stroke=OUT,
           stroke_width=4, stroke_linejoin="round")
    if clay:
        for y in (70, 96):
            p.path("M24 %dQ85 %d 146 %d" % (y, y + 8, y), fill="none", stroke="#f5d2a0", stroke_width=3)
    else:
        p.rect(34, 56, 10, 62, 5, fill="#ffffff", opacity=0.4)
    p.ellipse(85, 44, 63, 16, fill=rim, stroke=OUT, stroke_width=4)
    p.ellipse(85, 45, 55, 11, fill=p.rad([(0, light(soup, 0.3)), (1, soup)]))
    for x, y in ((66, 44), (100, 46), (84, 41)):
        p.circle(x, y, 3, fill=light(soup, 0.5))
    p.line(118, 44, 140, 4, stroke=OUT, stroke_width=8)
    p.line(118, 44, 140, 4, stroke="#b07a40", stroke_width=4.5)
    return p


def cream_blender():
    p = Pic(150, 180)
    shadow(p, 75, 174, 64, 6)
    p.path("M30 170V150Q30 140 40 140H110Q120 140 120 150V170Z", fill="#f0a0c0", stroke=OUT, stroke_width=4)
    p.path("M96 150V34Q96 18 80 18H40Q28 18 28 30V48H76V150Z", fill=p.lin([(0, "#ffb8d0"), (1, "#e87aa8")],
                                                                          x2=1, y2=0),
           stroke=OUT, stroke_width=4, stroke_linejoin="round")
    p.rect(36, 24, 44, 8, 4, fill="#ffffff", opacity=0.45)
    knob(p, 110, 160, 6, "#ffffff")
    p.line(52, 48, 52, 86, stroke=STEEL_DARK, stroke_width=5)
    # steel bowl with whipped cream
    p.path("M14 92H108Q106 136 61 138Q16 136 14 92Z", fill=p.lin([(0, "#e8eef4"), (1, "#9aa6b2")], x2=1, y2=0),
           stroke=OUT, stroke_width=4, stroke_linejoin="round")
    for dx, dy, r in ((-26, 88, 14), (0, 82, 18), (26, 88, 14), (10, 72, 10)):
        p.circle(61 + dx, dy, r, fill="#fffaf2", stroke="#c8b8a0", stroke_width=2)
    p.ellipse(61, 93, 47, 6, fill="none", stroke=OUT, stroke_width=3)
    return p


# drink machines and cups -------------------------------------------------------------------------------


def machine_body(p, w, h, col):
    shadow(p, w / 2, h - 5, w * 0.45, 5)
    p.rect(8, 8, w - 16, h - 18, 14, fill=p.lin([(0, light(col, 0.25)), (1, dark(col, 0.2))], x2=1, y2=0.2),
           stroke=OUT, stroke_width=4)
    p.rect(16, 14, w - 32, 10, 5, fill="#ffffff", opacity=0.35)
    # the dispensing bay where the cups stand
    p.rect(20, h * 0.46, w - 40, h * 0.44, 10, fill="#2e2e36", stroke=OUT, stroke_width=3)
    p.rect(24, h - 30, w - 48, 10, 4, fill="#8a96a2", stroke=OUT, stroke_width=2.5)
    for x in range(30, w - 28, 12):
        p.line(x, h - 28, x, h - 22, stroke=OUT, stroke_width=1.5)


def cola_machine():
    w, h = 160, 200
    p = Pic(w, h)
    machine_body(p, w, h, "#e5322a")
    p.rect(26, 32, w - 52, 54, 8, fill="#ffffff", stroke=OUT, stroke_width=3)
    p.path("M34 72Q60 40 80 60Q100 80 126 46", fill="none", stroke="#e5322a", stroke_width=7,
           stroke_linecap="round")
    p.circle(54, 50, 6, fill="#6ad0ff", opacity=0.8)
    for x in (52, 80, 108):
        p.rect(x - 7, h * 0.46, 14, 14, 3, fill="#8a96a2", stroke=OUT, stroke_width=2.5)
    return p


def coffee_machine():
    w, h = 160, 200
    p = Pic(w, h)
    machine_body(p, w, h, "#5a3a2a")
    p.rect(26, 32, w - 52, 40, 8, fill="#2a1a12", stroke=OUT, stroke_width=3)
    for x, col in ((48, "#7ad04a"), (72, "#f5d23a"), (96, "#e5483b")):
        p.circle(x, 52, 7, fill=col, stroke=OUT, stroke_width=2)
    p.rect(112, 42, 16, 20, 4, fill="#c8d0d8", stroke=OUT, stroke_width=2)
    for x in (52, 80, 108):
        p.path("M%d %dH%dL%d %dH%dZ" % (x - 10, h * 0.46, x + 10, x + 5, h * 0.46 + 16, x - 5),
               fill="#c8d0d8", stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    return p


def tea_machine():
    w, h = 160, 200
    p = Pic(w, h)
    machine_body(p, w, h, "#3a8a5a")
    # a round tea urn with a dragon-red lid on top of the bench
    p.ellipse(80, 56, 46, 30, fill=p.lin([(0, "#f0e0b8"), (1, "#c8a870")], x2=1, y2=0), stroke=OUT,
              stroke_width=3.5)
    p.path("M50 34Q80 14 110 34Z", fill="#c8322a", stroke=OUT, stroke_width=3, stroke_linejoin="round")
    p.circle(80, 22, 6, fill="#f5b62a", stroke=OUT, stroke_width=2.5)
    for x in (60, 80, 100):
        p.path("M%d 52Q%d 44 %d 52Q%d 60 %d 52" % (x - 8, x - 4, x, x + 4, x + 8), fill="none",
               stroke="#3a8a5a", stroke_width=3)
    for x in (52, 80, 108):
        p.rect(x - 4, h * 0.46, 8, 14, 2, fill="#c8a870", stroke=OUT, stroke_width=2)
    return p


def shake_machine():
    w, h = 160, 200
    p = Pic(w, h)
    machine_body(p, w, h, "#f07aa8")
    # three blender jugs on top
    for x, col in ((48, "#ff9ac0"), (80, "#c8a078"), (112, "#fff2c8")):
        p.path("M%d 80L%d 36H%dL%d 80Z" % (x - 11, x - 14, x + 14, x + 11), fill=col, stroke=OUT, stroke_width=3,
               stroke_linejoin="round")
        p.rect(x - 16, 28, 32, 10, 4, fill="#3a3a44", stroke=OUT, stroke_width=2.5)
        p.rect(x - 8, 44, 4, 28, 2, fill="#ffffff", opacity=0.5)
    p.rect(24, 80, 112, 8, 3, fill="#3a3a44", stroke=OUT, stroke_width=2.5)
    for x in (52, 80, 108):
        p.rect(x - 3, h * 0.46, 6, 16, 2, fill="#8a96a2", stroke=OUT, stroke_width=2)
    return p


def cup_shape(kind):
    """Outline path of each drink's cup in a 60x90 box, and where its liquid lies."""
    if kind == "Cola":
        return "M12 26H48L43 84Q42 88 38 88H22Q18 88 17 84Z", 26, 88
    if kind == "Coffee":
        return "M10 42H46V76Q46 88 34 88H22Q10 88 10 76Z", 42, 88
    if kind == "Tea":
        return "M10 50H50Q50 88 30 88Q10 88 10 50Z", 50, 88
    return "M14 20H46L42 84Q41 88 37 88H23Q19 88 18 84Z", 20, 88


DRINKS = {
    "Cola": {"cup": "#e5322a", "drink": "#5a2a14", "foam": "#c8946a"},
    "Coffee": {"cup": "#f3ece0", "drink": "#6a3a1a", "foam": "#d8a878"},
    "Tea": {"cup": "#f3f0e4", "drink": "#a8b83a", "foam": None},
    "Shake": {"cup": "#dff2ff", "drink": "#ff9ac0", "foam": "#fffaf0"},
}


def drink_cup(kind, level):
    """level 0 empty, 0.5 filling, 1 full."""
    p = Pic(60, 96)
    draw_cup(p, kind, level)
    return p


def draw_cup(p, kind, level):
    """Draw a cup in a 60x96 box at the origin."""
    d, top, bottom = cup_shape(kind)
    c = DRINKS[kind]
    shadow(p, 30, 91, 22, 4)
    glass = kind in ("Shake", "Cola")
    if kind == "Coffee":
        p.path("M46 52Q58 52 58 64Q58 76 46 76", fill="none", stroke=OUT, stroke_width=7)
        p.path("M46 52Q58 52 58 64Q58 76 46 76", fill="none", stroke=c["cup"], stroke_width=3.5)
    p.path(d, fill="#ffffff" if glass else c["cup"], fill_opacity=0.55 if glass else None, stroke=OUT,
           stroke_width=3.5, stroke_linejoin="round")
    if level > 0:
        ly = bottom - (bottom - top - 6) * level
        if glass or kind in ("Coffee", "Tea"):
            inset = 4
            if kind == "Tea":
                # a rounded bowl: keep the liquid inside the curve
                half = 20 * math.sqrt(max(0.0, 1 - ((ly - 50) / 38.0) ** 2)) if ly > 50 else 20
                p.path("M%.1f %.1fH%.1fQ%.1f 84 30 84Q%.1f 84 %.1f %.1fZ" % (30 - half + 2, ly, 30 + half - 2,
                                                                           30 + half - 2, 30 - half + 2,
                                                                           30 - half + 2, ly),
                       fill=c["drink"], opacity=0.95)
            else:
                x0, x1 = (14 + inset, 46 - inset) if glass else (10 + inset, 46 - inset)
                p.path("M%.1f %.1fH%.1fV%dQ%.1f 85 %.1f 85H%.1fQ%.1f 85 %.1f %dZ" % (
                    x0, ly, x1, 80, x1, x1 - 4, x0 + 4, x0, x0, 80), fill=c["drink"])
            if c["foam"] and level >= 1:
                p.ellipse(30, ly, 15 if glass else 16, 4, fill=c["foam"], stroke=dark(c["foam"], 0.3),
                          stroke_width=1.5)
        else:
            # a paper cup: show the fill as a window stripe on the cup side
            p.rect(20, ly, 20, 82 - ly, 3, fill=c["drink"], opacity=0.85)
    if kind == "Cola":
        # a clear cup with a red band, a lid and a straw
        p.path("M15 52H45L44 66H16Z", fill=c["cup"], stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
        p.path("M22 60Q30 54 38 60", fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round")
        p.rect(10, 20, 40, 8, 3, fill="#ffffff", fill_opacity=0.8, stroke=OUT, stroke_width=3)
        p.line(34, 20, 42, 2, stroke=OUT, stroke_width=6)
        p.line(34, 20, 42, 2, stroke="#5ac8f0", stroke_width=3)
    if kind == "Tea":
        p.path("M14 62Q30 70 46 62", fill="none", stroke="#3a8a5a", stroke_width=3)
        p.circle(30, 74, 4, fill="#c8322a")
    if glass:
        p.rect(18, 26, 5, 24, 2.5, fill="#ffffff", opacity=0.6)
        if level >= 1 and kind == "Shake":
            ck.cream_swirl(p, 30, 16, 10)
            p.circle(34, 6, 4, fill="#e5203a", stroke=OUT, stroke_width=1.5)
            p.line(22, 20, 14, 0, stroke=OUT, stroke_width=5)
            p.line(22, 20, 14, 0, stroke="#ffffff", stroke_width=2.5)
    elif not glass and kind != "Cola":
        p.path(d, fill="none", stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
        p.rect(14, top + 4, 4, 18, 2, fill="#ffffff", opacity=0.5)
    if level >= 1 and kind in ("Coffee", "Tea"):
        for x in (24, 36):
            p.path("M%d %dQ%d %d %d %dQ%d %d %d %d" % (x, top - 4, x - 5, top - 10, x, top - 16, x + 5, top - 22,
                                                       x, top - 28),
                   fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.8)


# pans --------------------------------------------------------------------------------------------------


def pan_unit(kind):
    """One unit of a station, empty, in a 110x72 box."""
    p = Pic(110, 72)
    shadow(p, 55, 66, 48, 5)
    if kind == "griddle":
        p.path("M8 60L18 20H92L102 60Z", fill="#2a2a32", stroke=OUT, stroke_width=4, stroke_linejoin="round")
        p.path("M16 54L24 26H86L94 54Z", fill=p.lin([(0, "#5a5a66"), (1, "#34343e")]))
        for i in range(1, 6):
            p.line(16 + 78 * i / 6, 54, 24 + 62 * i / 6, 26, stroke="#22222a", stroke_width=2)
        p.rect(8, 58, 94, 8, 3, fill="#4a4a56", stroke=OUT, stroke_width=3)
    elif kind == "rollers":
        p.rect(6, 22, 98, 40, 6, fill="#8a96a2", stroke=OUT, stroke_width=3.5)
        for i in range(5):
            y = 28 + i * 7
            p.rect(10, y, 90, 6, 3, fill=p.lin([(0, "#e8eef4"), (1, "#7a8692")]), stroke="#4a5662",
                   stroke_width=1.2)
    elif kind == "pot":
        for s in (-1, 1):
            p.rect(55 + s * 44 - 7, 30, 14, 8, 4, fill=STEEL_DARK, stroke=OUT, stroke_width=2.5)
        p.path("M18 28V54Q18 66 32 66H78Q92 66 92 54V28Z", fill=p.lin([(0, "#e8eef4"), (1, "#8a96a2")], x2=1,
                                                                        y2=0),
               stroke=OUT, stroke_width=3.5)
        p.ellipse(55, 28, 37, 10, fill="#8a96a2", stroke=OUT, stroke_width=3.5)
        p.ellipse(55, 29, 32, 7, fill=p.lin([(0, "#bfe4f4"), (1, "#7ac0e0")]))
        for x, y in ((44, 28), (62, 30), (72, 27)):
            p.circle(x, y, 2.2, fill="#ffffff", opacity=0.8)
    elif kind == "frypan":
        p.line(88, 40, 108, 30, stroke=OUT, stroke_width=10)
        p.line(88, 40, 108, 30, stroke="#c8322a", stroke_width=6)
        p.ellipse(48, 46, 42, 16, fill="#22222a", stroke=OUT, stroke_width=3.5)
        p.ellipse(48, 42, 42, 16, fill=p.lin([(0, "#7a7a88"), (1, "#3a3a46")]), stroke=OUT, stroke_width=3.5)
        p.ellipse(48, 44, 35, 12, fill="#2e2e38")
        p.ellipse(36, 40, 10, 3, fill="#ffffff", opacity=0.2)
    elif kind == "wok":
        for s in (-1, 1):
            p.path("M%d 34Q%d 26 %d 34" % (55 + s * 44, 55 + s * 54, 55 + s * 50), fill="none", stroke=OUT,
                   stroke_width=6)
        p.path("M12 34Q14 66 55 66Q96 66 98 34Z", fill=p.lin([(0, "#4a4a56"), (1, "#1e1e26")]), stroke=OUT,
               stroke_width=3.5, stroke_linejoin="round")
        p.ellipse(55, 34, 43, 11, fill="#2a2a32", stroke=OUT, stroke_width=3.5)
        p.ellipse(55, 36, 36, 7, fill="#3e3e4a")
    elif kind == "basket":
        p.line(92, 30, 108, 14, stroke=OUT, stroke_width=8)
        p.line(92, 30, 108, 14, stroke="#3a3a44", stroke_width=4)
        p.rect(10, 26, 84, 38, 8, fill="#6a7682", stroke=OUT, stroke_width=3.5)
        for x in range(16, 92, 8):
            p.line(x, 28, x, 62, stroke="#2e3640", stroke_width=1.5)
        for y in range(32, 64, 8):
            p.line(12, y, 92, y, stroke="#2e3640", stroke_width=1.5)
        p.rect(10, 26, 84, 8, 4, fill="#b8c2cc", stroke=OUT, stroke_width=2.5)
    elif kind == "plate":
        p.ellipse(55, 48, 46, 16, fill="#c8d0d8", stroke=OUT, stroke_width=3.5)
        p.ellipse(55, 46, 38, 11, fill="#e8eef4")
    elif kind in ("waffle", "roundwaffle"):
        # an open waffle iron: the lid standing up behind the lower plate
        if kind == "waffle":
            p.rect(16, 2, 78, 30, 6, fill="#3a3a44", stroke=OUT, stroke_width=3.5)
            p.path("M8 64L16 30H94L102 64Z", fill="#2a2a32", stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
            for i in range(1, 6):
                p.line(14 + 82 * i / 6, 60, 18 + 74 * i / 6, 34, stroke="#54545e", stroke_width=2.5)
            for j in range(1, 4):
                y = 34 + 26 * j / 4
                p.line(14 - j, y, 96 + j, y, stroke="#54545e", stroke_width=2.5)
        else:
            p.ellipse(55, 18, 38, 16, fill="#3a3a44", stroke=OUT, stroke_width=3.5)
            p.ellipse(55, 48, 44, 18, fill="#2a2a32", stroke=OUT, stroke_width=3.5)
            for dx in (-24, -12, 0, 12, 24):
                p.line(55 + dx, 34, 55 + dx, 62, stroke="#54545e", stroke_width=2.5)
            for dy in (-8, 0, 8):
                p.line(15, 48 + dy, 95, 48 + dy, stroke="#54545e", stroke_width=2.5)
            p.ellipse(55, 48, 44, 18, fill="none", stroke=OUT, stroke_width=3.5)
        p.rect(98, 38, 12, 10, 3, fill="#e5483b", stroke=OUT, stroke_width=2.5)
    return p


def pan_locker():
    """Covers a pan the player has not bought yet."""
    p = Pic(110, 72)
    p.rect(6, 16, 98, 52, 10, fill="#2a1a10", opacity=0.55)
    p.path("M45 36V28Q45 16 55 16Q65 16 65 28V36", fill="none", stroke=OUT, stroke_width=8)
    p.path("M45 36V28Q45 16 55 16Q65 16 65 28V36", fill="none", stroke="#c8d0d8", stroke_width=4)
    p.rect(38, 34, 34, 26, 5, fill=p.lin([(0, "#ffd86a"), (1, "#e8a020")]), stroke=OUT, stroke_width=3)
    p.circle(55, 45, 3.5, fill=OUT)
    p.rect(53.5, 45, 3, 8, 1.5, fill=OUT)
    return p


def cooked_item(kind, look):
    p = Pic(90, 76)
    ck.cooked(p, kind, 45, 50, 1.0, look)
    return p


# ingredient sources ------------------------------------------------------------------------------------


def bowl_back(p, cx, y, w, col):
    p.ellipse(cx, y, w / 2, w * 0.16, fill=dark(col, 0.35), stroke=OUT, stroke_width=3.5)


def bowl_front(p, cx, y, w, h, col, pattern=None):
    d = "M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (cx - w / 2, y, cx - w / 2 + 4, y + h, cx,
                                                                y + h, cx + w / 2 - 4, y + h, cx + w / 2, y)
    p.path(d, fill=p.lin([(0, light(col, 0.25)), (1, dark(col, 0.1))], x2=1, y2=0.3), stroke=OUT,
           stroke_width=3.5, stroke_linejoin="round")
    if pattern:
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (cx - w / 2 + 6, y + h * 0.35, cx, y + h * 0.55, cx + w / 2 - 6,
                                                   y + h * 0.35), fill="none", stroke=pattern, stroke_width=3)
    p.ellipse(cx - w * 0.25, y + h * 0.3, w * 0.06, h * 0.18, fill="#ffffff", opacity=0.35)


def source_box():
    p = Pic(120, 110)
    shadow(p, 60, 104, 52, 5)
    return p


def bowl_source(col, fill_fn, pattern=None):
    p = source_box()
    bowl_back(p, 60, 52, 104, col)
    fill_fn(p)
    bowl_front(p, 60, 52, 104, 50, col, pattern)
    return p


def bottle(p, cx, base, col, cap, label="#ffffff", h=92, w=38):
    top = base - h
    p.path("M%.1f %.1fV%.1fQ%.1f %.1f %.1f %.1fH%.1fQ%.1f %.1f %.1f %.1fV%.1fQ%.1f %.1f %.1f %.1fH%.1fQ%.1f %.1f "
           "%.1f %.1fZ" % (cx - w / 2, base - 8, top + 26, cx - w / 2, top + 16, cx - w / 2 + 8, top + 16,
                           cx + w / 2 - 8, cx + w / 2, top + 16, cx + w / 2, top + 26, base - 8, cx + w / 2, base,
                           cx + w / 2 - 8, base, cx - w / 2 + 8, cx - w / 2, base, cx - w / 2, base - 8),
           fill=p.lin([(0, light(col, 0.25)), (0.6, col), (1, dark(col, 0.2))], x2=1, y2=0), stroke=OUT,
           stroke_width=3.5, stroke_linejoin="round")
    p.path("M%.1f %.1fL%.1f %.1fH%.1fL%.1f %.1fZ" % (cx - 10, top + 17, cx - 7, top + 4, cx + 7, cx + 10, top + 17),
           fill=cap, stroke=OUT, stroke_width=3, stroke_linejoin="round")
    p.path("M%.1f %.1fL%.1f %.1fH%.1fL%.1f %.1fZ" % (cx - 3.5, top + 5, cx - 1.5, top - 8, cx + 1.5, cx + 3.5,
                                                    top + 5), fill=cap, stroke=OUT, stroke_width=2.5,
           stroke_linejoin="round")
    p.rect(cx - w / 2 + 5, top + 38, w - 10, 30, 5, fill=label, stroke=OUT, stroke_width=2.5)
    p.rect(cx - w / 2 + 5, top + 22, 5, 60, 2.5, fill="#ffffff", opacity=0.4)


def bottle_source(col, cap, emblem, label="#ffffff"):
    p = source_box()
    bottle(p, 60, 102, col, cap, label, 96, 44)
    emblem(p, 60, 59)
    return p


def jar(p, cx, base, w, h, glass_fill, lid):
    top = base - h
    p.rect(cx - w / 2, top + 10, w, h - 10, 12, fill=glass_fill, stroke=OUT, stroke_width=3.5)
    p.rect(cx - w / 2 + 6, top + 16, 6, h - 30, 3, fill="#ffffff", opacity=0.5)
    p.rect(cx - w / 2 - 3, top, w + 6, 14, 5, fill=lid, stroke=OUT, stroke_width=3)


def bun_top(p, x, y, w, h, seeds=True):
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (x - w / 2, y, x - w / 2, y - h, x, y - h,
                                                                   x + w / 2, y - h, x + w / 2, y),
           fill=p.lin([(0, "#f5b85a"), (1, "#d8862a")]), stroke=OUT, stroke_width=2.8, stroke_linejoin="round")
    p.rect(x - w / 2, y - 4, w, 6, 3, fill="#f7d08a", stroke=OUT, stroke_width=2.5)
    if seeds:
        for dx, dy in ((-0.25, -0.6), (0, -0.75), (0.25, -0.6), (-0.12, -0.4), (0.14, -0.42)):
            ck.sesame(p, x + dx * w, y + dy * h, w * 0.04)
    p.ellipse(x - w * 0.2, y - h * 0.7, w * 0.12, h * 0.1, fill="#ffffff", opacity=0.35)


def bun_bottom(p, x, y, w, h):
    p.rect(x - w / 2, y - h / 2, w, h, h / 2, fill=p.lin([(0, "#f7d08a"), (1, "#d8862a")]), stroke=OUT,
           stroke_width=2.8)


def hotdog_bun(p, x, y, w):
    p.rect(x - w / 2, y - 8, w, 18, 9, fill=p.lin([(0, "#f5b85a"), (1, "#d8862a")]), stroke=OUT,
           stroke_width=2.8)
    p.line(x - w / 2 + 8, y - 1, x + w / 2 - 8, y - 1, stroke="#b8702a", stroke_width=2)
    p.rect(x - w / 2 + 6, y - 6, w * 0.4, 3, 1.5, fill="#ffffff", opacity=0.35)


def basket(p, cx, y, w, h, col="#c8904a"):
    d = "M%.1f %.1fL%.1f %.1fQ%.1f %.1f %.1f %.1fH%.1fQ%.1f %.1f %.1f %.1fL%.1f %.1fZ" % (
        cx - w / 2, y, cx - w / 2 + 8, y + h - 6, cx - w / 2 + 9, y + h, cx - w / 2 + 16, y + h, cx + w / 2 - 16,
        cx + w / 2 - 9, y + h, cx + w / 2 - 8, y + h - 6, cx + w / 2, y)
    p.path(d, fill=col, stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
    for i in range(1, 4):
        yy = y + h * i / 4
        p.line(cx - w / 2 + 4 + i * 2, yy, cx + w / 2 - 4 - i * 2, yy, stroke=dark(col, 0.3), stroke_width=2)
    for i in range(1, 8):
        xx = cx - w / 2 + w * i / 8
        p.line(xx, y + 2, xx + (cx - xx) * 0.12, y + h - 2, stroke=dark(col, 0.2), stroke_width=1.5)
    p.rect(cx - w / 2 - 3, y - 4, w + 6, 9, 4, fill=light(col, 0.15), stroke=OUT, stroke_width=3)


def tray(p, cx, y, w, h, col):
    p.path("M%.1f %.1fH%.1fL%.1f %.1fH%.1fZ" % (cx - w / 2, y, cx + w / 2, cx + w / 2 - 8, y + h, cx - w / 2 + 8),
           fill=col, stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
    p.rect(cx - w / 2 - 2, y - 4, w + 4, 8, 4, fill=light(col, 0.2), stroke=OUT, stroke_width=3)


def ice_tray(p, cx, y, w):
    tray(p, cx, y + 30, w, 22, "#8ab8d8")
    for i in range(9):
        p.rect(cx - w / 2 + 6 + i * (w - 16) / 9, y + 18 + (i % 2) * 4, 10, 9, 2, fill="#e8f6ff", stroke="#8ab8d8",
               stroke_width=1.5)


def burger_buns():
    p = source_box()
    basket(p, 60, 60, 108, 40)
    for x, y in ((34, 58), (86, 58), (60, 50)):
        bun_top(p, x, y, 44, 22)
    return p


def hotdog_buns():
    p = source_box()
    tray(p, 60, 74, 108, 24, "#c8904a")
    for i, y in enumerate((56, 66, 76)):
        hotdog_bun(p, 60 + (i - 1) * 6, y, 80)
    return p


def raw_on_tray(kind, col="#e8eef4", ice=False):
    p = source_box()
    if ice:
        ice_tray(p, 60, 54, 108)
    else:
        tray(p, 60, 74, 108, 22, col)
    for dx, dy in ((-24, 62), (24, 62), (0, 74)):
        ck.cooked(p, kind, 60 + dx, dy, 0.62, "Raw")
    return p


def bottle_ketchup(p, x, y):
    ck.tomato_slice(p, x, y - 2, 10)


def bottle_mustard(p, x, y):
    p.ellipse(x, y - 2, 12, 8, fill="#f5c21a", stroke=OUT, stroke_width=2)
    for i in range(3):
        p.circle(x - 5 + i * 5, y - 2, 1.6, fill="#a87a0a")


def bottle_mayo(p, x, y):
    p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ" % (
        x - 8, y + 4, x - 14, y - 8, x + 2, y - 16, x + 4, y - 6, x + 14, y - 2, x + 8, y + 8, x - 8, y + 4),
           fill="#fff8e6", stroke="#c8b890", stroke_width=2)
    p.circle(x, y - 2, 3.5, fill="#ffd23a")


def bottle_soy(p, x, y):
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 10, y + 6, x, y - 16, x + 10, y + 6, x,
                                                                  y + 10, x - 10, y + 6),
           fill="#3a1a0a", stroke=OUT, stroke_width=1.5)
    p.rect(x - 12, y - 12, 4, 16, 1, fill="#c8322a")


def bottle_chinese_mayo(p, x, y):
    bottle_mayo(p, x, y)
    p.circle(x + 10, y - 10, 3, fill="#e5322a")


def soy_sauce():
    p = source_box()
    p.path("M44 102V58Q44 44 54 36V18H66V36Q76 44 76 58V102Z",
           fill=p.lin([(0, "#5a2a14"), (0.6, "#2a1208"), (1, "#140804")], x2=1, y2=0), stroke=OUT, stroke_width=3.5,
           stroke_linejoin="round")
    p.rect(51, 8, 18, 12, 3, fill="#c8322a", stroke=OUT, stroke_width=3)
    p.rect(46, 62, 28, 26, 4, fill="#f3ece0", stroke=OUT, stroke_width=2.5)
    bottle_soy(p, 60, 76)
    p.rect(48, 44, 4, 50, 2, fill="#ffffff", opacity=0.3)
    # a little dish of soy beside the bottle
    p.ellipse(94, 96, 20, 6, fill="#e8e4dc", stroke=OUT, stroke_width=3)
    p.ellipse(94, 95, 14, 3.5, fill="#3a1a0a")
    return p


def tomato_bowl(p):
    for x, y, r in ((36, 46, 15), (60, 42, 16), (84, 46, 15), (48, 54, 14), (72, 54, 14)):
        ck.tomato_slice(p, x, y, r)


def lettuce_bowl(p):
    for x, y, w in ((40, 50, 46), (78, 50, 46), (60, 42, 50), (60, 54, 44)):
        ck.lettuce_leaf(p, x, y, w, 22)


def cheese_source():
    p = source_box()
    p.rect(10, 82, 100, 20, 6, fill="#c8904a", stroke=OUT, stroke_width=3.5)
    p.rect(14, 84, 92, 4, 2, fill="#ffffff", opacity=0.3)
    p.path("M18 82L60 40L102 82Z", fill="#ffd23a", stroke="#a8780a", stroke_width=3, stroke_linejoin="round")
    for x, y, r in ((48, 66, 6), (72, 70, 5), (60, 54, 4), (84, 78, 4)):
        p.circle(x, y, r, fill="#f0a21a")
    for x, y in ((24, 94), (36, 96), (96, 94)):
        p.rect(x, y - 3, 8, 3, 1.5, fill="#ffd23a", stroke="#a8780a", stroke_width=1)
    return p


def chilli_bowl(p):
    for x, y, rot in ((38, 46, -20), (60, 40, 10), (82, 46, 30), (52, 52, -5), (72, 52, 20)):
        ck.chilli(p, x, y, 14, rot)


def herbs_pot():
    p = source_box()
    p.path("M36 70L42 104H78L84 70Z", fill="#d8763a", stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
    p.rect(32, 64, 56, 12, 4, fill="#e88a4a", stroke=OUT, stroke_width=3)
    for x, y, s, rot in ((40, 54, 12, -30), (60, 40, 13, -80), (80, 54, 12, 30), (50, 28, 11, -60),
                         (72, 28, 11, 60), (60, 58, 12, 0), (30, 38, 10, -10), (90, 38, 10, 10)):
        p.line(60, 66, x, y, stroke="#2a6a22", stroke_width=2.5)
        ck.herb_leaf(p, x, y, s, rot)
    return p


def lemon_plate():
    p = source_box()
    p.ellipse(60, 84, 52, 16, fill="#e8eef4", stroke=OUT, stroke_width=3.5)
    p.ellipse(60, 82, 42, 11, fill="#ffffff")
    # a whole lemon and two halves
    p.ellipse(40, 62, 24, 18, fill="#ffe23a", stroke="#b09a10", stroke_width=3)
    p.circle(60, 60, 3, fill="#b09a10")
    p.ellipse(34, 56, 8, 4, fill="#ffffff", opacity=0.5)
    ck.lemon_slice(p, 78, 76, 17)
    ck.lemon_slice(p, 88, 64, 14)
    return p


def cookie(p, x, y, r):
    p.circle(x, y, r, fill="#d8a05a", stroke=OUT, stroke_width=max(2, r / 8))
    p.circle(x - r * 0.25, y - r * 0.3, r * 0.6, fill="#e8b870", opacity=0.6)
    for dx, dy in ((-0.4, -0.2), (0.3, -0.4), (0.1, 0.3), (-0.3, 0.45), (0.5, 0.15)):
        p.circle(x + dx * r, y + dy * r, r * 0.12, fill="#5a2a14")


def cookie_jar():
    p = source_box()
    jar(p, 60, 104, 76, 86, "#dff2ff", "#e5483b")
    for x, y in ((44, 86), (74, 88), (58, 70), (44, 58), (76, 60)):
        cookie(p, x, y, 14)
    p.rect(30, 30, 6, 60, 3, fill="#ffffff", opacity=0.5)
    return p


def cake(p, cx, base, w, h, sponge="#f3d08a", icing="#ff9ac0", top=None):
    p.rect(cx - w / 2, base - h, w, h, 6, fill=sponge, stroke=OUT, stroke_width=3)
    p.rect(cx - w / 2, base - h * 0.55, w, h * 0.14, 0, fill=icing, opacity=0.9)
    p.path("M%.1f %.1fH%.1fV%.1f" % (cx - w / 2, base - h + 8, cx + w / 2, base - h + 12) +
           "".join("Q%.1f %.1f %.1f %.1f" % (cx + w / 2 - w * (i + 0.5) / 6, base - h + 20,
                                             cx + w / 2 - w * (i + 1) / 6, base - h + 12) for i in range(6)) + "Z",
           fill=icing, stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    if top:
        top(p, cx, base - h - 4)


def cake_stand():
    p = source_box()
    p.rect(50, 92, 20, 10, 3, fill="#c8d0d8", stroke=OUT, stroke_width=3)
    p.ellipse(60, 90, 50, 8, fill="#e8eef4", stroke=OUT, stroke_width=3)
    cake(p, 60, 86, 80, 46, top=lambda q, x, y: ck.strawberry(q, x, y - 4, 8))
    return p


def sliced_cake(p, x, y, s, sponge="#f3d08a", icing="#ff9ac0"):
    """A wedge of cake for a plate, about 2s wide."""
    p.path("M%.1f %.1fL%.1f %.1fL%.1f %.1fV%.1fL%.1f %.1fZ" % (x - s, y, x + s, y - s * 0.35, x + s,
                                                              y - s * 0.1, y + s * 0.75, x - s, y + s * 0.9),
           fill=sponge, stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    p.path("M%.1f %.1fL%.1f %.1fL%.1f %.1fL%.1f %.1fZ" % (x - s, y, x + s, y - s * 0.35, x + s, y - s * 0.1,
                                                         x - s, y + s * 0.28),
           fill=icing, stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    p.line(x - s, y + s * 0.6, x + s, y + s * 0.45, stroke=icing, stroke_width=s * 0.14)
    ck.strawberry(p, x + s * 0.1, y - s * 0.35, s * 0.28)


def moon_cake(p, x, y, s):
    """A round golden moon cake seen from above at a slant, its top stamped with a flower."""
    p.ellipse(x, y + s * 0.25, s, s * 0.6, fill="#b8701e", stroke=OUT, stroke_width=2.5)
    p.ellipse(x, y, s, s * 0.6, fill=p.rad([(0, "#f7c86a"), (1, "#d8902a")]), stroke=OUT, stroke_width=2.5)
    for i in range(8):
        a = math.radians(i * 45)
        p.ellipse(x + s * 0.45 * math.cos(a), y + s * 0.27 * math.sin(a), s * 0.2, s * 0.12, fill="none",
                  stroke="#a8601a", stroke_width=1.6)
    p.circle(x, y, s * 0.16, fill="#a8601a")


def oat_cake(p, x, y, s):
    """A square oat-and-coconut slice with a flaked top."""
    p.rect(x - s, y - s * 0.45, s * 2, s * 1.1, s * 0.15, fill="#c8904a", stroke=OUT, stroke_width=2.5)
    p.path("M%.1f %.1fL%.1f %.1fH%.1fL%.1f %.1fZ" % (x - s, y - s * 0.45, x - s * 0.7, y - s * 0.9, x + s * 1.3,
                                                    x + s, y - s * 0.45),
           fill="#e8c488", stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    for i in range(12):
        gx = x - s * 0.7 + (i * 37 % 17) / 17 * s * 1.8
        gy = y - s * 0.8 + (i * 23 % 11) / 11 * s * 0.3
        p.rect(gx, gy, s * 0.16, s * 0.07, 0.8, fill="#fffaf0")
    for i in range(6):
        p.circle(x - s * 0.7 + i * s * 0.3, y + s * (0.05 + (i % 2) * 0.3), s * 0.07, fill="#8a5a2a")


def moon_bowl(p):
    for x, y in ((38, 48), (82, 48), (60, 40), (60, 54)):
        moon_cake(p, x, y, 18)


def oat_cake_plate():
    p = source_box()
    p.ellipse(60, 86, 54, 15, fill="#e8eef4", stroke=OUT, stroke_width=3.5)
    p.ellipse(60, 84, 44, 10, fill="#ffffff")
    for x, y in ((38, 74), (80, 74), (58, 58), (60, 84)):
        oat_cake(p, x, y, 16)
    return p


def rice_source():
    p = source_box()
    bowl_back(p, 60, 52, 104, "#f3f0e4")
    ck.rice_mound(p, 60, 56, 96, 20)
    bowl_front(p, 60, 52, 104, 48, "#f3f0e4", "#3a6ab8")
    for x in (40, 60, 80):
        p.circle(x, 76, 4, fill="none", stroke="#3a6ab8", stroke_width=2)
    p.line(82, 44, 112, 8, stroke=OUT, stroke_width=5)
    p.line(82, 44, 112, 8, stroke="#c8904a", stroke_width=2.5)
    p.line(90, 46, 116, 14, stroke=OUT, stroke_width=5)
    p.line(90, 46, 116, 14, stroke="#c8904a", stroke_width=2.5)
    return p


def broccoli_bowl(p):
    for x, y, s in ((38, 44, 14), (82, 44, 14), (60, 36, 15), (50, 50, 13), (72, 50, 13)):
        ck.broccoli(p, x, y, s)


def berry_bowl(fn, s):
    def fill(p):
        pts = ((36, 46), (60, 40), (84, 46), (48, 52), (72, 52), (60, 48), (28, 52), (92, 52))
        for x, y in pts:
            fn(p, x, y, s)
    return fill


def honey_jar():
    p = source_box()
    jar(p, 54, 104, 70, 72, p.lin([(0, "#ffc83a"), (1, "#d88a0a")]), "#8a5a2a")
    p.rect(26, 58, 56, 26, 5, fill="#f3ece0", stroke=OUT, stroke_width=2.5)
    for i in range(3):
        hx = 40 + i * 14
        p.poly([(hx - 6, 71), (hx - 3, 66), (hx + 3, 66), (hx + 6, 71), (hx + 3, 76), (hx - 3, 76)],
               fill="#ffc83a", stroke="#a8700a", stroke_width=1.5)
    # the honey dipper leaning on the jar
    p.line(70, 40, 104, 8, stroke=OUT, stroke_width=7)
    p.line(70, 40, 104, 8, stroke="#c8904a", stroke_width=4)
    for i in range(4):
        p.ellipse(68 - i * 3, 44 + i * 4, 10, 4, fill="#c8904a", stroke=OUT, stroke_width=2,
                  transform="rotate(-40 %d %d)" % (68 - i * 3, 44 + i * 4))
    p.path("M62 54Q60 62 64 66", fill="none", stroke="#ffb81a", stroke_width=4, stroke_linecap="round")
    return p


def tube_cream():
    p = source_box()
    # a piping bag lying on a small board, nozzle to the left
    p.rect(10, 88, 100, 14, 6, fill="#c8904a", stroke=OUT, stroke_width=3)
    p.path("M34 76L98 52Q110 60 104 80L38 84Z", fill=p.lin([(0, "#ffffff"), (1, "#d8e4ee")]), stroke=OUT,
           stroke_width=3.5, stroke_linejoin="round")
    p.path("M60 72L96 58Q102 64 100 76L62 80Z", fill="#ffc6dc", opacity=0.8)
    p.path("M38 76L20 80L38 84Z", fill="#c8d0d8", stroke=OUT, stroke_width=3, stroke_linejoin="round")
    p.path("M104 64Q114 60 112 72", fill="none", stroke=OUT, stroke_width=4)
    ck.tube_cream_line(p, 18, 70, 22)
    ck.cream_swirl(p, 78, 30, 16, "#ffc6dc")
    return p


def batter_bowl(col="#f8eec8"):
    def fill(p):
        p.ellipse(60, 54, 48, 13, fill=col)
        p.ellipse(48, 50, 14, 3, fill="#ffffff", opacity=0.6)
        p.line(70, 52, 100, 8, stroke=OUT, stroke_width=6)
        p.line(70, 52, 100, 8, stroke="#c8904a", stroke_width=3)
        p.path("M62 46Q60 38 70 34Q80 38 78 46Z", fill="none", stroke="#8a96a2", stroke_width=3)
    return bowl_source("#7ac0e8", fill, "#ffffff")


def sauce_dish(col):
    def fill(p):
        p.ellipse(60, 54, 46, 12, fill=col)
        p.ellipse(48, 51, 12, 3, fill="#ffffff", opacity=0.5)
    return fill


# plates ------------------------------------------------------------------------------------------------

PLATES = {
    # rim colour, inner colour, shape
    "round": ("#e8eef4", "#ffffff", "round"),
    "burger": ("#e5483b", "#ffffff", "round"),
    "boat": ("#f3ece0", "#ffffff", "boat"),
    "carton": ("#e5322a", "#ffffff", "carton"),
    "pasta": ("#3a7ab0", "#ffffff", "deep"),
    "fish": ("#7ac0e8", "#ffffff", "oval"),
    "soup": ("#f3ece0", "#ffffff", "bowl"),
    "chinesesoup": ("#c8322a", "#f3ece0", "bowl"),
    "rolls": ("#3a6ab8", "#ffffff", "rect"),
    "wings": ("#e5322a", "#ffffff", "basket"),
    "shrimps": ("#3a9a6a", "#ffffff", "round"),
    "squarewaffle": ("#ffb8d0", "#fff4f8", "square"),
    "roundwaffle": ("#b8e0ff", "#f4fbff", "round"),
    "cookie": ("#f5b62a", "#fff8e6", "saucer"),
}


def plate(p, kind, cx, cy):
    """Draw a plate seen slightly from above, its centre at (cx, cy); returns the y of its food surface."""
    rim, inner, shape = PLATES[kind]
    if shape in ("round", "deep", "saucer"):
        w = 46 if shape != "saucer" else 36
        p.ellipse(cx, cy + 4, w, w * 0.33, fill=dark(rim, 0.3), stroke=OUT, stroke_width=3.5)
        p.ellipse(cx, cy, w, w * 0.33, fill=rim, stroke=OUT, stroke_width=3.5)
        p.ellipse(cx, cy + 1, w * 0.72, w * 0.21, fill=inner)
        if shape == "deep":
            p.ellipse(cx, cy + 1, w * 0.86, w * 0.27, fill="none", stroke="#ffffff", stroke_width=2,
                      stroke_dasharray="4 5")
        p.ellipse(cx - w * 0.5, cy - w * 0.1, w * 0.14, w * 0.04, fill="#ffffff", opacity=0.7)
        return cy
    if shape == "oval":
        p.ellipse(cx, cy + 4, 50, 16, fill=dark(rim, 0.3), stroke=OUT, stroke_width=3.5)
        p.ellipse(cx, cy, 50, 16, fill=rim, stroke=OUT, stroke_width=3.5)
        p.ellipse(cx, cy + 1, 40, 11, fill=inner)
        return cy
    if shape == "boat":
        p.path("M%.1f %.1fH%.1fL%.1f %.1fH%.1fZ" % (cx - 46, cy - 8, cx + 46, cx + 38, cy + 12, cx - 38),
               fill="#e5483b", stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
        for i in range(6):
            p.rect(cx - 40 + i * 14, cy - 4, 7, 12, 1, fill="#ffffff", opacity=0.9)
        p.rect(cx - 46, cy - 12, 92, 6, 3, fill="#ffffff", stroke=OUT, stroke_width=2.5)
        return cy - 6
    if shape == "carton":
        p.path("M%.1f %.1fL%.1f %.1fQ%.1f %.1f %.1f %.1fH%.1fQ%.1f %.1f %.1f %.1fL%.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (
            cx - 26, cy - 26, cx - 20, cy + 12, cx - 19, cy + 16, cx - 14, cy + 16, cx + 14, cx + 19, cy + 16,
            cx + 20, cy + 12, cx + 26, cy - 26, cx, cy - 16, cx - 26, cy - 26),
            fill=p.lin([(0, light(rim, 0.2)), (1, dark(rim, 0.15))], x2=1, y2=0), stroke=OUT, stroke_width=3.5,
            stroke_linejoin="round")
        p.circle(cx, cy - 2, 7, fill="#ffd23a", stroke=OUT, stroke_width=2)
        return cy - 20
    if shape == "bowl":
        p.ellipse(cx, cy - 8, 40, 11, fill=dark(rim, 0.25), stroke=OUT, stroke_width=3.5)
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (cx - 40, cy - 8, cx - 38, cy + 22, cx,
                                                                       cy + 22, cx + 38, cy + 22, cx + 40, cy - 8),
               fill=p.lin([(0, light(rim, 0.2)), (1, dark(rim, 0.1))], x2=1, y2=0.3), stroke=OUT,
               stroke_width=3.5, stroke_linejoin="round")
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (cx - 34, cy + 2, cx, cy + 12, cx + 34, cy + 2), fill="none",
               stroke=inner, stroke_width=2.5)
        p.ellipse(cx - 22, cy + 4, 4, 6, fill="#ffffff", opacity=0.4)
        return cy - 8
    if shape == "rect":
        p.path("M%.1f %.1fH%.1fL%.1f %.1fH%.1fZ" % (cx - 44, cy - 12, cx + 44, cx + 50, cy + 12, cx - 50),
               fill=rim, stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
        p.rect(cx - 50, cy + 12, 100, 5, 2, fill=dark(rim, 0.3), stroke=OUT, stroke_width=2.5)
        p.path("M%.1f %.1fH%.1fL%.1f %.1fH%.1fZ" % (cx - 38, cy - 8, cx + 38, cx + 42, cy + 8, cx - 42),
               fill=inner)
        return cy
    if shape == "basket":
        p.path("M%.1f %.1fL%.1f %.1fH%.1fL%.1f %.1fZ" % (cx - 44, cy - 8, cx - 34, cy + 14, cx + 34, cx + 44,
                                                        cy - 8), fill="#e5322a", stroke=OUT, stroke_width=3.5,
               stroke_linejoin="round")
        for i in range(5):
            p.rect(cx - 34 + i * 15, cy - 6, 7, 7, 1, fill="#ffffff", opacity=0.9)
            p.rect(cx - 27 + i * 15, cy + 2, 7, 7, 1, fill="#ffffff", opacity=0.9)
        p.path("M%.1f %.1fL%.1f %.1fL%.1f %.1fL%.1f %.1fL%.1f %.1f" % (cx - 44, cy - 8, cx - 30, cy - 14, cx - 10,
                                                                      cy - 10, cx + 14, cy - 15, cx + 44, cy - 8),
               fill="none", stroke="#ffffff", stroke_width=3)
        return cy - 8
    if shape == "square":
        p.path("M%.1f %.1fH%.1fL%.1f %.1fH%.1fZ" % (cx - 40, cy - 14, cx + 40, cx + 48, cy + 12, cx - 48),
               fill=rim, stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
        p.rect(cx - 48, cy + 12, 96, 5, 2, fill=dark(rim, 0.25), stroke=OUT, stroke_width=2.5)
        p.path("M%.1f %.1fH%.1fL%.1f %.1fH%.1fZ" % (cx - 32, cy - 9, cx + 32, cx + 38, cy + 8, cx - 38),
               fill=inner)
        return cy
    raise ValueError(kind)


def empty_plate(kind):
    p = Pic(120, 80)
    shadow(p, 60, 72, 50, 5)
    plate(p, kind, 60, 54)
    return p


# building ----------------------------------------------------------------------------------------------

KITCHENS = {
    1: {
        "stations": {"BurgerGrill": lambda: grill_station("#3a3a44"),
                     "HotDogGrill": lambda: grill_station("#8a96a2", flames=False),
                     "Fryer": fryer, "ColaMachine": cola_machine},
        "pans": {"BurgerPan": "griddle", "HotDogPan": "rollers"},
        "cooked": {"Patty": "patty", "Sausage": "sausage", "Fries": "fries"},
        "cups": ["Cola"],
        "sources": {
            "BurgerBuns": burger_buns, "HotDogBuns": hotdog_buns,
            "Sausages": lambda: raw_on_tray("sausage", "#c8d0d8"),
            "Ketchup": lambda: bottle_source("#e5322a", "#e5322a", bottle_ketchup),
            "Mustard": lambda: bottle_source("#ffc21a", "#ffc21a", bottle_mustard),
            "Tomato": lambda: bowl_source("#7ac0e8", tomato_bowl, "#ffffff"),
            "Lettuce": lambda: bowl_source("#f5962a", lettuce_bowl, "#ffffff"),
            "CookieJar": cookie_jar,
        },
        "plates": {"BurgerPlate": "burger", "HotDogPlate": "boat", "FriesCarton": "carton"},
    },
    2: {
        "stations": {"PastaStove": lambda: stove_station("#3a7ab0"), "SalmonStove": lambda: stove_station("#e5483b"),
                     "SoupPot": lambda: soup_pot("#f08a2a"), "CoffeeMachine": coffee_machine},
        "pans": {"PastaPan": "pot", "SalmonPan": "frypan"},
        "cooked": {"Pasta": "pasta", "Salmon": "salmon"},
        "cups": ["Coffee"],
        "sources": {
            "SalmonTray": lambda: raw_on_tray("salmon", ice=True),
            "Cheese": cheese_source,
            "Chilli": lambda: bowl_source("#f3ece0", chilli_bowl, "#3a9a3a"),
            "Herbs": herbs_pot,
            "Lemon": lemon_plate,
            "Mayo": lambda: bottle_source("#fff8e6", "#3a7ab0", bottle_mayo, "#ffe08a"),
            "CookieCake": cake_stand,
        },
        "plates": {"PastaPlate": "pasta", "FishPlate": "fish", "SoupBowl": "soup"},
    },
    3: {
        "stations": {"SpringRollsStove": wok_station, "ChickenWingsStove": lambda: grill_station("#4a4a52"),
                     "ShrimpsStove": wok_station, "ChineseSoupPot": lambda: soup_pot("#e8a83a", clay=True),
                     "TeaMachine": tea_machine},
        "pans": {"SpringRollsPan": "wok", "ChickenWingsPan": "basket", "ShrimpsPan": "frypan"},
        "cooked": {"SpringRolls": "roll", "ChickenWings": "wing", "Shrimps": "shrimp"},
        "cups": ["Tea"],
        "sources": {
            "SpringRollsTray": lambda: raw_on_tray("roll", "#3a6ab8"),
            "ChickenWingsTray": lambda: raw_on_tray("wing", "#c8d0d8"),
            "ShrimpsTray": lambda: raw_on_tray("shrimp", ice=True),
            "Rice": rice_source,
            "Broccoli": lambda: bowl_source("#f3f0e4", broccoli_bowl, "#3a6ab8"),
            "SoySauce": soy_sauce,
            "TomatoSauce": lambda: bowl_source("#f3f0e4", sauce_dish("#e5322a"), "#c8322a"),
            "ChineseMayo": lambda: bottle_source("#fff8e6", "#e5322a", bottle_chinese_mayo, "#ffd0c8"),
            "MoonCakes": lambda: bowl_source("#c8322a", moon_bowl, "#f5b62a"),
        },
        "plates": {"SpringRollsPlate": "rolls", "ChickenWingsPlate": "wings", "ShrimpsPlate": "shrimps",
                   "ChineseSoupBowl": "chinesesoup"},
    },
    4: {
        "stations": {"SquareWaffleStation": lambda: waffle_station("#f5962a"),
                     "RoundWaffleStation": lambda: waffle_station("#f07aa8"),
                     "ShakeMachine": shake_machine, "CreamBlender": cream_blender},
        "pans": {"SquareWafflePan": "waffle", "RoundWafflePan": "roundwaffle"},
        "cooked": {"SquareWaffle": "waffle", "RoundWaffle": "roundwaffle"},
        "cups": ["Shake"],
        "sources": {
            "SquareBatter": lambda: batter_bowl(),
            "RoundBatter": lambda: batter_bowl("#fbe2b0"),
            "Strawberry": lambda: bowl_source("#f3f0e4", berry_bowl(ck.strawberry, 11), "#e5283a"),
            "Raspberry": lambda: bowl_source("#7ac0e8", berry_bowl(ck.raspberry, 10), "#ffffff"),
            "Blueberry": lambda: bowl_source("#f5b62a", berry_bowl(ck.blueberry, 8), "#ffffff"),
            "Honey": honey_jar,
            "TubeCream": tube_cream,
            "AustralianCookieCake": oat_cake_plate,
        },
        "plates": {"SquareWafflePlate": "squarewaffle", "RoundWafflePlate": "roundwaffle"},
    },
}


def build(root):
    for n, k in KITCHENS.items():
        base = "Kitchen/Kitchen%d/" % n
        for name, fn in k["stations"].items():
            fn().save(root, base + name)
        for name, kind in k["pans"].items():
            pan_unit(kind).save(root, base + name)
        for name, kind in k["cooked"].items():
            for look in ck.LOOKS:
                cooked_item(kind, look).save(root, base + name + "_" + look)
        for kind in k["cups"]:
            for level, suffix in ((0, "Empty"), (0.5, "Filling"), (1, "Full")):
                drink_cup(kind, level).save(root, base + kind + "Cup_" + suffix)
        for name, fn in k["sources"].items():
            fn().save(root, base + name)
        for name, kind in k["plates"].items():
            empty_plate(kind).save(root, base + name)
    pan_locker().save(root, "Kitchen/PanLocker")
