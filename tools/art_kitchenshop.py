"""Pictures of the kitchen upgrade screen: the spotlight card behind the chosen item, the level pips of the
item list (lit and unlit wrenches) and the fully-upgraded seal."""

from svgart import OUT, Pic, dark, light, star_points

CREAM = "#fff4d8"
GOLD = "#ffc21a"
WARM = "#e87a2a"


def item_spot():
    """A rounded card with a warm glow, drawn behind the item's picture in the detail panel."""
    p = Pic(200, 180)
    p.rect(4, 4, 192, 172, 26, fill=p.vgrad(light(WARM, 0.55), light(WARM, 0.25)), stroke=OUT, stroke_width=5)
    p.ellipse(100, 96, 84, 70, fill=p.rad([(0, "#fff9e0", 0.95), (0.6, light(GOLD, 0.5), 0.55),
                                           (1, light(WARM, 0.4), 0)]))
    p.ellipse(100, 150, 70, 12, fill=dark(WARM, 0.35), opacity=0.35)
    p.path("M22 30Q26 14 44 12", fill="none", stroke="#ffffff", stroke_width=5, opacity=0.6,
           stroke_linecap="round")
    return p


def wrench(lit):
    """A small wrench pip: one per kitchen level reached."""
    col = GOLD if lit else "#b9a88c"
    p = Pic(48, 48)
    p.circle(24, 24, 21, fill=p.vgrad(light(col, 0.3), dark(col, 0.1)), stroke=OUT, stroke_width=3)
    p.group(transform="rotate(-45 24 24)")
    p.rect(21, 14, 6, 22, 2, fill=CREAM if lit else "#e6dccb", stroke=OUT, stroke_width=2)
    p.path("M16 14A8 8 0 1 1 32 14L28 14L28 9L20 9L20 14Z", fill=CREAM if lit else "#e6dccb", stroke=OUT,
           stroke_width=2, stroke_linejoin="round")
    p.end()
    if lit:
        p.path("M12 16Q14 9 21 7", fill="none", stroke="#ffffff", stroke_width=2.5, opacity=0.7,
               stroke_linecap="round")
    return p


def full_seal():
    """A rosette with a star, shown once an item has no level left to buy."""
    p = Pic(120, 120)
    p.poly(star_points(60, 60, 56, 46, 16, -90), fill=dark(GOLD, 0.1), stroke=OUT, stroke_width=4,
           stroke_linejoin="round")
    p.circle(60, 60, 38, fill=p.rad([(0, light(GOLD, 0.5)), (1, GOLD)]), stroke=OUT, stroke_width=3)
    p.poly(star_points(60, 62, 24, 10), fill="#ffffff", stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    return p


def build(root):
    item_spot().save(root, "Upgrades/ItemSpot")
    wrench(True).save(root, "Upgrades/LevelPip")
    wrench(False).save(root, "Upgrades/LevelPipEmpty")
    full_seal().save(root, "Upgrades/FullSeal")
