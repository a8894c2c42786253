"""Pictures of the achievements screen and the fortune wheel: their round map buttons with the warning
badge, the trophy and card of an achievement row, the claim states, and the wheel with its needle."""

import math

from svgart import OUT, Pic, dark, light

from art_ui import button, round_button

SECTOR_COLOURS = ["#e5483b", "#f5962a", "#ffd23f", "#5cc43b", "#3a9ae8", "#8a5cd6", "#e55aa0"]


def trophy(p, cx, top, s):
    """A gold cup on a plinth, s pixels tall from top."""
    gold = "#ffc53a"
    k = s / 64.0
    p.path("M %s %s a %s %s 0 0 0 0 %s" % (cx - 20 * k, top + 8 * k, 12 * k, 11 * k, 22 * k), fill="none",
           stroke=OUT, stroke_width=6 * k)
    p.path("M %s %s a %s %s 0 0 1 0 %s" % (cx + 20 * k, top + 8 * k, 12 * k, 11 * k, 22 * k), fill="none",
           stroke=OUT, stroke_width=6 * k)
    p.path("M %s %s a %s %s 0 0 0 0 %s" % (cx - 20 * k, top + 8 * k, 12 * k, 11 * k, 22 * k), fill="none",
           stroke=gold, stroke_width=3 * k)
    p.path("M %s %s a %s %s 0 0 1 0 %s" % (cx + 20 * k, top + 8 * k, 12 * k, 11 * k, 22 * k), fill="none",
           stroke=gold, stroke_width=3 * k)
    p.path("M %s %s L %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        cx - 22 * k, top + 2 * k, cx + 22 * k, top + 2 * k, cx + 22 * k, top + 34 * k, cx, top + 38 * k,
        cx - 22 * k, top + 34 * k, cx - 22 * k, top + 2 * k),
        fill=p.lin([(0, light(gold, 0.45)), (0.6, gold), (1, dark(gold, 0.2))]), stroke=OUT, stroke_width=3 * k)
    p.rect(cx - 5 * k, top + 37 * k, 10 * k, 10 * k, 0, fill=dark(gold, 0.1), stroke=OUT, stroke_width=2.5 * k)
    p.rect(cx - 15 * k, top + 46 * k, 30 * k, 12 * k, 3 * k, fill="#9a5a2a", stroke=OUT, stroke_width=3 * k)
    p.ellipse(cx - 9 * k, top + 12 * k, 4 * k, 8 * k, fill="#ffffff", opacity=0.5)


def trophy_icon():
    p = Pic(64, 64)
    trophy(p, 32, 3, 60)
    return p


def achievements_button():
    return round_button(84, "#8a5cd6", lambda p, c: trophy(p, c, c - 24, 48))


def wheel_face(p, cx, cy, r, rim=True):
    n = len(SECTOR_COLOURS)
    if rim:
        p.circle(cx, cy, r, fill="#b8452b", stroke=OUT, stroke_width=max(2, r * 0.03))
    ri = r * (0.88 if rim else 1)
    for i, col in enumerate(SECTOR_COLOURS):
        # Sector i + 1 spans i/n to (i+1)/n of a turn, clockwise from the top.
        a0 = math.radians(i * 360.0 / n - 90)
        a1 = math.radians((i + 1) * 360.0 / n - 90)
        pts = [(cx, cy)]
        for k in range(13):
            a = a0 + (a1 - a0) * k / 12
            pts.append((cx + ri * math.cos(a), cy + ri * math.sin(a)))
        p.poly(pts, fill=p.rad([(0, light(col, 0.45)), (1, col)], cx=0.5, cy=0.5, r=0.7), stroke=OUT,
               stroke_width=max(1.5, r * 0.015), stroke_linejoin="round")
    if rim:
        for i in range(n * 2):
            a = math.radians(i * 180.0 / n - 90)
            p.circle(cx + r * 0.94 * math.cos(a), cy + r * 0.94 * math.sin(a), r * 0.03, fill="#fff3b0")


def wheel():
    p = Pic(440, 440)
    wheel_face(p, 220, 220, 216)
    return p


def hub():
    p = Pic(90, 90)
    p.circle(45, 45, 40, fill=p.lin([(0, "#fff3b0"), (1, "#e0a526")]), stroke=OUT, stroke_width=5)
    p.circle(45, 45, 16, fill="#b8452b", stroke=OUT, stroke_width=4)
    p.ellipse(36, 30, 14, 7, fill="#ffffff", opacity=0.5)
    return p


def needle():
    """The pointer above the wheel, its tip down (56x76)."""
    p = Pic(56, 76)
    p.path("M 28 74 L 6 26 A 22 22 0 1 1 50 26 Z", fill=p.lin([(0, "#ff8a6a"), (1, "#c8321f")]), stroke=OUT,
           stroke_width=4, stroke_linejoin="round")
    p.circle(28, 24, 9, fill="#fff3b0", stroke=OUT, stroke_width=3)
    return p


def wheel_button():
    def mini(p, c):
        wheel_face(p, c, c + 2, c * 0.62)
        p.circle(c, c + 2, c * 0.14, fill="#fff3b0", stroke=OUT, stroke_width=2.5)
        p.poly([(c - 7, c * 0.2), (c + 7, c * 0.2), (c, c * 0.5)], fill="#e5483b", stroke=OUT, stroke_width=2.5,
               stroke_linejoin="round")
    return round_button(84, "#3ab0a8", mini)


def warning_badge():
    """The red mark of something waiting to be claimed (32x32)."""
    p = Pic(32, 32)
    p.circle(16, 16, 14, fill=p.lin([(0, "#ff7b6b"), (1, "#d42f22")]), stroke=OUT, stroke_width=3)
    p.rect(13.5, 6.5, 5, 12, 2.5, fill="#ffffff")
    p.circle(16, 23, 2.8, fill="#ffffff")
    return p


def row_card():
    """The card of one achievement row (560x118)."""
    p = Pic(560, 118)
    p.rect(3, 7, 554, 108, 22, fill=dark("#f3dcb0", 0.35), stroke=OUT, stroke_width=3)
    p.rect(3, 3, 554, 106, 22, fill=p.lin([(0, "#fff6e2"), (1, "#f3dcb0")]), stroke=OUT, stroke_width=3)
    p.circle(58, 56, 42, fill="#e9c88e", opacity=0.8)
    return p


def claim_off():
    """The claim button of an achievement not reached yet: grey (240x90)."""
    return button("#9a9a9a")


def claimed():
    """A green seal with a tick: the achievement is claimed (72x72)."""
    p = Pic(72, 72)
    p.circle(36, 38, 31, fill=dark("#5cc43b", 0.4), stroke=OUT, stroke_width=4)
    p.circle(36, 35, 30, fill=p.lin([(0, light("#5cc43b", 0.35)), (1, "#3e9a27")]), stroke=OUT, stroke_width=4)
    for w, col in ((12, OUT), (7, "#ffffff")):
        p.path("M 22 36 L 32 46 L 51 25", fill="none", stroke=col, stroke_width=w, stroke_linecap="round",
               stroke_linejoin="round")
    return p


def build(root):
    achievements_button().save(root, "Map/AchievementsButton")
    wheel_button().save(root, "Map/WheelButton")
    warning_badge().save(root, "Map/WarningBadge")
    trophy_icon().save(root, "Achievements/Trophy")
    row_card().save(root, "Achievements/Row")
    claim_off().save(root, "Achievements/ClaimOff")
    claimed().save(root, "Achievements/Claimed")
    wheel().save(root, "Wheel/Wheel")
    hub().save(root, "Wheel/Hub")
    needle().save(root, "Wheel/Needle")
