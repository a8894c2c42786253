"""Power boosters of a level: the candy, universal food and fast boots icons, the universal plate the chef
carries, the top-bar button with its count and buy badges, the hint bubble under the bar and the glow behind the icons in the purchase
popup."""

import math

from art_ui import round_button
from svgart import OUT, Pic, dark, light, star_points


def candy():
    """A wrapped sweet, twisted at both ends, pink with white stripes."""
    p = Pic(96, 96)
    for side in (-1, 1):
        x0 = 48 + side * 22
        x1 = 48 + side * 44
        p.path("M%d 48L%d 26Q%d 30 %d 36Q%d 48 %d 60Q%d 66 %d 70Z"
               % (x0, x1, x1 - side * 2, x1 - side * 6, x1 - side * 2, x1 - side * 6, x1 - side * 2, x1),
               fill=p.lin([(0, "#ffd0e4"), (1, "#f06aa4")]), stroke=OUT, stroke_width=4, stroke_linejoin="round")
        p.line(x0 + side * 6, 44, x1 - side * 8, 34, stroke="#ffffff", stroke_width=2.5, opacity=0.7)
    p.ellipse(48, 48, 26, 22, fill=p.lin([(0, "#ff8cc0"), (0.6, "#e8387a"), (1, "#b81f5a")]), stroke=OUT,
              stroke_width=4)
    for dx in (-14, 0, 14):
        p.path("M%d 28Q%d 48 %d 68" % (48 + dx - 6, 48 + dx + 8, 48 + dx - 4), fill="none", stroke="#ffffff",
               stroke_width=4, opacity=0.85, stroke_linecap="round")
    p.ellipse(40, 37, 9, 4, fill="#ffffff", opacity=0.55)
    return p


def universal_food():
    """A plate under a rainbow cloche with a star on top: whatever is under it suits every order."""
    p = Pic(96, 96)
    p.ellipse(48, 74, 42, 12, fill=p.lin([(0, "#ffffff"), (1, "#d8dde6")]), stroke=OUT, stroke_width=4)
    p.path("M14 70Q14 30 48 28Q82 30 82 70Z", fill=p.lin([(0, "#c6a2ff"), (1, "#7c4ad8")]), stroke=OUT,
           stroke_width=4, stroke_linejoin="round")
    for i, col in enumerate(("#ff6a7a", "#ffc21a", "#7ad04a", "#4ab8ff")):
        r = 28 - i * 6
        p.path("M%d 70Q%d %d 48 %dQ%d %d %d 70" % (48 - r, 48 - r, 70 - r * 1.3, 70 - r * 1.45, 48 + r,
                                                   70 - r * 1.3, 48 + r),
               fill="none", stroke=col, stroke_width=4.5, stroke_linecap="round")
    p.rect(12, 66, 72, 8, 4, fill="#e8ecf2", stroke=OUT, stroke_width=3.5)
    p.poly(star_points(48, 20, 14, 6), fill=p.lin([(0, "#fff07a"), (1, "#f5a21a")]), stroke=OUT, stroke_width=3,
           stroke_linejoin="round")
    for x, y, r in ((16, 22, 6), (82, 30, 5)):
        p.poly(star_points(x, y, r, r * 0.38, 4), fill="#ffffff", stroke="#b986ff", stroke_width=1.2)
    return p


def fast_boots():
    """A red boot with a little wing at the heel and speed lines behind it."""
    p = Pic(96, 96)
    for y, x0 in ((40, 6), (54, 2), (68, 8)):
        p.line(x0, y, x0 + 18, y, stroke="#3a9ae8", stroke_width=5)
    # the wing behind the shaft
    p.path("M34 30Q16 18 12 26Q20 30 22 34Q12 34 14 40Q24 40 30 42Z", fill="#ffffff", stroke=OUT,
           stroke_width=3.5, stroke_linejoin="round")
    p.path("M36 14H62L64 54Q84 56 90 70V80H30Z", fill=p.lin([(0, "#ff6a4a"), (0.6, "#e0382a"), (1, "#a82418")]),
           stroke=OUT, stroke_width=4.5, stroke_linejoin="round")
    p.rect(32, 10, 34, 10, 4, fill="#ffd27a", stroke=OUT, stroke_width=3.5)
    p.rect(28, 78, 64, 8, 3, fill="#5a3a24", stroke=OUT, stroke_width=3.5)
    for y in (30, 40):
        p.line(42, y, 58, y + 2, stroke="#ffffff", stroke_width=3, opacity=0.8)
    p.ellipse(78, 68, 7, 3, fill="#ffffff", opacity=0.5)
    return p


def universal_plate():
    """What the chef carries once it serves any order: a plate under a rainbow cloche in a glow, clearly
    not any dish of the kitchen."""
    p = Pic(110, 90)
    p.ellipse(55, 50, 54, 40, fill=p.rad([(0, "#fff6c0", 0.9), (0.6, "#b986ff", 0.45), (1, "#b986ff", 0)]))
    p.ellipse(55, 72, 44, 12, fill=p.lin([(0, "#ffffff"), (1, "#d8dde6")]), stroke=OUT, stroke_width=4)
    p.path("M21 68Q21 30 55 28Q89 30 89 68Z", fill=p.lin([(0, "#c6a2ff"), (1, "#7c4ad8")]), stroke=OUT,
           stroke_width=4, stroke_linejoin="round")
    for i, col in enumerate(("#ff6a7a", "#ffc21a", "#7ad04a", "#4ab8ff")):
        r = 27 - i * 6
        p.path("M%d 68Q%d %d 55 %dQ%d %d %d 68" % (55 - r, 55 - r, 68 - r * 1.3, 68 - r * 1.45, 55 + r,
                                                   68 - r * 1.3, 55 + r),
               fill="none", stroke=col, stroke_width=4.5, stroke_linecap="round")
    p.rect(19, 64, 72, 8, 4, fill="#e8ecf2", stroke=OUT, stroke_width=3.5)
    p.poly(star_points(55, 20, 13, 5.5), fill=p.lin([(0, "#fff07a"), (1, "#f5a21a")]), stroke=OUT, stroke_width=3,
           stroke_linejoin="round")
    for x, y, r in ((12, 26, 7), (98, 22, 8), (100, 74, 6), (10, 72, 5)):
        p.poly(star_points(x, y, r, r * 0.35, 4), fill="#ffffff", stroke="#b986ff", stroke_width=1.2)
    return p


def button_back():
    """The round cream back of a booster button on the top bar."""
    return round_button(64, "#ffe2a8")


def badge(base, mark=None):
    p = Pic(32, 32)
    p.circle(16, 16, 14, fill=p.lin([(0, light(base, 0.25)), (1, dark(base, 0.15))]), stroke=OUT, stroke_width=3)
    if mark:
        mark(p)
    return p


def plus(p):
    for w, col in ((8, OUT), (4.5, "#ffffff")):
        p.line(16, 8.5, 16, 23.5, stroke=col, stroke_width=w)
        p.line(8.5, 16, 23.5, 16, stroke=col, stroke_width=w)


def hint_bubble():
    """A cream speech bubble whose tail points up to the buttons on its right."""
    p = Pic(460, 60)
    p.path("M396 10L410 0L420 10Z", fill="#fff6e0", stroke=OUT, stroke_width=3, stroke_linejoin="round")
    p.rect(3, 9, 454, 48, 18, fill="#fff6e0", stroke=OUT, stroke_width=3)
    p.rect(396, 10, 24, 5, 0, fill="#fff6e0")
    return p


def shine():
    """A soft pink-gold glow with rays behind the boosters on sale."""
    p = Pic(420, 130)
    p.ellipse(210, 65, 206, 62, fill=p.rad([(0, "#fff2c0", 0.9), (0.6, "#ffb6d6", 0.4), (1, "#ffb6d6", 0)]))
    for i in range(14):
        a = math.radians(i * 360 / 14 + 8)
        x1, y1 = 210 + math.cos(a) * 70, 65 + math.sin(a) * 24
        x2, y2 = 210 + math.cos(a) * 204, 65 + math.sin(a) * 60
        p.line(x1, y1, x2, y2, stroke="#fff6d0", stroke_width=7, opacity=0.4)
    return p


def build(root):
    candy().save(root, "Game/PowerBoosterCandy")
    universal_food().save(root, "Game/PowerBoosterUniversalFood")
    fast_boots().save(root, "Game/PowerBoosterFastBoots")
    universal_plate().save(root, "Graphics/PowerUps/FeedPowerImage")
    button_back().save(root, "Game/PowerBoosterButton")
    badge("#e5483b").save(root, "Game/PowerBoosterCount")
    badge("#5cbf4a", plus).save(root, "Game/PowerBoosterPlus")
    hint_bubble().save(root, "Game/PowerBoosterHint")
    shine().save(root, "Game/PowerBoosterShine")
