"""Pictures of the settings popup and its map button: the gear, the volume steps, the sound and music
toggles, the language globe and the more-games icon."""

import math

from art_ui import round_button, slash
from svgart import OUT, Pic, dark, light


def gear(p, c):
    teeth, ro, ri = 8, c * 0.56, c * 0.42
    pts = []
    for i in range(teeth * 2):
        a0 = math.pi * i / teeth
        r = ro if i % 2 == 0 else ri
        for da in (-0.16, 0.16):
            a = a0 + da
            pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    p.poly(pts, fill="#ffffff", stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
    p.circle(c, c, c * 0.17, fill="#8a5a2b", stroke=OUT, stroke_width=3)


def minus(p, c):
    p.rect(c - c * 0.45, c - 6, c * 0.9, 12, 4, fill="#ffffff", stroke=OUT, stroke_width=3)


def plus(p, c):
    s = c * 0.45
    p.rect(c - s, c - 6, 2 * s, 12, 4, fill="#ffffff", stroke=OUT, stroke_width=3)
    p.rect(c - 6, c - s, 12, 2 * s, 4, fill="#ffffff", stroke=OUT, stroke_width=3)
    p.rect(c - s + 3, c - 3, 2 * s - 6, 6, 2, fill="#ffffff")


def speaker(p, c, waves):
    x = c - c * 0.42
    p.poly([(x, c - 9), (x + 14, c - 9), (x + 30, c - 22), (x + 30, c + 22), (x + 14, c + 9), (x, c + 9)],
           fill="#ffffff", stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
    if waves:
        for r in (12, 22):
            a = 0.9
            x0, y0 = x + 32 + r * math.cos(-a) * 0.6, c + r * math.sin(-a)
            x1, y1 = x + 32 + r * math.cos(a) * 0.6, c + r * math.sin(a)
            p.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x0, y0, x + 32 + r * 0.9, c, x1, y1), fill="none",
                   stroke="#ffffff", stroke_width=5, stroke_linecap="round")


def note(p, c):
    p.rect(c - 4, c - 20, 8, 32, 2, fill="#ffffff", stroke=OUT, stroke_width=2.5)
    p.rect(c + 12, c - 26, 8, 32, 2, fill="#ffffff", stroke=OUT, stroke_width=2.5)
    p.poly([(c - 4, c - 20), (c + 20, c - 26), (c + 20, c - 16), (c - 4, c - 10)], fill="#ffffff", stroke=OUT,
           stroke_width=2.5, stroke_linejoin="round")
    p.ellipse(c - 10, c + 13, 10, 8, fill="#ffffff", stroke=OUT, stroke_width=3)
    p.ellipse(c + 6, c + 7, 10, 8, fill="#ffffff", stroke=OUT, stroke_width=3)


def toggle(base, inner, off):
    def draw(p, c):
        inner(p, c)
        if off:
            slash(p, c, c * 0.55)
    return round_button(84, "#9a9a9a" if off else base, draw)


def globe():
    p = Pic(64, 64)
    c = 32
    p.circle(c, c, 27, fill=p.lin([(0, light("#3a9ae8", 0.3)), (1, dark("#3a9ae8", 0.15))]), stroke=OUT,
             stroke_width=3.5)
    p.ellipse(c, c, 12, 27, fill="none", stroke="#ffffff", stroke_width=3)
    p.line(c, 5, c, 59, stroke="#ffffff", stroke_width=3)
    for y, half in ((c, 27), (c - 14, 22), (c + 14, 22)):
        p.line(c - half, y, c + half, y, stroke="#ffffff", stroke_width=3)
    return p


def more_games():
    p = Pic(110, 110)
    for i, (x, y, col) in enumerate(((14, 14, "#e5483b"), (58, 14, "#5cc43b"), (14, 58, "#3a9ae8"),
                                     (58, 58, "#f5962a"))):
        p.rect(x, y, 40, 40, 10, fill=p.lin([(0, light(col, 0.3)), (1, dark(col, 0.1))]), stroke=OUT,
               stroke_width=3.5)
        p.circle(x + 20, y + 20, 8, fill="#ffffff", opacity=0.8)
    return p


def build(root):
    round_button(84, "#8a6a4a", gear).save(root, "Settings/Gear")
    round_button(56, "#e5483b", minus).save(root, "Settings/Less")
    round_button(56, "#5cc43b", plus).save(root, "Settings/More")
    toggle("#5cc43b", lambda p, c: speaker(p, c, True), False).save(root, "Settings/SoundOn")
    toggle("#5cc43b", lambda p, c: speaker(p, c, False), True).save(root, "Settings/SoundOff")
    toggle("#3a9ae8", note, False).save(root, "Settings/MusicOn")
    toggle("#3a9ae8", note, True).save(root, "Settings/MusicOff")
    globe().save(root, "Settings/Globe")
    more_games().save(root, "Settings/MoreGames")
