"""The level list: the round level button, the glow around the next level, the restaurant tab and the lock."""

from art_map import lock
from svgart import OUT, Pic, dark, light


def level_button():
    p = Pic(92, 92)
    p.ellipse(46, 86, 36, 5, fill="#000000", opacity=0.2)
    p.rect(6, 6, 80, 78, 22, fill=p.lin([(0, "#ffb04a"), (0.55, "#f08a1e"), (1, "#c0600a")]), stroke=OUT,
           stroke_width=4)
    p.rect(12, 11, 68, 22, 11, fill="#ffffff", opacity=0.35)
    # The star tray along the bottom keeps the stars readable on the orange face.
    p.rect(10, 60, 72, 20, 10, fill=dark("#c0600a", 0.25), opacity=0.55)
    return p


def shine():
    p = Pic(124, 124)
    p.circle(62, 62, 60, fill=p.rad([(0, "#fff6b0", 0.0), (0.62, "#fff6b0", 0.0), (0.78, "#ffe060", 0.9),
                                     (1, "#ffe060", 0.0)]))
    p.rect(14, 14, 96, 96, 28, fill="none", stroke="#fff2a0", stroke_width=5)
    return p


def tab():
    p = Pic(100, 70)
    base = "#6aa8e0"
    p.rect(4, 4, 92, 62, 16, fill=p.lin([(0, light(base, 0.2)), (1, dark(base, 0.2))]), stroke=OUT,
           stroke_width=4)
    p.rect(10, 9, 80, 16, 8, fill="#ffffff", opacity=0.35)
    return p


def build(root):
    level_button().save(root, "Levels/Button")
    shine().save(root, "Levels/Shine")
    tab().save(root, "Levels/Tab")
    lock().save(root, "Levels/Lock")
