"""Customers in four poses each, the order bubble and the patience bar."""

from svgart import OUT, Pic, dark, light, mix

W, H = 150, 220
HEAD_X, HEAD_Y, HEAD_R = 75, 58, 36


def limb(p, pts, colour, width):
    d = "M%.1f %.1f" % pts[0] + "".join("L%.1f %.1f" % q for q in pts[1:])
    p.path(d, fill="none", stroke=OUT, stroke_width=width + 6, stroke_linecap="round", stroke_linejoin="round")
    p.path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


def hand(p, x, y, skin, r=8):
    p.circle(x, y, r, fill=skin, stroke=OUT, stroke_width=3)


def shoe(p, x, y, colour):
    p.ellipse(x, y, 12, 7, fill=colour, stroke=OUT, stroke_width=3)
    p.ellipse(x - 3, y - 3, 5, 2, fill="#ffffff", opacity=0.35)


# poses: arm paths from the shoulders, leg paths from the hips, and the body lean
POSES = {
    "stand": {
        "arms": ([(47, 118), (40, 140), (38, 160)], [(103, 118), (110, 140), (112, 160)]),
        "legs": ([(63, 168), (62, 200)], [(87, 168), (88, 200)]),
        "shoes": ((60, 206), (90, 206)),
        "lean": 0,
    },
    "walk": {
        "arms": ([(47, 118), (34, 134), (28, 150)], [(103, 118), (112, 136), (122, 146)]),
        "legs": ([(64, 168), (50, 186), (44, 200)], [(86, 168), (96, 184), (98, 194)]),
        "shoes": ((40, 206), (102, 199)),
        "lean": -4,
    },
    "happy": {
        "arms": ([(47, 118), (28, 98), (22, 72)], [(103, 118), (122, 98), (128, 72)]),
        "legs": ([(63, 168), (60, 200)], [(87, 168), (90, 200)]),
        "shoes": ((58, 206), (92, 206)),
        "lean": 0,
    },
    "angry": {
        "arms": ([(47, 118), (28, 138), (46, 154)], [(103, 118), (122, 138), (104, 154)]),
        "legs": ([(62, 168), (56, 200)], [(88, 168), (94, 200)]),
        "shoes": ((54, 206), (96, 206)),
        "lean": 0,
    },
}


def face(p, c, mood):
    x, y, r = HEAD_X, HEAD_Y, HEAD_R
    skin = c["skin"]
    if mood == "angry":
        skin = mix(skin, "#ff3b2a", 0.45)
    # ears, head
    for s in (-1, 1):
        p.ellipse(x + s * (r - 1), y + 6, 8, 10, fill=skin, stroke=OUT, stroke_width=3)
    p.circle(x, y, r, fill=skin, stroke=OUT, stroke_width=3.5)
    p.ellipse(x - 12, y - 14, 12, 7, fill="#ffffff", opacity=0.18)
    ey = y + 4
    if mood == "happy":
        for s in (-1, 1):
            p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x + s * 13 - 7, ey + 1, x + s * 13, ey - 8, x + s * 13 + 7,
                                                       ey + 1),
                   fill="none", stroke=OUT, stroke_width=3.5, stroke_linecap="round")
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (x - 13, y + 16, x, y + 34, x + 13, y + 16), fill="#8a2a2a",
               stroke=OUT, stroke_width=3, stroke_linejoin="round")
        p.ellipse(x, y + 25, 6, 3.5, fill="#ff7a7a")
        for s in (-1, 1):
            p.ellipse(x + s * 23, y + 15, 7, 4.5, fill="#ff6f7a", opacity=0.55)
    elif mood == "angry":
        for s in (-1, 1):
            p.ellipse(x + s * 13, ey + 2, 4.5, 5.5, fill=OUT)
            p.line(x + s * 6, ey - 6, x + s * 21, ey - 12, stroke=OUT, stroke_width=4.5)
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 11, y + 24, x, y + 15, x + 11, y + 24), fill="none",
               stroke=OUT, stroke_width=3.5, stroke_linecap="round")
        # a throbbing anger mark beside the head
        ax, ay = x + 34, y - 30
        for a, b in (((-6, -2), (-2, -6)), ((2, -6), (6, -2)), ((6, 2), (2, 6)), ((-2, 6), (-6, 2))):
            p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (ax + a[0], ay + a[1], ax, ay, ax + b[0], ay + b[1]),
                   fill="none", stroke="#e0201a", stroke_width=3.5, stroke_linecap="round")
    else:
        for s in (-1, 1):
            p.ellipse(x + s * 13, ey, 4.5, 6, fill=OUT)
            p.circle(x + s * 13 + 1.5, ey - 2.5, 1.7, fill="#ffffff")
            p.line(x + s * 8, ey - 12, x + s * 19, ey - 13, stroke=dark(c["hair"], 0.2), stroke_width=3)
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 10, y + 18, x, y + 26, x + 10, y + 18), fill="none",
               stroke=OUT, stroke_width=3.2, stroke_linecap="round")
        for s in (-1, 1):
            p.ellipse(x + s * 23, y + 15, 6, 4, fill="#ff6f7a", opacity=0.4)
    if c.get("glasses"):
        for s in (-1, 1):
            p.circle(x + s * 13, ey, 9.5, fill="#ffffff", fill_opacity=0.2, stroke="#2a2a34", stroke_width=2.5)
        p.line(x - 4, ey - 1, x + 4, ey - 1, stroke="#2a2a34", stroke_width=2.5)
    if c.get("moustache"):
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ"
               % (x - 16, y + 15, x - 8, y + 8, x, y + 12, x + 8, y + 8, x + 16, y + 15, x, y + 17, x - 16, y + 15),
               fill=c["hair"], stroke=OUT, stroke_width=2.5, stroke_linejoin="round")


def hair_back(p, c):
    x, y, r = HEAD_X, HEAD_Y, HEAD_R
    style, col = c["style"], c["hair"]
    if style == "long":
        p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fL%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ"
               % (x - r - 4, y, x - r - 8, y + 40, x - r + 2, y + 62, x - r + 16, y + 66, x + r - 16, y + 66,
                  x + r - 2, y + 62, x + r + 8, y + 40, x + r + 4, y),
               fill=dark(col, 0.12), stroke=OUT, stroke_width=3)
    elif style == "curly":
        for dx, dy, rr in ((-34, -6, 15), (34, -6, 15), (-38, 14, 13), (38, 14, 13), (-30, 30, 11),
                           (30, 30, 11)):
            p.circle(x + dx, y + dy, rr, fill=dark(col, 0.1), stroke=OUT, stroke_width=3)


def hair_front(p, c):
    x, y, r = HEAD_X, HEAD_Y, HEAD_R
    style, col = c["style"], c["hair"]
    hi = light(col, 0.3)
    if style == "short":
        p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1f"
               "C%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ"
               % (x - r, y + 2, x - r - 4, y - 34, x - 10, y - 48, x + 10, y - 42,
                  x + 30, y - 46, x + r + 6, y - 26, x + r, y + 2,
                  x + r - 8, y - 12, x + 10, y - 20, x - 2, y - 16,
                  x - 14, y - 12, x - r + 8, y - 12, x - r, y + 2),
               fill=col, stroke=OUT, stroke_width=3.2, stroke_linejoin="round")
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 14, y - 30, x, y - 40, x + 16, y - 34), fill="none",
               stroke=hi, stroke_width=4, stroke_linecap="round")
    elif style == "long":
        p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1f"
               "C%.1f %.1f %.1f %.1f %.1f %.1fZ"
               % (x - r - 3, y + 14, x - r - 8, y - 62, x + r + 8, y - 62, x + r + 3, y + 14,
                  x + r - 6, y - 4, x + 14, y - 14, x + 4, y - 22,
                  x - 6, y - 10, x - r + 6, y - 8, x - r - 3, y + 14),
               fill=col, stroke=OUT, stroke_width=3.2, stroke_linejoin="round")
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 22, y - 22, x - 6, y - 36, x + 12, y - 32), fill="none",
               stroke=hi, stroke_width=4, stroke_linecap="round")
        # a bow on the side
        bx, by = x + r - 6, y - 20
        p.poly([(bx, by), (bx - 10, by - 9), (bx - 10, by + 9)], fill=c["accent"], stroke=OUT, stroke_width=2.5,
               stroke_linejoin="round")
        p.poly([(bx, by), (bx + 10, by - 9), (bx + 10, by + 9)], fill=c["accent"], stroke=OUT, stroke_width=2.5,
               stroke_linejoin="round")
        p.circle(bx, by, 4, fill=light(c["accent"], 0.3), stroke=OUT, stroke_width=2)
    elif style == "curly":
        for dx, dy, rr in ((-24, -24, 15), (-6, -32, 16), (14, -31, 15), (29, -20, 13), (-33, -8, 11),
                           (35, -4, 10)):
            p.circle(x + dx, y + dy, rr, fill=col, stroke=OUT, stroke_width=3)
        for dx, dy in ((-8, -38), (12, -36), (-26, -30)):
            p.circle(x + dx, y + dy, 4, fill=hi, opacity=0.6)
    elif style == "cap":
        # grey sides under a flat cap with a short brim
        for s in (-1, 1):
            p.ellipse(x + s * (r - 6), y - 2, 9, 14, fill=col, stroke=OUT, stroke_width=3)
        cap = c["accent"]
        p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ" % (x - r - 2, y - 8, x - r, y - 50, x + r, y - 50,
                                                              x + r + 2, y - 8),
               fill=cap, stroke=OUT, stroke_width=3.2, stroke_linejoin="round")
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (x - r - 4, y - 8, x, y - 18, x + r + 4,
                                                                       y - 8, x, y + 2, x - r - 4, y - 8),
               fill=dark(cap, 0.25), stroke=OUT, stroke_width=3, stroke_linejoin="round")
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 18, y - 32, x, y - 42, x + 18, y - 34), fill="none",
               stroke=light(cap, 0.3), stroke_width=4, stroke_linecap="round")
        p.circle(x, y - 44, 4, fill=dark(cap, 0.2), stroke=OUT, stroke_width=2)


def torso(p, c):
    shirt = c["shirt"]
    p.path("M44 124C44 108 56 100 75 100C94 100 106 108 106 124L104 168L46 168Z",
           fill=p.lin([(0, light(shirt, 0.12)), (1, dark(shirt, 0.15))]), stroke=OUT, stroke_width=3.5,
           stroke_linejoin="round")
    if c["top"] == "vest":
        p.path("M62 102L75 130L88 102L96 104L92 166L58 166L54 104Z", fill=c["accent"], stroke=OUT,
               stroke_width=3, stroke_linejoin="round")
        p.path("M62 102L75 130L88 102Z", fill="#ffffff", stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
        for yy in (140, 152):
            p.circle(75, yy, 2.5, fill=OUT)
    elif c["top"] == "dress":
        p.path("M60 102Q75 116 90 102", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round")
        for xx, yy in ((60, 130), (85, 124), (72, 150), (92, 152), (56, 154)):
            p.circle(xx, yy, 3.5, fill="#ffffff", opacity=0.7)
    elif c["top"] == "sweater":
        for yy in (128, 140):
            p.path("M48 %dL58 %dL66 %dL75 %dL84 %dL92 %dL102 %d" % (yy, yy - 6, yy, yy - 6, yy, yy - 6, yy),
                   fill="none", stroke=light(shirt, 0.45), stroke_width=3, stroke_linejoin="round")
        p.path("M62 101Q75 110 88 101", fill="none", stroke=dark(shirt, 0.3), stroke_width=5,
               stroke_linecap="round")
    else:
        p.path("M64 101L75 114L86 101", fill="#ffffff", stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
        p.rect(60, 128, 14, 10, 2, fill=dark(shirt, 0.2), opacity=0.6)
    p.rect(46, 158, 58, 11, 3, fill=dark(c["pants"], 0.1), stroke=OUT, stroke_width=3)


def customer(c, mood):
    pose = POSES[mood]
    p = Pic(W, H)
    p.ellipse(75, 211, 46, 7, fill="#000000", opacity=0.18)
    if pose["lean"]:
        p.group(transform="rotate(%d 75 200)" % pose["lean"])
    hair_back(p, c)
    for leg, sh in zip(pose["legs"], pose["shoes"]):
        limb(p, leg, c["pants"], 17)
        shoe(p, sh[0], sh[1], c["shoes"])
    for arm in pose["arms"]:
        limb(p, arm, c["shirt"], 15)
    torso(p, c)
    for arm in pose["arms"]:
        hand(p, arm[-1][0], arm[-1][1], c["skin"] if mood != "angry" else mix(c["skin"], "#ff3b2a", 0.2))
    p.rect(68, 92, 14, 12, 4, fill=dark(c["skin"], 0.12), stroke=OUT, stroke_width=3)
    face(p, c, mood)
    hair_front(p, c)
    if pose["lean"]:
        p.end()
    return p


PEOPLE = [
    {"skin": "#f6cfa8", "hair": "#7a4a26", "style": "short", "shirt": "#3a8ee0", "pants": "#5a6472",
     "shoes": "#4a2c17", "top": "shirt", "accent": "#ffffff"},
    {"skin": "#8a5632", "hair": "#2a1a12", "style": "curly", "shirt": "#f5b62a", "pants": "#7a3a8a",
     "shoes": "#c0304a", "top": "dress", "accent": "#ffffff"},
    {"skin": "#f0c090", "hair": "#d8642a", "style": "long", "shirt": "#4caa5a", "pants": "#3a4a7a",
     "shoes": "#5a3a22", "top": "sweater", "accent": "#ff5a8a", "glasses": True},
    {"skin": "#c68a5c", "hair": "#d8d8dc", "style": "cap", "shirt": "#f3ece0", "pants": "#4a3a30",
     "shoes": "#2a2a2a", "top": "vest", "accent": "#8a4ab0", "moustache": True},
]


def order_bubble():
    p = Pic(200, 150)
    d = ("M30 8H170Q192 8 192 30V96Q192 118 170 118H64L34 142L42 118H30Q8 118 8 96V30Q8 8 30 8Z")
    p.path(d, fill="#000000", opacity=0.15, transform="translate(3 4)")
    p.path(d, fill=p.lin([(0, "#ffffff"), (1, "#f3ead8")]), stroke=OUT, stroke_width=4, stroke_linejoin="round")
    p.rect(20, 16, 160, 20, 10, fill="#ffffff", opacity=0.8)
    return p


def patience(fill):
    p = Pic(160, 22)
    if fill is None:
        p.rect(1.5, 1.5, 157, 19, 9.5, fill="#3a2a20", stroke="#2a1a10", stroke_width=3)
        p.rect(6, 7, 148, 8, 4, fill="#1e120a", opacity=0.6)
    else:
        p.rect(1.5, 1.5, 157, 19, 9.5, fill=p.lin([(0, light(fill, 0.35)), (0.55, fill), (1, dark(fill, 0.2))]),
               stroke=dark(fill, 0.5), stroke_width=3)
        p.rect(8, 4.5, 144, 4.5, 2.2, fill="#ffffff", opacity=0.5)
    return p


def build(root):
    for i, c in enumerate(PEOPLE, 1):
        customer(c, "stand").save(root, "Customers/Customer%d" % i)
        customer(c, "walk").save(root, "Customers/Customer%d_Walk" % i)
        customer(c, "happy").save(root, "Customers/Customer%d_Happy" % i)
        customer(c, "angry").save(root, "Customers/Customer%d_Angry" % i)
    order_bubble().save(root, "Customers/OrderBubble")
    patience(None).save(root, "Customers/PatienceBack")
    patience("#4cc43a").save(root, "Customers/PatienceFill")
