"""The restaurant halls (dining room above, kitchen counter below), table, counter overlay and door."""

import math

import art_dishes
from svgart import OUT, Pic, dark, light, mix

WALL_BOTTOM = 300   # where the dining floor starts
FLOOR_BOTTOM = 420  # where the kitchen counter top starts
COUNTER_FRONT = 540

# One theme per restaurant. "dishes" are the plate pictures (folder, stage) on the wainscot's plaques: each
# is a dish that restaurant's kitchen really cooks, whatever the restaurant is called.
THEMES = [
    {"wall": "#f2b48a", "wall2": "#e89a70", "trim": "#b8402e", "floor": "#c88a5a", "floor2": "#b87a4c",
     "counter": "#d8c8b0", "front": "#b8402e", "pattern": "waves", "deco": "lanterns",
     "dishes": [("Burger", "BurgerTomatoSalad"), ("Burger", "Cola"), ("Burger", "HotDogKetchupMustard")]},
    {"wall": "#a8d4ea", "wall2": "#94c4de", "trim": "#f3ece0", "floor": "#d8b888", "floor2": "#c8a474",
     "counter": "#e8dcc4", "front": "#3a7ab0", "pattern": "planks", "deco": "portholes",
     "dishes": [("Pasta", "PastaCheeseChilli"), ("Pasta", "Coffee"), ("Pasta", "SalmonLemonMayo")]},
    {"wall": "#9cd0c4", "wall2": "#88c0b4", "trim": "#8a5a32", "floor": "#a8764a", "floor2": "#986a40",
     "counter": "#d0c4b0", "front": "#8a5a32", "pattern": "scales", "deco": "nautical",
     "dishes": [("Chinese", "ShrimpsMayoSoySauce"), ("Chinese", "CookieCake"),
                ("Chinese", "SpringRollsRiceTomatoSauceBroccoli")]},
    {"wall": "#f0e0c4", "wall2": "#e4d0b0", "trim": "#7a4a2a", "floor": "#9a6a44", "floor2": "#8a5c38",
     "counter": "#e8dccb", "front": "#7a4a2a", "pattern": "stripes", "deco": "cafe",
     "dishes": [("Waffles", "SquaredWaffleStrawberryHoneyBlueberryRaspberry"), ("Waffles", "Shake"),
                ("Waffles", "SquaredWaffleHoneyCream")]},
    # breakfast: butter-yellow gingham, sky-blue trim, a sunrise window under a scalloped valance
    {"wall": "#fff0b0", "wall2": "#ffe07a", "trim": "#4a98d8", "floor": "#e0c8a0", "floor2": "#d0b488",
     "counter": "#f4ecdc", "front": "#4a98d8", "pattern": "gingham", "deco": "sunrise",
     "dishes": [("Burger", "HotDogKetchup"), ("Burger", "Fries"), ("Burger", "Cookie")]},
    # barbecue: a log cabin with string lights and a smoky red trim
    {"wall": "#c8905a", "wall2": "#b07a48", "trim": "#7a2a1a", "floor": "#7a5234", "floor2": "#6a462a",
     "counter": "#d8c4a8", "front": "#5a3a22", "pattern": "logs", "deco": "grill",
     "dishes": [("Pasta", "SalmonLemon"), ("Pasta", "Soup"), ("Pasta", "CookieCake")]},
    # trattoria: bare brick, a green trim, an arched window with a striped awning and a vine
    {"wall": "#e8b898", "wall2": "#d89a78", "trim": "#2f8a3e", "floor": "#b8704a", "floor2": "#a8603e",
     "counter": "#eee4d2", "front": "#c8322a", "pattern": "bricks", "deco": "trattoria",
     "dishes": [("Chinese", "ChickenWingsTomatoSauceMayo"), ("Chinese", "Tea"), ("Chinese", "Soup")]},
    # sweets: pink with white polka dots, bunting along the top and pink plaques
    {"wall": "#ffd0e2", "wall2": "#ffffff", "trim": "#e8609a", "floor": "#f0c8a0", "floor2": "#e4b890",
     "counter": "#fff4f0", "front": "#e8609a", "pattern": "dots", "deco": "candy",
     "dishes": [("Waffles", "RoundWaffleHoneyTubeCream"), ("Waffles", "CookieCake"), ("Waffles", "RoundWaffleCream")]},
]


def dish(p, folder, name, cx, cy, w):
    """The kitchen's own plate picture (a 120x100 box) drawn w pixels wide, centred on (cx, cy)."""
    s = w / 120.0
    # the plate sits low in its box: centre on what is drawn, not on the box
    p.group(transform="translate(%.1f %.1f) scale(%.3f)" % (cx - 60 * s, cy - 58 * s, s))
    if (folder, name) in art_dishes.SPECIAL:
        art_dishes.SPECIAL[(folder, name)](p)
    else:
        base, items = art_dishes.parse(name)
        art_dishes.DRAW[base](p, items)
    p.end()


def plaque(p, cx, t, food, frame):
    """A rectangular plaque on the wainscot with one dish on a cream mat: square corners and a wooden
    frame, so nobody takes it for a customer's order bubble."""
    w, top, bottom = 108, WALL_BOTTOM - 50, WALL_BOTTOM - 2
    x, h = cx - w / 2, bottom - top
    p.rect(x + 3, top + 4, w, h, fill="#000000", opacity=0.18)
    p.rect(x, top, w, h, 3, fill=frame, stroke=OUT, stroke_width=3.5)
    p.rect(x + 3, top + 3, w - 6, 3, fill="#ffffff", opacity=0.25)
    p.rect(x + 7, top + 6, w - 14, h - 12, fill=p.lin([(0, "#fffaf0"), (1, "#f0e2c8")]),
           stroke=dark(frame, 0.3), stroke_width=2)
    for sx in (x + 4, x + w - 4):
        p.circle(sx, top + h / 2, 1.8, fill="#e8c870", stroke=OUT, stroke_width=1)
    dish(p, food[0], food[1], cx, top + h / 2 + 1, min(w - 20, (h - 12) / 0.6))


# Plaque centres: the gaps between the four customers' places (tables at 220, 500, 780 and 1060), below
# their order bubbles and above the tables, where nothing of play is drawn. The middle one stands a little
# right, clear of the interior scene's level dots under the TV.
PLAQUES = (360, 664, 920)
# Garlands start right of the top-left corner, where the combo display is drawn over the wall.
GARLAND_FROM = 200


def menu_plaques(p, t):
    for x, food in zip(PLAQUES, t["dishes"]):
        plaque(p, x, t, food, t.get("plaque", dark(t["trim"], 0.1)))


def wall_pattern(p, t):
    kind = t["pattern"]
    if kind == "waves":
        for row, y in enumerate(range(30, WALL_BOTTOM - 60, 48)):
            for x in range(-40 + (row % 2) * 40, 1320, 80):
                p.path("M%d %dA20 20 0 0 1 %d %d" % (x, y + 20, x + 40, y + 20), fill="none", stroke=t["wall2"],
                       stroke_width=5, stroke_linecap="round")
                p.path("M%d %dA10 10 0 0 1 %d %d" % (x + 10, y + 20, x + 30, y + 20), fill="none",
                       stroke=t["wall2"], stroke_width=4, stroke_linecap="round")
    elif kind == "planks":
        for x in range(0, 1280, 64):
            p.line(x, 0, x, WALL_BOTTOM - 60, stroke=t["wall2"], stroke_width=4, stroke_linecap="butt")
            for y in (60 + (x // 64) % 3 * 40, 180 + (x // 64) % 2 * 30):
                p.circle(x + 10, y, 2.5, fill=dark(t["wall"], 0.2))
    elif kind == "scales":
        for row, y in enumerate(range(10, WALL_BOTTOM - 60, 28)):
            for x in range(-20 + (row % 2) * 20, 1300, 40):
                p.path("M%d %dQ%d %d %d %d" % (x, y, x + 20, y + 30, x + 40, y), fill="none", stroke=t["wall2"],
                       stroke_width=3)
    elif kind == "gingham":
        for x in range(0, 1280, 48):
            p.rect(x, 0, 24, WALL_BOTTOM - 60, fill=t["wall2"], opacity=0.6)
        for y in range(0, WALL_BOTTOM - 60, 48):
            p.rect(0, y, 1280, 24, fill=t["wall2"], opacity=0.6)
    elif kind == "logs":
        for i, y in enumerate(range(0, WALL_BOTTOM - 60, 30)):
            p.rect(0, y, 1280, 30, fill=t["wall"] if i % 2 else light(t["wall"], 0.06))
            p.line(0, y + 29, 1280, y + 29, stroke=dark(t["wall"], 0.35), stroke_width=3, stroke_linecap="butt")
            p.line(0, y + 6, 1280, y + 6, stroke=light(t["wall"], 0.2), stroke_width=2, stroke_linecap="butt")
            for x in range(90 + (i % 3) * 130, 1280, 410):
                p.ellipse(x, y + 15, 9, 5, fill="none", stroke=dark(t["wall"], 0.3), stroke_width=2)
    elif kind == "bricks":
        for row, y in enumerate(range(0, WALL_BOTTOM - 60, 24)):
            for x in range(-30 + (row % 2) * 30, 1280, 60):
                if (x * 7 + row * 13) % 5 == 0:
                    p.rect(x + 2, y + 2, 56, 20, 2, fill=t["wall2"])
            p.line(0, y, 1280, y, stroke="#f4e4d4", stroke_width=3, stroke_linecap="butt")
            for x in range(-30 + (row % 2) * 30, 1280, 60):
                p.line(x, y, x, y + 24, stroke="#f4e4d4", stroke_width=3, stroke_linecap="butt")
    elif kind == "dots":
        for row, y in enumerate(range(20, WALL_BOTTOM - 70, 40)):
            for x in range(20 + (row % 2) * 25, 1280, 50):
                p.circle(x, y, 6, fill=t["wall2"], opacity=0.75)
    else:
        for x in range(0, 1280, 60):
            p.rect(x, 0, 30, WALL_BOTTOM - 60, fill=t["wall2"])


def window(p, x, y, w, h, t, round_top=False, view=None):
    frame = t["trim"]
    if round_top:
        d = "M%d %dV%dA%d %d 0 0 1 %d %dV%dZ" % (x, y + h, y + w / 2, w / 2, w / 2, x + w, y + w / 2, y + h)
    else:
        d = "M%d %dH%dV%dH%dZ" % (x, y, x + w, y + h, x)
    p.path(d, fill=p.lin([(0, "#d6f0ff"), (1, "#9fd4f0")]), stroke=OUT, stroke_width=5)
    if view:
        view()
    p.path(d, fill="none", stroke=frame, stroke_width=10, opacity=0.9)
    p.path(d, fill="none", stroke=OUT, stroke_width=3)
    p.line(x + w / 2, y, x + w / 2, y + h,
           stroke=frame, stroke_width=6, stroke_linecap="butt")
    p.line(x, y + h * 0.55, x + w, y + h * 0.55, stroke=frame, stroke_width=6, stroke_linecap="butt")
    p.poly([(x + 12, y + h - 14), (x + w * 0.35, y + 20), (x + w * 0.48, y + 20), (x + 24, y + h - 14)],
           fill="#ffffff", opacity=0.35)
    p.rect(x - 12, y + h, w + 24, 12, 4, fill=light(frame, 0.15), stroke=OUT, stroke_width=3)


def plant(p, x, y):
    p.path("M%d %dL%d %dH%dL%d %dZ" % (x - 22, y - 40, x - 16, y, x + 16, x + 22, y - 40), fill="#d8763a",
           stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
    p.rect(x - 25, y - 46, 50, 10, 4, fill="#e88a4a", stroke=OUT, stroke_width=3)
    for a, l in ((-60, 52), (-90, 66), (-120, 52), (-30, 40), (-150, 40)):
        ex = x + l * math.cos(math.radians(a))
        ey = y - 46 + l * math.sin(math.radians(a))
        p.path("M%d %dQ%.1f %.1f %.1f %.1fQ%.1f %.1f %d %dZ" % (x, y - 46, (x + ex) / 2 - 10, (y - 46 + ey) / 2,
                                                              ex, ey, (x + ex) / 2 + 10, (y - 46 + ey) / 2, x,
                                                              y - 46),
               fill="#4aa83a", stroke="#2a6a22", stroke_width=2.5, stroke_linejoin="round")


def decorations(p, t):
    kind = t["deco"]
    if kind == "lanterns":
        window(p, 540, 70, 200, 150, t, round_top=True)
        # a string of small paper lanterns along the ceiling, above the band where the customers' patience
        # bars are drawn, so that none reads as a bar or a bubble
        p.path("M%d 86" % GARLAND_FROM + "".join("Q%d 96 %d 86" % (x + 40, x + 80)
                                                 for x in range(GARLAND_FROM, 1280, 80)),
               fill="none", stroke=OUT, stroke_width=2)
        for x in range(GARLAND_FROM + 20, 1280, 40):
            u = ((x - GARLAND_FROM) % 80) / 80.0
            y = 86 + 20 * u * (1 - u) + 6
            p.ellipse(x, y, 5, 6, fill="#e5483b", stroke=OUT, stroke_width=1.5)
            p.line(x, y - 6, x, y + 6, stroke="#9a1a14", stroke_width=1)
    elif kind == "portholes":
        for x in (330, 640, 950):
            p.circle(x, 130, 62, fill="#c8a050", stroke=OUT, stroke_width=5)
            p.circle(x, 130, 48, fill=p.lin([(0, "#bfe8ff"), (1, "#5aa8e0")]), stroke=OUT, stroke_width=4)
            p.path("M%d 150Q%d 135 %d 150Q%d 165 %d 150" % (x - 46, x - 23, x, x + 23, x + 46), fill="none",
                   stroke="#ffffff", stroke_width=4, opacity=0.7)
            for a in range(0, 360, 45):
                p.circle(x + 55 * math.cos(math.radians(a)), 130 + 55 * math.sin(math.radians(a)), 3.5,
                         fill="#7a5a2a")
        # a line of signal flags along the ceiling, above the band where the customers' patience bars are
        # drawn: small pointed pennants, so that none reads as a bar or a bubble
        p.path("M%d 86" % GARLAND_FROM + "".join("Q%d 94 %d 86" % (x + 40, x + 80)
                                                 for x in range(GARLAND_FROM, 1280, 80)),
               fill="none", stroke=OUT, stroke_width=2)
        for i, x in enumerate(range(GARLAND_FROM + 10, 1270, 40)):
            u = ((x - GARLAND_FROM) % 80) / 80.0
            y = 86 + 16 * u * (1 - u)
            colour = ("#e5483b", "#ffffff", "#f2c230", "#3a7ab0")[i % 4]
            p.path("M%.1f %.1fL%.1f %.1fL%.1f %.1fZ" % (x - 8, y, x + 8, y, x, y + 14), fill=colour,
                   stroke=OUT, stroke_width=1.5)
        # a rope along the top
        p.path("M0 20" + "".join("Q%d 44 %d 20" % (x + 80, x + 160) for x in range(0, 1280, 160)), fill="none",
               stroke="#c8a060", stroke_width=8)
    elif kind == "nautical":
        window(p, 250, 60, 170, 150, t)
        window(p, 860, 60, 170, 150, t)
        # ship wheel
        cx, cy = 640, 130
        for a in range(0, 360, 45):
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            p.line(cx, cy, cx + 86 * ca, cy + 86 * sa, stroke=OUT, stroke_width=14)
            p.line(cx, cy, cx + 86 * ca, cy + 86 * sa, stroke="#b07a40", stroke_width=8)
        p.circle(cx, cy, 62, fill="none", stroke=OUT, stroke_width=16)
        p.circle(cx, cy, 62, fill="none", stroke="#c08a4a", stroke_width=10)
        p.circle(cx, cy, 16, fill="#c08a4a", stroke=OUT, stroke_width=4)
        # a fishing net in the corners
        for i in range(7):
            p.path("M%d 0Q%d 60 %d 110" % (440 - i * 20, 470 - i * 18, 520 - i * 10), fill="none",
                   stroke="#e8dcc0", stroke_width=2.5, opacity=0.7)
            p.path("M%d 0Q%d 60 %d 110" % (840 + i * 20, 810 + i * 18, 760 + i * 10), fill="none",
                   stroke="#e8dcc0", stroke_width=2.5, opacity=0.7)
    elif kind == "sunrise":
        def sun():
            p.circle(640, 196, 34, fill="#ffd23a", opacity=0.25)
            p.circle(640, 196, 24, fill="#ffd23a", opacity=0.9)
            p.path("M545 206Q600 186 650 202T735 198V222H545Z", fill="#8ccf6a")
        window(p, 545, 112, 190, 110, t, view=sun)
        # a scalloped valance over the window
        p.rect(528, 98, 224, 10, 3, fill=t["trim"], stroke=OUT, stroke_width=2.5)
        for x in range(532, 748, 36):
            p.path("M%d 107H%dQ%d 124 %d 107Z" % (x, x + 36, x + 18, x), fill="#ffffff" if (x - 532) // 36 % 2 else
                   light(t["trim"], 0.3), stroke=OUT, stroke_width=2)
    elif kind == "grill":
        # string lights along the ceiling beam, behind the window and the frames
        p.path("M%d 90" % GARLAND_FROM + "".join("Q%d 110 %d 90" % (x + 80, x + 160)
                                                 for x in range(GARLAND_FROM, 1280, 160)),
               fill="none", stroke=OUT, stroke_width=2.5)
        p.circle(GARLAND_FROM, 90, 4, fill="#c8a050", stroke=OUT, stroke_width=2)
        for x in range(GARLAND_FROM + 40, 1280, 80):
            u = ((x - GARLAND_FROM) % 160) / 160.0
            sag = 20 * u * (1 - u)
            p.ellipse(x, 90 + sag + 8, 6, 9, fill=("#ffd23a", "#ff7a3a", "#fff4b0")[(x // 80) % 3],
                      stroke=OUT, stroke_width=2)
        window(p, 540, 70, 200, 150, t)
    elif kind == "trattoria":
        # a vine along the top, behind the awning
        p.path("M%d 90" % GARLAND_FROM + "".join("Q%d 106 %d 90" % (x + 50, x + 100)
                                                 for x in range(GARLAND_FROM, 1280, 100)),
               fill="none", stroke="#3a7a2a", stroke_width=4)
        for x in range(GARLAND_FROM + 25, 1280, 50):
            p.ellipse(x, 96 + (x // 50 % 2) * 4, 9, 5, fill="#5ab84a", stroke="#2a6a22", stroke_width=1.5,
                      transform="rotate(%d %d %d)" % (30 if x // 50 % 2 else -30, x, 96))
        window(p, 570, 146, 140, 76, t, round_top=True)
        # a striped awning over the arch, below the top bar's coin counter and the customers' patience bars
        for i in range(7):
            x0 = 556 + i * 24
            p.path("M%.1f 134H%.1fV146Q%.1f 156 %.1f 146Z" % (x0, x0 + 24, x0 + 12, x0),
                   fill="#c8322a" if i % 2 == 0 else "#ffffff", stroke=OUT, stroke_width=2)
        p.rect(550, 128, 180, 8, 3, fill=t["trim"], stroke=OUT, stroke_width=2.5)
    elif kind == "candy":
        def sky():
            for i in range(3):
                p.ellipse(600 + i * 40, 190 - i * 6, 30, 12, fill="#ffffff", opacity=0.8)
        # bunting across the wall
        p.path("M%d 88" % GARLAND_FROM + "".join("Q%d 100 %d 88" % (x + 80, x + 160)
                                                 for x in range(GARLAND_FROM, 1280, 160)),
               fill="none", stroke=OUT, stroke_width=2)
        for x in range(GARLAND_FROM + 10, 1280, 40):
            col = ("#ff7ab0", "#7ad0ff", "#ffe04a", "#8ad86a")[(x // 40) % 4]
            y0 = 88 + 6 - abs((x - GARLAND_FROM + 20) % 160 - 80) * 0.075
            p.poly([(x, y0), (x + 28, y0), (x + 14, y0 + 18)], fill=col, stroke=OUT, stroke_width=2,
                   stroke_linejoin="round")
        window(p, 545, 80, 190, 145, t, round_top=True, view=sky)
    else:
        window(p, 240, 60, 190, 160, t)
        window(p, 850, 60, 190, 160, t)
        # a blank chalkboard for the menu and pendant lamps
        p.rect(530, 50, 220, 150, 10, fill="#8a5a32", stroke=OUT, stroke_width=4)
        p.rect(544, 64, 192, 122, 6, fill="#34463a")
        for i, (x, y) in enumerate(((570, 90), (570, 120), (570, 150))):
            p.line(x, y, x + 120 - i * 20, y, stroke="#e8f0e8", stroke_width=4, opacity=0.6)
            p.circle(x + 145, y, 6, fill="#e8f0e8", opacity=0.6)
        for x in (140, 470, 810, 1140):
            p.line(x, 0, x, 40, stroke=OUT, stroke_width=3)
            p.path("M%d 40Q%d 40 %d 72H%dQ%d 40 %d 40Z" % (x - 4, x - 30, x - 34, x + 34, x + 30, x + 4),
                   fill="#e8a03a", stroke=OUT, stroke_width=3, stroke_linejoin="round")
            p.ellipse(x, 74, 16, 6, fill="#fff4b0")
            p.ellipse(x, 110, 60, 40, fill="#fff4b0", opacity=0.15)


def floor(p, t):
    p.rect(0, WALL_BOTTOM, 1280, FLOOR_BOTTOM - WALL_BOTTOM, fill=p.lin([(0, t["floor2"]), (1, t["floor"])]))
    for i in range(-8, 9):
        x0 = 640 + i * 90
        p.line(x0, WALL_BOTTOM, 640 + i * 150, FLOOR_BOTTOM, stroke=dark(t["floor"], 0.15), stroke_width=3,
               stroke_linecap="butt")
    for y in (330, 370):
        p.line(0, y, 1280, y, stroke=dark(t["floor"], 0.1), stroke_width=2, stroke_linecap="butt")


def hall(t):
    p = Pic(1280, 720)
    p.rect(0, 0, 1280, WALL_BOTTOM, fill=t["wall"])
    wall_pattern(p, t)
    # wainscot rail along the bottom of the wall
    p.rect(0, WALL_BOTTOM - 60, 1280, 60, fill=p.lin([(0, light(t["trim"], 0.1)), (1, dark(t["trim"], 0.15))]))
    for x in range(20, 1280, 110):
        p.rect(x, WALL_BOTTOM - 50, 90, 40, 5, fill="none", stroke=dark(t["trim"], 0.3), stroke_width=3)
    p.rect(0, WALL_BOTTOM - 66, 1280, 12, fill=light(t["trim"], 0.2), stroke=OUT, stroke_width=3)
    menu_plaques(p, t)
    decorations(p, t)
    for x in (60, 1220):
        plant(p, x, WALL_BOTTOM + 20)
    floor(p, t)
    p.rect(0, FLOOR_BOTTOM - 6, 1280, 10, fill="#000000", opacity=0.18)
    counter_band(p, t, FLOOR_BOTTOM)
    return p


def counter_band(p, t, top, height=None):
    """The counter: a top surface and a front panel down to the bottom of the picture."""
    bottom = top + height if height else 720
    front = COUNTER_FRONT - FLOOR_BOTTOM + top
    p.rect(0, top, 1280, front - top, fill=p.lin([(0, light(t["counter"], 0.25)), (1, t["counter"])]))
    p.rect(0, top, 1280, 6, fill="#ffffff", opacity=0.5)
    # worktop tiles in a slight perspective, with a few soft glints
    for y in range(top + 30, front, 30):
        p.line(0, y, 1280, y, stroke=dark(t["counter"], 0.12), stroke_width=2, stroke_linecap="butt")
    for i in range(-9, 10):
        p.line(640 + i * 70, top + 6, 640 + i * 78, front - 4, stroke=dark(t["counter"], 0.12), stroke_width=2,
               stroke_linecap="butt")
    for x in range(60, 1280, 220):
        p.line(x, top + 20, x + 50, front - 16, stroke="#ffffff", stroke_width=5, opacity=0.25)
    p.rect(0, front - 4, 1280, 14, fill=dark(t["counter"], 0.25), stroke=OUT, stroke_width=3)
    body = mix(t["front"], "#7a6a5a", 0.3)
    p.rect(0, front + 10, 1280, bottom - front - 10, fill=p.lin([(0, body), (1, dark(body, 0.3))]))
    for x in range(20, 1280, 160):
        p.rect(x, front + 26, 120, bottom - front - 42, 10, fill="none", stroke=dark(body, 0.35),
               stroke_width=4)
        p.rect(x + 6, front + 32, 108, 8, 4, fill="#ffffff", opacity=0.12)
        p.rect(x + 40, front + 44, 40, 8, 4, fill=light(body, 0.4), stroke=OUT, stroke_width=2)


# The table in two pictures: its top and cloth, which take the taps for the customer seated behind it,
# and the legs below, which take none, so a customer walking behind the table keeps the taps on its legs.
TABLE_TOP = 12    # where the top's picture starts in the whole table's 200x120 box
TABLE_LEGS = 72   # where the legs' picture starts, just under the cloth's hem


def table_top():
    p = Pic(200, 60)
    p.group(transform="translate(0 %d)" % -TABLE_TOP)
    p.rect(6, 14, 188, 30, 12, fill=p.lin([(0, "#ffffff"), (1, "#eee2cc")]), stroke=OUT, stroke_width=3.5)
    p.path("M10 34H190V62Q190 70 180 70H20Q10 70 10 62Z", fill="#e5584b", stroke=OUT, stroke_width=3.5,
           stroke_linejoin="round")
    for i in range(9):
        p.rect(16 + i * 20, 40, 10, 10, 2, fill="#ffffff", opacity=0.8)
        if i < 8:
            p.rect(26 + i * 20, 52, 10, 10, 2, fill="#ffffff", opacity=0.8)
    p.rect(14, 16, 172, 8, 4, fill="#ffffff", opacity=0.7)
    p.end()
    return p


def table_legs():
    p = Pic(200, 120 - TABLE_LEGS)
    p.group(transform="translate(0 %d)" % -TABLE_LEGS)
    p.ellipse(100, 114, 80, 6, fill="#000000", opacity=0.2)
    # their tops lie under the hem, cut off by the picture's edge
    for x in (32, 160):
        p.rect(x, 60, 14, 54, 4, fill="#8a5a2a", stroke=OUT, stroke_width=3)
    p.end()
    return p


def counter():
    p = Pic(1280, 260)
    t = {"counter": "#e6dccb", "front": "#a8805a"}
    counter_band(p, t, 0, 260)
    return p


def door():
    p = Pic(160, 240)
    p.rect(4, 4, 152, 236, 10, fill="#6a4226", stroke=OUT, stroke_width=4)
    p.rect(18, 18, 124, 222, 6, fill=p.lin([(0, "#b87a44"), (1, "#96602f")]), stroke=OUT, stroke_width=3.5)
    p.rect(32, 32, 96, 76, 8, fill=p.lin([(0, "#d6f0ff"), (1, "#9fd4f0")]), stroke=OUT, stroke_width=3.5)
    p.line(80, 34, 80, 106, stroke="#96602f", stroke_width=5, stroke_linecap="butt")
    p.poly([(40, 100), (62, 40), (72, 40), (50, 100)], fill="#ffffff", opacity=0.4)
    p.rect(32, 126, 96, 92, 8, fill="none", stroke="#7a4a22", stroke_width=4)
    p.rect(38, 132, 84, 10, 5, fill="#ffffff", opacity=0.12)
    p.circle(122, 150, 8, fill="#ffd23a", stroke=OUT, stroke_width=3)
    p.circle(120, 148, 2.5, fill="#ffffff")
    p.rect(0, 232, 160, 8, 3, fill="#4a2c17", opacity=0.5)
    return p


def build(root):
    for i, t in enumerate(THEMES, 1):
        hall(t).save(root, "Restaurant/Hall%d" % i)
    table_top().save(root, "Restaurant/Table")
    table_legs().save(root, "Restaurant/TableLegs")
    counter().save(root, "Restaurant/Counter")
    door().save(root, "Restaurant/Door")
