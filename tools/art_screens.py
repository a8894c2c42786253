"""Loading screen, logo emblem, end-of-level banners and effects, and the level top bar."""

import math
import random

from art_ui import coin_shape, flame
from svgart import OUT, Pic, dark, light, star_points


def pan(p, cx, cy, rx, ry, handle_len, inner=True):
    p.path("M%.1f %.1fL%.1f %.1f" % (cx + rx * 0.9, cy - 4, cx + rx + handle_len, cy - ry * 0.5), fill="none",
           stroke=OUT, stroke_width=ry * 0.42, stroke_linecap="round")
    p.path("M%.1f %.1fL%.1f %.1f" % (cx + rx * 0.9, cy - 4, cx + rx + handle_len, cy - ry * 0.5), fill="none",
           stroke="#3a3a44", stroke_width=ry * 0.3, stroke_linecap="round")
    p.ellipse(cx, cy + ry * 0.18, rx, ry, fill="#2a2a32", stroke=OUT, stroke_width=5)
    p.ellipse(cx, cy, rx, ry, fill=p.lin([(0, "#7a7a88"), (1, "#3a3a46")]), stroke=OUT, stroke_width=5)
    if inner:
        p.ellipse(cx, cy + 3, rx * 0.86, ry * 0.78, fill=p.lin([(0, "#2e2e38"), (1, "#4a4a58")]))
        p.ellipse(cx - rx * 0.35, cy - ry * 0.3, rx * 0.25, ry * 0.12, fill="#ffffff", opacity=0.18)


def chef_hat(p, cx, base, s):
    p.rect(cx - s * 0.75, base - s * 0.5, s * 1.5, s * 0.55, s * 0.12, fill="#f3f0ea", stroke=OUT,
           stroke_width=4)
    for dx, dy, r in ((-0.62, -0.95, 0.48), (0.62, -0.95, 0.48), (0, -1.25, 0.6)):
        p.circle(cx + dx * s, base + dy * s, r * s, fill="#ffffff", stroke=OUT, stroke_width=4)
    p.rect(cx - s * 0.71, base - s * 0.85, s * 1.42, s * 0.5, fill="#ffffff")
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (cx - s * 0.3, base - s * 0.55, cx - s * 0.25, base - s * 0.9,
                                               cx - s * 0.1, base - s * 1.05), fill="none", stroke="#d8d4cc",
           stroke_width=4, stroke_linecap="round")
    p.line(cx - s * 0.7, base - s * 0.3, cx + s * 0.7, base - s * 0.3, stroke="#d8d4cc", stroke_width=3)


def steam(p, x, y, h, opacity=0.55):
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1f"
           % (x, y, x - 14, y - h * 0.2, x, y - h * 0.4, x + 14, y - h * 0.6, x, y - h * 0.8, x - 10,
              y - h * 0.9, x - 2, y - h), fill="none", stroke="#ffffff", stroke_width=9, stroke_linecap="round",
           opacity=opacity)


def loading_background():
    rnd = random.Random(3)
    p = Pic(1280, 720)
    p.rect(0, 0, 1280, 720, fill=p.lin([(0, "#ffe2b8"), (1, "#f5c48a")]))
    # tiled back wall: one path of square tiles, cheap to rasterise at any size
    tiles = []
    for y in range(0, 470, 48):
        for x in range(-24 * ((y // 48) % 2), 1280, 48):
            tiles.append("M%d %dh44v44h-44Z" % (x + 2, y + 2))
    p.path("".join(tiles), fill="#fff0d8", opacity=0.55)
    # a warm glow behind the logo area
    p.ellipse(640, 280, 520, 260, fill=p.rad([(0, "#fff6e0", 0.9), (1, "#fff6e0", 0)]))
    # shelf with hanging pans and utensils
    p.rect(0, 70, 1280, 18, 4, fill="#a8703a", stroke=OUT, stroke_width=3)
    for x, r in ((120, 44), (260, 34), (1020, 38), (1160, 46)):
        p.line(x, 88, x, 112, stroke=OUT, stroke_width=3)
        p.circle(x, 112, 5, fill="none", stroke=OUT, stroke_width=3)
        p.rect(x - 6, 116, 12, 50, 5, fill="#3a3a44", stroke=OUT, stroke_width=3)
        p.circle(x, 166 + r, r, fill=p.lin([(0, "#8a8a98"), (1, "#4a4a56")]), stroke=OUT, stroke_width=4)
        p.circle(x, 166 + r, r * 0.78, fill="#3e3e4a")
        p.ellipse(x - r * 0.35, 166 + r * 0.6, r * 0.3, r * 0.14, fill="#ffffff", opacity=0.25)
    for x, kind in ((360, 0), (900, 1)):
        p.line(x, 88, x, 110, stroke=OUT, stroke_width=3)
        if kind == 0:  # ladle
            p.rect(x - 5, 110, 10, 90, 4, fill="#b8c0c8", stroke=OUT, stroke_width=3)
            p.path("M%d 196A26 22 0 0 0 %d 196Z" % (x - 26, x + 26), fill="#b8c0c8", stroke=OUT, stroke_width=3)
        else:  # spatula
            p.rect(x - 5, 110, 10, 70, 4, fill="#8a5a2a", stroke=OUT, stroke_width=3)
            p.rect(x - 20, 178, 40, 44, 6, fill="#b8c0c8", stroke=OUT, stroke_width=3)
            for dx in (-8, 0, 8):
                p.line(x + dx, 186, x + dx, 212, stroke="#8a929a", stroke_width=3)
    # stove top along the bottom
    p.rect(0, 470, 1280, 250, fill=p.lin([(0, "#8a8e98"), (1, "#5a5e68")]))
    p.rect(0, 470, 1280, 26, fill="#c8ccd4", stroke=OUT, stroke_width=3)
    for x in range(40, 1280, 200):
        p.rect(x, 530, 160, 150, 12, fill="none", stroke="#4a4e58", stroke_width=4)
        p.circle(x + 80, 690, 10, fill="#2a2a32", stroke="#c8ccd4", stroke_width=3)
    # pots and pans on the stove with steam
    items = ((200, 0), (520, 1), (820, 0), (1100, 1))
    for x, kind in items:
        if kind == 0:
            p.rect(x - 90, 380, 180, 100, 14, fill=p.lin([(0, "#e5584b"), (1, "#a8322a")]), stroke=OUT,
                   stroke_width=5)
            p.ellipse(x, 382, 96, 18, fill="#c8423a", stroke=OUT, stroke_width=5)
            p.ellipse(x, 382, 80, 12, fill="#f5d07a")
            for s in (-1, 1):
                p.rect(x + s * 100 - 12, 400, 24, 14, 6, fill="#3a3a44", stroke=OUT, stroke_width=3)
            p.rect(x - 70, 396, 30, 70, 10, fill="#ffffff", opacity=0.18)
            for dx in (-40, 0, 40):
                steam(p, x + dx, 360, 140 + rnd.uniform(-20, 20))
        else:
            pan(p, x, 455, 110, 30, 90)
            for dx, col in ((-40, "#f5b62a"), (10, "#e5483b"), (50, "#6ab83a")):
                p.ellipse(x + dx, 452, 22, 10, fill=col, stroke=OUT, stroke_width=2.5)
            for dx in (-30, 30):
                steam(p, x + dx, 430, 110 + rnd.uniform(-20, 20))
    for x in (200, 820):
        for i in range(5):
            flame(p, x - 60 + i * 30, 500, 16, 26)
    # soft vignette
    p.rect(0, 0, 1280, 720, fill=p.rad([(0.55, "#000000", 0), (1, "#4a2008", 0.35)], r=0.75))
    return p


def logo():
    p = Pic(720, 260)
    # flames licking out under the pan
    for x, h in ((150, 46), (220, 64), (290, 76), (360, 80), (430, 76), (500, 64), (570, 46)):
        flame(p, x, 256, 46, h)
    pan(p, 340, 116, 290, 74, 80, inner=False)
    p.ellipse(340, 118, 256, 60, fill=p.lin([(0, "#f5a63a"), (0.5, "#e5743a"), (1, "#c8502a")]), stroke=OUT,
              stroke_width=4)
    p.ellipse(340, 118, 236, 49, fill="none", stroke="#ffd27a", stroke_width=3, stroke_dasharray="14 10")
    p.ellipse(260, 86, 110, 13, fill="#ffffff", opacity=0.28)
    # sparkles around the pan
    for x, y, r in ((640, 40, 12), (690, 200, 10), (24, 210, 10), (40, 120, 8)):
        p.poly(star_points(x, y, r, r * 0.35, 4), fill="#ffe04a", stroke=OUT, stroke_width=2.5,
               stroke_linejoin="round")
    p.group(transform="rotate(-16 92 96)")
    chef_hat(p, 92, 96, 50)
    p.end()
    return p


def ribbon_banner(body, tail, edge, stars, deco):
    p = Pic(700, 220)
    top, bot = 96, 196
    for s in (-1, 1):
        x0 = 350 + s * 350
        xi = 350 + s * 250
        p.poly([(x0, top + 20), (xi, top + 20), (xi, bot + 16), (x0, bot + 16), (x0 - s * 36, (top + bot) / 2 + 18)],
               fill=tail, stroke=OUT, stroke_width=4, stroke_linejoin="round")
        p.poly([(350 + s * 270, bot), (xi, bot + 16), (xi, bot)], fill=dark(tail, 0.4))
    d = "M80 %dQ350 %d 620 %dL620 %dQ350 %d 80 %dZ" % (top, top - 24, top, bot, bot - 24, bot)
    p.path(d, fill=p.lin([(0, light(body, 0.25)), (0.55, body), (1, dark(body, 0.2))]), stroke=OUT,
           stroke_width=4.5, stroke_linejoin="round")
    p.path("M96 %dQ350 %d 604 %d" % (top + 14, top - 9, top + 14), fill="none", stroke="#ffffff", stroke_width=6,
           opacity=0.35, stroke_linecap="round")
    p.path("M100 %dQ350 %d 600 %d" % (bot - 12, bot - 35, bot - 12), fill="none", stroke=edge, stroke_width=3,
           stroke_dasharray="14 10", stroke_linecap="round")
    deco(p)
    for x, y, r, rot in stars:
        p.poly(star_points(x, y, r, r * 0.46, rot=-90 + rot),
               fill=p.lin([(0, "#fff07a"), (0.5, "#ffc21a"), (1, "#f08a00")]) if body != "#8a94a4" else "#c8ccd4",
               stroke="#a85a00" if body != "#8a94a4" else "#5c5c62", stroke_width=4, stroke_linejoin="round")
    return p


def win_deco(p):
    rnd = random.Random(11)
    for _ in range(26):
        x, y = rnd.uniform(20, 680), rnd.uniform(6, 90)
        col = rnd.choice(("#ff5a7a", "#3ac0f0", "#ffd23a", "#6ad04a", "#b07aff"))
        p.rect(x, y, 10, 5, 2, fill=col, transform="rotate(%d %.1f %.1f)" % (rnd.uniform(0, 180), x, y))


def lose_deco(p):
    # a plate broken in three pieces lying on the ribbon's top edge
    cx, cy = 350, 50
    pieces = ((-90, 40, -14, 0), (40, 160, 10, 4), (160, 270, 0, 12))
    for a0, a1, dx, dy in pieces:
        pts = [(cx + dx, cy + dy)]
        for i in range(13):
            a = math.radians(a0 + (a1 - a0) * i / 12)
            pts.append((cx + dx + 46 * math.cos(a), cy + dy + 34 * math.sin(a)))
        p.poly(pts, fill="#f3f0ea", stroke=OUT, stroke_width=3.5, stroke_linejoin="round")
        inner = [(cx + dx, cy + dy)]
        for i in range(13):
            a = math.radians(a0 + (a1 - a0) * i / 12)
            inner.append((cx + dx + 30 * math.cos(a), cy + dy + 22 * math.sin(a)))
        p.poly(inner, fill="#dcd8d0")
    for x, y in ((260, 70), (450, 66), (420, 82)):
        p.poly([(x, y), (x + 10, y - 4), (x + 6, y + 6)], fill="#f3f0ea", stroke=OUT, stroke_width=2)
    # drooping drops
    for x in (220, 480):
        p.path("M%d 150Q%d 168 %d 172Q%d 168 %d 150Z" % (x, x - 8, x, x + 8, x), fill="#9ac8f0", opacity=0.6)


def firework():
    p = Pic(200, 200)
    cols = ("#ffd23a", "#ff5a7a", "#3ac0f0", "#6ad04a", "#ff9a3a", "#b07aff")
    for i in range(16):
        a = math.radians(i * 22.5)
        col = cols[i % len(cols)]
        r0, r1 = 26, 82 if i % 2 == 0 else 66
        p.line(100 + r0 * math.cos(a), 100 + r0 * math.sin(a), 100 + r1 * math.cos(a), 100 + r1 * math.sin(a),
               stroke=col, stroke_width=7 if i % 2 == 0 else 5)
        p.circle(100 + (r1 + 12) * math.cos(a), 100 + (r1 + 12) * math.sin(a), 5 if i % 2 == 0 else 3.5, fill=col)
    for i in range(8):
        a = math.radians(i * 45 + 11)
        p.poly(star_points(100 + 46 * math.cos(a), 100 + 46 * math.sin(a), 7, 3), fill="#ffffff")
    p.circle(100, 100, 16, fill=p.rad([(0, "#ffffff"), (1, "#ffe04a", 0)]))
    return p


def coins_pile():
    p = Pic(96, 72)
    p.ellipse(48, 64, 44, 7, fill="#000000", opacity=0.18)
    for x, y in ((22, 58), (48, 60), (74, 58), (34, 48), (62, 48), (48, 38), (30, 38), (66, 38), (48, 28)):
        coin_shape(p, x, y, 16, 0.42)
    coin_shape(p, 56, 18, 14)
    return p


def top_bar():
    p = Pic(1280, 96)
    p.rect(0, 0, 1280, 84, fill=p.lin([(0, "#c88a4a"), (0.6, "#a8703a"), (1, "#8a5a2a")]))
    for y in (28, 56):
        p.line(0, y, 1280, y, stroke="#7a4a22", stroke_width=3, stroke_linecap="butt")
    for i, y in enumerate((0, 28, 56)):
        for x in range(90 + i * 140, 1280, 420):
            p.line(x, y + 2, x, y + 26, stroke="#7a4a22", stroke_width=3, stroke_linecap="butt")
            p.circle(x - 10, y + 14, 2.5, fill="#5a3a1a")
            p.circle(x + 10, y + 14, 2.5, fill="#5a3a1a")
    for y in (10, 38, 66):
        p.path("M0 %dQ320 %d 640 %dQ960 %d 1280 %d" % (y, y + 6, y, y - 6, y), fill="none", stroke="#d8a060",
               stroke_width=2, opacity=0.5)
    p.rect(0, 0, 1280, 6, fill="#ffffff", opacity=0.2)
    p.rect(0, 80, 1280, 10, fill="#5a3a1a", stroke=OUT, stroke_width=2)
    p.rect(0, 90, 1280, 6, fill="#000000", opacity=0.25)
    return p


def star_marker():
    p = Pic(40, 40)
    p.circle(20, 20, 18, fill="#6a3a1a", stroke=OUT, stroke_width=2.5)
    p.poly(star_points(20, 21, 14, 6.2), fill=p.lin([(0, "#fff07a"), (1, "#f0a000")]), stroke="#a85a00",
           stroke_width=2, stroke_linejoin="round")
    return p


def build(root):
    loading_background().save(root, "Loading/Background")
    logo().save(root, "Loading/Logo")
    ribbon_banner("#e5483b", "#a8281f", "#ffd27a",
                  ((350, 48, 40, 0), (262, 62, 28, -12), (438, 62, 28, 12)), win_deco).save(root, "Game/PreWinBanner")
    ribbon_banner("#8a94a4", "#5a6270", "#c8ccd4", (), lose_deco).save(root, "Game/PreLoseBanner")
    firework().save(root, "Game/Firework")
    coins_pile().save(root, "Game/CoinsPile")
    top_bar().save(root, "TopBar/Bar")
    star_marker().save(root, "TopBar/StarMarker")
