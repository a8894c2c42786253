"""Pictures of the chef's dress-up screen: the hanger icon of its map button and the padlock of an outfit
that can only be bought yet."""

from svgart import OUT, Pic, dark, light


def hanger():
    """A wooden coat hanger holding a white chef's jacket with a red scarf (64x64)."""
    p = Pic(64, 64)
    p.path("M32 6C26 6 25 14 31 15L32 19", fill="none", stroke=OUT, stroke_width=4, stroke_linecap="round")
    p.path("M32 19L6 34H58Z", fill="none", stroke="#b07a3a", stroke_width=5, stroke_linejoin="round")
    p.path("M14 30L24 24H40L50 30L46 58H18Z", fill=p.vgrad("#ffffff", "#dcd8d0"), stroke=OUT, stroke_width=4,
           stroke_linejoin="round")
    p.path("M24 24L32 36L40 24", fill="#e5322a", stroke=OUT, stroke_width=3, stroke_linejoin="round")
    for y in (42, 50):
        p.circle(32, y, 2.6, fill="#3a3a44")
    p.path("M6 34H58", fill="none", stroke=dark("#b07a3a", 0.2), stroke_width=5, stroke_linecap="round")
    return p


def lock():
    """A gold padlock with a dark keyhole (90x90)."""
    p = Pic(90, 90)
    p.path("M27 42V30C27 14 63 14 63 30V42", fill="none", stroke=OUT, stroke_width=13, stroke_linecap="round")
    p.path("M27 42V30C27 14 63 14 63 30V42", fill="none", stroke="#c8ccd4", stroke_width=7, stroke_linecap="round")
    gold = "#f5b921"
    p.rect(14, 40, 62, 44, 10, fill=p.vgrad(light(gold, 0.35), dark(gold, 0.15)), stroke=OUT, stroke_width=5)
    p.circle(45, 58, 7, fill=OUT)
    p.rect(42, 60, 6, 14, 3, fill=OUT)
    return p


def build(root):
    hanger().save(root, "DressUp/Hanger")
    lock().save(root, "DressUp/Lock")
