"""The chef seen from the front, in a 170x260 box: standing and walking, with empty hands or holding plates
in the left, the right or both hands. The chef's left hand is on the picture's right (he faces us). A held
plate is drawn by the game just above the raised hand: at (140, 138) for the left hand and (30, 138) for
the right. File names follow the chef's animation names; each outfit ("skin1", "skin2", ...) has its own
folder."""

from svgart import OUT, Pic, dark, light

W, H = 170, 260
HX, HY, HR = 85, 96, 32  # head

SKINS = {
    "skin1": {"jacket": "#f8f6f0", "trim": "#d8d4cc", "scarf": "#e5322a", "pants": "#3a3a44", "apron": None,
              "hat": "#ffffff", "buttons": "#3a3a44", "skin": "#f6cfa8", "hair": "#5a3a22", "shoes": "#2a2a2a"},
    "skin2": {"jacket": "#2e2e36", "trim": "#4a4a56", "scarf": "#f5a21a", "pants": "#5a4a3a", "apron": None,
              "hat": "#ffffff", "buttons": "#f5c21a", "skin": "#c68a5c", "hair": "#2a1a12", "shoes": "#4a2c17"},
    "skin3": {"jacket": "#3a8ee0", "trim": "#2a6ab0", "scarf": "#ffd23a", "pants": "#f3ece0", "apron": "#ffffff",
              "hat": "#ffffff", "buttons": "#ffffff", "skin": "#f0c090", "hair": "#d8642a", "shoes": "#8a3a22"},
}

RIGHT_SHOULDER, LEFT_SHOULDER = (58, 150), (112, 150)
ARM_DOWN = {"right": [RIGHT_SHOULDER, (48, 180), (46, 206)], "left": [LEFT_SHOULDER, (122, 180), (124, 206)]}
ARM_SWING = {"right": [RIGHT_SHOULDER, (42, 176), (34, 198)], "left": [LEFT_SHOULDER, (126, 178), (130, 202)]}
# forearm raised outwards, palm up under the plate
ARM_HOLD = {"right": [RIGHT_SHOULDER, (36, 176), (30, 150)], "left": [LEFT_SHOULDER, (134, 176), (140, 150)]}
LEGS_STAND = ([(72, 210), (70, 240)], [(98, 210), (100, 240)])
LEGS_WALK = ([(72, 210), (60, 226), (54, 240)], [(98, 210), (106, 226), (108, 236)])

POSES = {
    # animation name: (walking, right hand full, left hand full)
    "Idle": (False, False, False), "walk": (True, False, False),
    "OneHandIdle": (False, False, True), "OneHand": (True, False, True),
    "OneHandRightIdle": (False, True, False), "OneHandRight": (True, True, False),
    "BothHandIdle": (False, True, True), "BothHands": (True, True, True),
}


def limb(p, pts, colour, width):
    d = "M%.1f %.1f" % pts[0] + "".join("L%.1f %.1f" % q for q in pts[1:])
    p.path(d, fill="none", stroke=OUT, stroke_width=width + 6, stroke_linecap="round", stroke_linejoin="round")
    p.path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


def hand(p, x, y, s, holding):
    if holding:
        # an open palm turned up
        p.ellipse(x, y + 2, 11, 7, fill=s["skin"], stroke=OUT, stroke_width=3)
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 8, y, x, y - 4, x + 8, y), fill="none",
               stroke=dark(s["skin"], 0.25), stroke_width=2)
    else:
        p.circle(x, y, 9, fill=s["skin"], stroke=OUT, stroke_width=3)


def shoe(p, x, y, col):
    p.ellipse(x, y, 14, 8, fill=col, stroke=OUT, stroke_width=3)
    p.ellipse(x - 4, y - 3, 5, 2, fill="#ffffff", opacity=0.3)


def hat(p, s):
    col = s["hat"]
    edge = dark(col, 0.15) if col != "#ffffff" else "#d8d4cc"
    p.rect(HX - 30, HY - 44, 60, 22, 5, fill=col, stroke=OUT, stroke_width=3.5)
    for dx, dy, r in ((-22, -62, 19), (22, -62, 19), (0, -74, 23)):
        p.circle(HX + dx, HY + dy, r, fill=col, stroke=OUT, stroke_width=3.5)
    p.rect(HX - 28, HY - 62, 56, 22, fill=col)
    for dx in (-12, 0, 12):
        p.line(HX + dx, HY - 42, HX + dx * 1.1, HY - 58, stroke=edge, stroke_width=2.5)
    p.line(HX - 30, HY - 30, HX + 30, HY - 30, stroke=edge, stroke_width=2.5)
    p.ellipse(HX - 10, HY - 82, 9, 5, fill="#ffffff", opacity=0.5)


def face(p, s):
    x, y, r = HX, HY, HR
    for sd in (-1, 1):
        p.ellipse(x + sd * (r - 1), y + 6, 7, 9, fill=s["skin"], stroke=OUT, stroke_width=3)
    p.circle(x, y, r, fill=s["skin"], stroke=OUT, stroke_width=3.5)
    # side hair under the hat
    for sd in (-1, 1):
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fL%.1f %.1fZ" % (x + sd * (r - 2), y - 20, x + sd * (r + 2), y - 4,
                                                            x + sd * (r - 4), y + 4, x + sd * (r - 12), y - 22),
               fill=s["hair"], stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    for sd in (-1, 1):
        p.ellipse(x + sd * 12, y + 2, 4.5, 6, fill=OUT)
        p.circle(x + sd * 12 + 1.5, y - 0.5, 1.7, fill="#ffffff")
        p.line(x + sd * 7, y - 10, x + sd * 18, y - 11, stroke=dark(s["hair"], 0.2), stroke_width=3)
        p.ellipse(x + sd * 21, y + 14, 6, 4, fill="#ff6f7a", opacity=0.4)
    # a proud moustache and a smile
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (
        x - 17, y + 15, x - 8, y + 6, x, y + 11, x + 8, y + 6, x + 17, y + 15, x, y + 16, x - 17, y + 15),
           fill=s["hair"], stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - 8, y + 20, x, y + 26, x + 8, y + 20), fill="none", stroke=OUT,
           stroke_width=3, stroke_linecap="round")


def torso(p, s):
    jacket = s["jacket"]
    p.path("M52 160C52 140 64 130 85 130C106 130 118 140 118 160L116 214H54Z",
           fill=p.lin([(0, light(jacket, 0.12)), (1, dark(jacket, 0.12))], x2=1, y2=0.2), stroke=OUT,
           stroke_width=3.5, stroke_linejoin="round")
    # double-breasted front: an overlapping flap and two rows of buttons
    p.path("M85 134Q98 140 104 160L100 212H80Z", fill=s["trim"], opacity=0.55)
    for yy in (162, 178, 194):
        for xx in (76, 96):
            p.circle(xx, yy, 3.2, fill=s["buttons"], stroke=OUT, stroke_width=1.5)
    if s["apron"]:
        p.path("M60 178H110L114 222Q85 230 56 222Z", fill=s["apron"], stroke=OUT, stroke_width=3,
               stroke_linejoin="round")
        p.rect(80, 188, 12, 10, 2, fill=dark(s["apron"], 0.12))
    p.rect(54, 206, 62, 10, 3, fill=dark(s["pants"], 0.1), stroke=OUT, stroke_width=3)
    # neckerchief
    p.path("M68 132Q85 146 102 132L96 126H74Z", fill=s["scarf"], stroke=OUT, stroke_width=3, stroke_linejoin="round")
    p.poly([(85, 138), (78, 154), (92, 154)], fill=dark(s["scarf"], 0.1), stroke=OUT, stroke_width=2.5,
           stroke_linejoin="round")


def chef(s, walking, right_full, left_full):
    p = Pic(W, H)
    p.ellipse(85, 250, 50, 7, fill="#000000", opacity=0.18)
    if walking:
        p.group(transform="rotate(-3 85 240)")
    legs = LEGS_WALK if walking else LEGS_STAND
    for leg in legs:
        limb(p, leg, s["pants"], 19)
        shoe(p, leg[-1][0], leg[-1][1] + 6, s["shoes"])
    arms = {}
    for side, full in (("right", right_full), ("left", left_full)):
        arms[side] = ARM_HOLD[side] if full else (ARM_SWING if walking else ARM_DOWN)[side]
    for side in ("right", "left"):
        limb(p, arms[side], s["jacket"], 17)
    torso(p, s)
    for side, full in (("right", right_full), ("left", left_full)):
        x, y = arms[side][-1]
        # white cuff at the wrist
        p.circle(x, y + (6 if full else -6), 8, fill=s["trim"], stroke=OUT, stroke_width=2.5)
        hand(p, x, y, s, full)
    p.rect(77, 122, 16, 12, 4, fill=dark(s["skin"], 0.12), stroke=OUT, stroke_width=3)
    face(p, s)
    hat(p, s)
    if walking:
        p.end()
    return p


def build(root):
    for skin, s in SKINS.items():
        for name, (walking, right_full, left_full) in POSES.items():
            chef(s, walking, right_full, left_full).save(root, "Chef/%s/%s" % (skin, name))
