"""Pictures of opening a restaurant: the video badge of the advert way and the golden rays behind a newly
opened restaurant."""

import math

from svgart import OUT, Pic, dark, light


def video_badge():
    """A little screen with a play mark, the advert way's icon (64x64)."""
    p = Pic(64, 64)
    body = "#3b8fd9"
    p.rect(4, 10, 56, 42, 9, fill=OUT)
    p.rect(7, 13, 50, 36, 7, fill=p.vgrad(light(body, 0.25), dark(body, 0.15)))
    p.rect(11, 16, 42, 12, 5, fill="#ffffff", opacity=0.25)
    p.poly([(26, 21), (26, 41), (43, 31)], fill="#ffffff", stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    p.rect(22, 52, 20, 6, 3, fill=OUT)
    return p


def rays(n=16):
    """Soft golden rays from the centre, fading outward (360x360); drawn behind the new restaurant."""
    p = Pic(360, 360)
    c, ro = 180, 178
    fade = p.rad([(0, "#fff3b0", 0.95), (0.55, "#ffd54a", 0.55), (1, "#ffb020", 0)])
    for i in range(n):
        a0 = math.radians(i * 360 / n - 360 / n / 4)
        a1 = math.radians(i * 360 / n + 360 / n / 4)
        p.poly([(c, c), (c + ro * math.cos(a0), c + ro * math.sin(a0)), (c + ro * math.cos(a1), c + ro * math.sin(a1))],
               fill=fade)
    p.circle(c, c, 70, fill=p.rad([(0, "#fffbe0", 0.9), (1, "#ffe27a", 0)]))
    return p


def build(root):
    video_badge().save(root, "Unlock/Video")
    rays().save(root, "Unlock/Rays")
