"""The interior items of a restaurant's hall (aquarium, TV, tables, plants) at each of their levels 0 to 3,
the level pips under them and the sparkle of a purchase. Level 0 is the plain item every hall starts with;
each level adds something the player can see from across the room."""

import math

from svgart import OUT, Pic, dark, light, star_points

LEVELS = range(4)


def aquarium(level):
    p = Pic(260, 200)
    w = 150 + level * 30
    x0 = (260 - w) / 2
    p.rect(x0 - 8, 150, w + 16, 40, 6, fill="#8a5a32", stroke=OUT, stroke_width=4)  # cabinet
    p.rect(x0, 40 + (3 - level) * 8, w, 112 - (3 - level) * 8, 8,
           fill=p.lin([(0, "#9ee0f4"), (1, "#3a8ab8")]), stroke=OUT, stroke_width=5)
    top = 40 + (3 - level) * 8
    p.rect(x0 - 4, top - 10, w + 8, 12, 4, fill="#5a6a7a", stroke=OUT, stroke_width=3)
    for i in range(2 + level * 2):  # weed
        x = x0 + 14 + i * (w - 28) / max(1, 1 + level * 2)
        p.path("M%.1f 150Q%.1f 125 %.1f %d" % (x, x - 10, x + 4, 112 - level * 6), fill="none", stroke="#3aa04a",
               stroke_width=5)
    fish = [("#ff9a3a", 0.3, 0.45), ("#ffd23a", 0.65, 0.6), ("#ff5a7a", 0.45, 0.75), ("#9a6aff", 0.78, 0.4)]
    for colour, fx, fy in fish[:level + 1]:
        cx = x0 + w * fx
        cy = top + (150 - top) * fy
        p.ellipse(cx, cy, 14, 9, fill=colour, stroke=OUT, stroke_width=2.5)
        p.poly([(cx + 12, cy), (cx + 24, cy - 8), (cx + 24, cy + 8)], fill=colour, stroke=OUT, stroke_width=2.5)
        p.circle(cx - 6, cy - 2, 2, fill=OUT)
    for i in range(level * 3):  # bubbles
        p.circle(x0 + w * 0.2 + i * 9, top + 20 + (i % 3) * 14, 3 + i % 2, fill="#ffffff", opacity=0.7)
    p.rect(x0 + 6, top + 6, 10, 150 - top - 20, 4, fill="#ffffff", opacity=0.3)
    return p


def tv(level):
    p = Pic(220, 160)
    w, h = 120 + level * 22, 80 + level * 14
    x0, y0 = (220 - w) / 2, 120 - h
    if level == 0:  # an old set on a stool
        p.rect(x0, y0, w, h, 10, fill="#8a6a4a", stroke=OUT, stroke_width=4)
        p.rect(x0 + 10, y0 + 10, w - 46, h - 20, 8, fill="#4a5a5a", stroke=OUT, stroke_width=3)
        p.circle(x0 + w - 18, y0 + 24, 6, fill="#d8c8a0", stroke=OUT, stroke_width=2)
        p.circle(x0 + w - 18, y0 + 46, 6, fill="#d8c8a0", stroke=OUT, stroke_width=2)
    else:
        p.rect(x0, y0, w, h, 6, fill="#2a2a34", stroke=OUT, stroke_width=4)
        scr = p.lin([(0, ["#6ac0ff", "#7ae0a0", "#ffb060"][level - 1]), (1, "#2a5a9a")])
        p.rect(x0 + 7, y0 + 7, w - 14, h - 14, 3, fill=scr)
        p.circle(x0 + w / 2, y0 + h / 2, 10 + level * 3, fill="#ffffff", opacity=0.55)  # a dish on the screen
        p.poly([(x0 + w / 2 - 6, y0 + h / 2 - 8), (x0 + w / 2 + 9, y0 + h / 2), (x0 + w / 2 - 6, y0 + h / 2 + 8)],
               fill="#e84a3a")
        if level >= 3:
            for i in range(5):
                p.circle(x0 + 16 + i * (w - 32) / 4, y0 - 8, 4, fill="#ffd23a", stroke=OUT, stroke_width=1.5)
    p.rect(100, 120, 20, 18, fill="#5a5a64", stroke=OUT, stroke_width=3)
    p.rect(70, 136, 80, 12, 5, fill="#6a6a74", stroke=OUT, stroke_width=3)
    return p


def tables(level):
    p = Pic(300, 190)
    cloth = ["#d8c8b0", "#f3ece0", "#e8585a", "#f3d27a"][level]
    top = ["#b8845a", "#a8744a", "#8a5a32", "#6a3a22"][level]
    for cx in (78, 222):
        for sx in (-54, 54):  # chairs
            p.rect(cx + sx - 14, 70, 28, 80, 6, fill=dark(top, 0.1), stroke=OUT, stroke_width=3)
        p.rect(cx - 8, 110, 16, 60, fill=dark(top, 0.2), stroke=OUT, stroke_width=3)
        p.ellipse(cx, 105, 62, 20, fill=top, stroke=OUT, stroke_width=4)
        if level >= 1:
            p.path("M%d 100Q%d 140 %d 100" % (cx - 58, cx, cx + 58), fill=cloth, stroke=OUT, stroke_width=3)
            p.ellipse(cx, 100, 56, 15, fill=light(cloth, 0.2), stroke=OUT, stroke_width=3)
        if level >= 2:  # a candle
            p.rect(cx - 4, 74, 8, 22, 2, fill="#fff6e0", stroke=OUT, stroke_width=2)
            p.ellipse(cx, 68, 5, 8, fill="#ffb83a")
        if level >= 3:  # a flower vase
            p.rect(cx + 20, 80, 12, 18, 4, fill="#6ab0e0", stroke=OUT, stroke_width=2)
            p.circle(cx + 26, 74, 7, fill="#ff6a9a", stroke=OUT, stroke_width=2)
    return p


def plants(level):
    p = Pic(170, 230)
    pot = ["#b87a4c", "#d8763a", "#3a7ab0", "#f3d27a"][level]
    p.path("M50 170L58 222H112L120 170Z", fill=pot, stroke=OUT, stroke_width=4, stroke_linejoin="round")
    p.rect(44, 160, 82, 14, 5, fill=light(pot, 0.2), stroke=OUT, stroke_width=3)
    height = 50 + level * 35
    leaves = 3 + level * 2
    for i in range(leaves):
        a = -90 + (i - (leaves - 1) / 2) * (140 / max(1, leaves - 1))
        l = height * (0.75 + 0.25 * ((i + 1) % 2))
        ex = 85 + l * math.cos(math.radians(a))
        ey = 160 + l * math.sin(math.radians(a))
        p.path("M85 160Q%.1f %.1f %.1f %.1fQ%.1f %.1f 85 160Z" % ((85 + ex) / 2 - 14, (160 + ey) / 2, ex, ey,
                                                               (85 + ex) / 2 + 14, (160 + ey) / 2),
               fill=["#6ab84a", "#4aa83a", "#3a9a3a", "#2a8a3a"][level], stroke="#1e5a1a", stroke_width=2.5)
    for i in range(max(0, level - 1) * 3):  # blossoms
        a = -90 + (i - 2.5) * 26
        p.circle(85 + height * 0.8 * math.cos(math.radians(a)), 160 + height * 0.8 * math.sin(math.radians(a)), 7,
                 fill="#ff7aa8", stroke=OUT, stroke_width=2)
    return p


def bullet(full):
    p = Pic(28, 28)
    p.circle(14, 14, 11, fill="#ffd23a" if full else "#5a4a3a", stroke=OUT, stroke_width=3, opacity=1 if full else 0.6)
    if full:
        p.circle(10, 10, 3.5, fill="#ffffff", opacity=0.6)
    return p


def sparkle():
    p = Pic(200, 200)
    for i in range(8):
        a = i * 45
        cx = 100 + 70 * math.cos(math.radians(a))
        cy = 100 + 70 * math.sin(math.radians(a))
        p.poly(star_points(cx, cy, 16, 6, n=4), fill="#fff6a0", stroke="#ffb83a", stroke_width=2)
    p.circle(100, 100, 40, fill="#ffffff", opacity=0.25)
    return p


def build(root):
    for level in LEVELS:
        for name, fn in (("Aquarium", aquarium), ("TV", tv), ("Tables", tables), ("Plants", plants)):
            fn(level).save(root, "Interior/%s%d" % (name, level))
    bullet(False).save(root, "Interior/Bullet")
    bullet(True).save(root, "Interior/BulletFull")
    sparkle().save(root, "Interior/Sparkle")
    tap = Pic(16, 16)  # the invisible tap area over an item
    tap.rect(0, 0, 16, 16, fill="#ffffff", opacity=0)
    tap.save(root, "Interior/TapArea")
