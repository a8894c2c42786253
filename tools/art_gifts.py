"""Pictures of the map's rewards: the gift bag, the icons of the daily-reward and social buttons,
and the tiles of the daily-reward calendar. The waiting badge is the map's (art_achievements.py)."""

from svgart import OUT, Pic, dark, light, star_points


def gift_bag():
    """A plump cloth sack tied with a red ribbon and a bow, a gold star on its front (140x140)."""
    p = Pic(140, 140)
    cloth = "#c77a3a"
    p.ellipse(70, 128, 46, 8, fill="#3a2010", opacity=0.25)
    p.path("M34 58C14 78 16 122 40 128L100 128C124 122 126 78 106 58Z", fill=p.lin([(0, light(cloth, 0.35)),
           (0.6, cloth), (1, dark(cloth, 0.2))], 0, 0, 1, 1), stroke=OUT, stroke_width=5, stroke_linejoin="round")
    p.path("M44 60C38 40 52 26 58 36L70 50L82 36C88 26 102 40 96 60Z", fill=light(cloth, 0.2), stroke=OUT,
           stroke_width=5, stroke_linejoin="round")
    p.path("M40 78C32 92 34 110 44 118", fill="none", stroke="#ffffff", stroke_width=5, opacity=0.35,
           stroke_linecap="round")
    p.rect(36, 52, 68, 14, 7, fill="#e5483b", stroke=OUT, stroke_width=4)
    for side in (-1, 1):
        p.path("M70 56C%d 30 %d 36 %d 56Z" % (70 + side * 18, 70 + side * 34, 70 + side * 10), fill="#f0584a",
               stroke=OUT, stroke_width=4, stroke_linejoin="round")
        p.path("M70 60L%d 84L%d 80Z" % (70 + side * 14, 70 + side * 22), fill="#d93a2f", stroke=OUT,
               stroke_width=3.5, stroke_linejoin="round")
    p.circle(70, 58, 8, fill="#ffd54a", stroke=OUT, stroke_width=3.5)
    p.poly(star_points(70, 98, 17, 8), fill=p.vgrad("#fff3a0", "#f5b921"), stroke=OUT, stroke_width=3.5,
           stroke_linejoin="round")
    return p


def calendar():
    """A desk calendar with a red binding, two rings and a gold star for the day (64x64)."""
    p = Pic(64, 64)
    p.rect(8, 12, 48, 46, 8, fill="#fffaf0", stroke=OUT, stroke_width=4)
    p.rect(8, 12, 48, 15, 6, fill=p.vgrad("#f0584a", "#c8352a"), stroke=OUT, stroke_width=4)
    for x in (22, 42):
        p.rect(x - 3, 6, 6, 13, 3, fill="#ffd27a", stroke=OUT, stroke_width=2.5)
    p.poly(star_points(32, 43, 12, 5.5), fill=p.vgrad("#fff3a0", "#f5b921"), stroke=OUT, stroke_width=3,
           stroke_linejoin="round")
    return p


def social():
    """A blue speech bubble holding a white heart (64x64)."""
    p = Pic(64, 64)
    p.path("M12 8H52C58 8 60 12 60 18V38C60 44 58 48 52 48H30L16 58L19 48H12C6 48 4 44 4 38V18C4 12 6 8 12 8Z",
           fill=p.vgrad(light("#3a9ae8", 0.25), dark("#3a9ae8", 0.15)), stroke=OUT, stroke_width=4,
           stroke_linejoin="round")
    p.path("M32 40C20 32 16 26 20 20C23 16 29 16 32 21C35 16 41 16 44 20C48 26 44 32 32 40Z", fill="#ffffff",
           stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    return p


def tick():
    """A green round badge with a white tick (64x64): a day already taken."""
    p = Pic(64, 64)
    p.circle(32, 33, 26, fill=dark("#5cc43b", 0.4), stroke=OUT, stroke_width=4)
    p.circle(32, 31, 25, fill=p.vgrad(light("#5cc43b", 0.3), "#4aa82e"), stroke=OUT, stroke_width=4)
    for w, col in ((12, OUT), (7, "#ffffff")):
        p.path("M19 32L28 41L45 22", fill="none", stroke=col, stroke_width=w, stroke_linecap="round",
               stroke_linejoin="round")
    return p


def day_tile():
    """The card of one day of the calendar: a wooden edge, a cream face and a brown band for its name
    (200x200)."""
    p = Pic(200, 200)
    p.rect(6, 10, 190, 186, 22, fill="#3a2010", opacity=0.2)
    p.rect(4, 4, 190, 186, 22, fill=p.vgrad("#e89a4c", "#b5602a"), stroke=OUT, stroke_width=4)
    p.rect(14, 14, 170, 166, 15, fill=p.vgrad("#fff8e6", "#f6dfb0"), stroke="#9c5424", stroke_width=2.5)
    p.rect(14, 14, 170, 40, 15, fill=p.vgrad("#c4733a", "#9c5424"))
    p.rect(14, 40, 170, 14, 0, fill="#9c5424")
    return p


def today():
    """A glowing golden frame laid over today's card (216x216)."""
    p = Pic(216, 216)
    p.rect(4, 4, 208, 208, 28, fill="none", stroke="#ffe27a", stroke_width=8, opacity=0.55)
    p.rect(9, 9, 198, 198, 24, fill="none", stroke=p.vgrad("#fff3a0", "#f5b921"), stroke_width=7)
    p.rect(9, 9, 198, 198, 24, fill="none", stroke=OUT, stroke_width=2)
    return p


def row():
    """A light strip behind one offer of the free-coins popup (760x90)."""
    p = Pic(760, 90)
    p.rect(3, 5, 754, 82, 20, fill="#3a2010", opacity=0.15)
    p.rect(3, 3, 754, 80, 20, fill=p.vgrad("#fffaf0", "#f6e2b8"), stroke="#c98a4a", stroke_width=3)
    return p


def build(root):
    gift_bag().save(root, "Gifts/Bag")
    calendar().save(root, "Gifts/Calendar")
    social().save(root, "Gifts/Social")
    tick().save(root, "Gifts/Tick")
    day_tile().save(root, "Gifts/DayTile")
    today().save(root, "Gifts/Today")
    row().save(root, "Gifts/Row")
