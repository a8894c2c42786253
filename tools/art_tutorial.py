"""Pictures of the level tutorial's overlay: the pointing hand, the ring around the object to tap and the
hint bubble."""

from svgart import OUT, Pic, dark, light

GLOVE = "#fffdf6"
GOLD = "#ffc629"


def hand():
    """A gloved hand pointing down, its fingertip at (21, 94) (74x96); the game bobs it over the target."""
    p = Pic(74, 96)
    shade = dark(GLOVE, 0.12)
    # The cuff, then the palm with the folded fingers, then the index finger over them.
    p.rect(18, 2, 46, 14, 6, fill=OUT)
    p.rect(21, 5, 40, 9, 4, fill="#e8483b")
    p.rect(12, 12, 56, 44, 17, fill=OUT)
    p.rect(15, 15, 50, 38, 14, fill=p.vgrad(GLOVE, shade))
    for x in (33, 44, 55):
        p.ellipse(x, 55, 7.5, 9, fill=OUT)
        p.ellipse(x, 54.5, 5, 6.5, fill=p.vgrad(GLOVE, shade))
    p.ellipse(66, 34, 7, 13, fill=OUT)
    p.ellipse(65.5, 34, 4.5, 10.5, fill=p.vgrad(GLOVE, shade))
    p.rect(11, 34, 20, 62, 10, fill=OUT)
    p.rect(14, 37, 14, 56, 7, fill=p.lin([(0, GLOVE), (1, shade)], 0, 0, 1, 0))
    p.line(16, 66, 26, 66, stroke=shade, stroke_width=1.6)
    p.line(16, 79, 26, 79, stroke=shade, stroke_width=1.6)
    p.rect(18, 20, 26, 8, 4, fill="#ffffff", opacity=0.6)
    return p


def ring():
    """A golden ring with a soft glow around it (120x120); stretched to the target's shape."""
    p = Pic(120, 120)
    p.circle(60, 60, 57, fill=p.rad([(0.72, "#fff3b0", 0), (0.86, "#ffe27a", 0.55), (1, "#ffd54a", 0)]))
    p.circle(60, 60, 49, fill="none", stroke=OUT, stroke_width=10)
    p.circle(60, 60, 49, fill="none", stroke=GOLD, stroke_width=6)
    p.circle(60, 60, 49, fill="none", stroke=light(GOLD, 0.55), stroke_width=2, stroke_dasharray="14 10")
    return p


def bubble():
    """The hint bubble: a cream card with a brown rim and a gloss along its top (460x112)."""
    p = Pic(460, 112)
    cream = "#fff6df"
    p.rect(2, 2, 456, 108, 24, fill=OUT)
    p.rect(6, 6, 448, 100, 20, fill=p.vgrad("#fffdf5", dark(cream, 0.05)))
    p.rect(12, 10, 436, 14, 7, fill="#ffffff", opacity=0.7)
    p.rect(6, 6, 448, 100, 20, fill="none", stroke=GOLD, stroke_width=2.5)
    return p


def build(root):
    hand().save(root, "Tutorial/Hand")
    ring().save(root, "Tutorial/Ring")
    bubble().save(root, "Tutorial/Bubble")
