"""UI pictures: panels, buttons, icons, bars and level goal icons."""

import math

from svgart import OUT, Pic, arc_pts, d_from, dark, light, star_points


def panel(w, h):
    p = Pic(w, h)
    # soft drop shadow, warm wooden frame, cream card, faint inner rule
    p.rect(8, 14, w - 12, h - 16, 34, fill="#3a2010", opacity=0.25)
    p.rect(4, 4, w - 12, h - 16, 34, fill=p.lin([(0, "#e89a4c"), (1, "#b5602a")]), stroke=OUT,
           stroke_width=5)
    p.rect(22, 22, w - 48, h - 52, 22, fill=p.lin([(0, "#fff8e6"), (0.7, "#fdeecb"), (1, "#f6dfb0")]),
           stroke="#9c5424", stroke_width=3)
    p.rect(34, 34, w - 72, h - 76, 14, fill="none", stroke="#e7c38c", stroke_width=2.5,
           stroke_dasharray="10 8")
    p.rect(30, 28, w - 64, 26, 13, fill="#ffffff", opacity=0.45)
    # rivets on the frame corners
    for x, y in ((18, 18), (w - 26, 18), (18, h - 30), (w - 26, h - 30)):
        p.circle(x, y, 5, fill="#ffd27a", stroke=OUT, stroke_width=2)
    return p


def ribbon(w, h):
    p = Pic(w, h)
    tail = 70
    mid_t, mid_b = 14, h - 26
    # folded tails behind the band
    for side in (0, 1):
        if side == 0:
            pts = [(0, 34), (tail + 30, 34), (tail + 30, h - 6), (0, h - 6), (26, (34 + h - 6) / 2)]
        else:
            pts = [(w, 34), (w - tail - 30, 34), (w - tail - 30, h - 6), (w, h - 6),
                   (w - 26, (34 + h - 6) / 2)]
        p.poly(pts, fill="#a8281f", stroke=OUT, stroke_width=4, stroke_linejoin="round")
    p.poly([(tail, mid_b), (tail + 30, h - 6), (tail + 30, mid_b)], fill="#6e1712")
    p.poly([(w - tail, mid_b), (w - tail - 30, h - 6), (w - tail - 30, mid_b)], fill="#6e1712")
    # main band with a slight arch
    d = "M%d %dQ%d %d %d %dL%d %dQ%d %d %d %dZ" % (tail, mid_t, w / 2, mid_t - 10, w - tail, mid_t,
                                                  w - tail, mid_b, w / 2, mid_b - 10, tail, mid_b)
    p.path(d, fill=p.lin([(0, "#f0584a"), (0.55, "#d93a2f"), (1, "#b02a22")]), stroke=OUT,
           stroke_width=4, stroke_linejoin="round")
    p.path("M%d %dQ%d %d %d %dL%d %dQ%d %d %d %dZ" % (tail + 10, mid_t + 8, w / 2, mid_t - 1, w - tail - 10,
                                                     mid_t + 8, w - tail - 10, mid_t + 20, w / 2,
                                                     mid_t + 11, tail + 10, mid_t + 20),
           fill="#ffffff", opacity=0.25)
    p.path("M%d %dQ%d %d %d %d" % (tail + 14, mid_b - 10, w / 2, mid_b - 19, w - tail - 14, mid_b - 10),
           fill="none", stroke="#ffd27a", stroke_width=3, stroke_dasharray="12 9", stroke_linecap="round")
    return p


BUTTON_COLOURS = {
    "Green": "#5cc43b",
    "Orange": "#f5962a",
    "Blue": "#3a9ae8",
    "Red": "#e5483b",
}


def button(base, w=240, h=90):
    p = Pic(w, h)
    p.rect(4, 10, w - 8, h - 12, 30, fill=dark(base, 0.45), stroke=OUT, stroke_width=4)
    p.rect(4, 4, w - 8, h - 16, 30, fill=p.lin([(0, light(base, 0.3)), (0.6, base), (1, dark(base, 0.12))]),
           stroke=OUT, stroke_width=4)
    p.rect(18, 11, w - 36, (h - 16) * 0.36, 16, fill="#ffffff", opacity=0.35)
    p.circle(w - 30, 20, 5, fill="#ffffff", opacity=0.6)
    return p


def round_button(w, base, inner=None):
    p = Pic(w, w)
    c = w / 2
    p.circle(c, c + 4, c - 4, fill=dark(base, 0.45), stroke=OUT, stroke_width=4)
    p.circle(c, c, c - 5, fill=p.lin([(0, light(base, 0.3)), (0.65, base), (1, dark(base, 0.1))]),
             stroke=OUT, stroke_width=4)
    p.ellipse(c, c * 0.55, c * 0.55, c * 0.26, fill="#ffffff", opacity=0.33)
    if inner:
        inner(p, c)
    return p


def close_button():
    def x_mark(p, c):
        s = c * 0.36
        for w, col in ((14, OUT), (9, "#ffffff")):
            p.line(c - s, c - s, c + s, c + s, stroke=col, stroke_width=w)
            p.line(c - s, c + s, c + s, c - s, stroke=col, stroke_width=w)
    return round_button(72, "#e5483b", x_mark)


def pause_button():
    def bars(p, c):
        for x in (c - 12, c + 5):
            p.rect(x, c - 17, 9, 34, 3, fill="#ffffff", stroke=OUT, stroke_width=3)
    return round_button(84, "#3a9ae8", bars)


def play_button():
    def tri(p, c):
        p.poly([(c - 11, c - 19), (c - 11, c + 19), (c + 20, c)], fill="#ffffff", stroke=OUT,
               stroke_width=3.5, stroke_linejoin="round")
    return round_button(84, "#5cc43b", tri)


def star(gold=True):
    p = Pic(96, 92)
    cx, cy = 48, 50
    pts = star_points(cx, cy, 44, 20)
    if gold:
        body = p.lin([(0, "#fff07a"), (0.5, "#ffc21a"), (1, "#f08a00")])
        rim = "#a85a00"
    else:
        body = p.lin([(0, "#e4e4e4"), (0.5, "#b8b8bc"), (1, "#8e8e94")])
        rim = "#5c5c62"
    p.poly(pts, fill=body, stroke=rim, stroke_width=5, stroke_linejoin="round")
    inner = star_points(cx, cy + 1, 30, 13.5)
    p.poly(inner, fill="#ffffff", opacity=0.22 if gold else 0.18)
    p.ellipse(36, 34, 9, 5, fill="#ffffff", opacity=0.6, transform="rotate(-30 36 34)")
    return p


def coin_shape(p, cx, cy, r, flat=1.0):
    rim = "#b36b00"
    p.ellipse(cx, cy + r * 0.12, r, r * flat, fill="#c67a00", stroke=rim, stroke_width=max(2, r / 10))
    p.ellipse(cx, cy, r, r * flat, fill=p.lin([(0, "#fff08a"), (0.5, "#ffc83a"), (1, "#f09a10")]),
              stroke=rim, stroke_width=max(2, r / 10))
    p.ellipse(cx, cy, r * 0.7, r * 0.7 * flat, fill="none", stroke="#d98c00", stroke_width=max(1.5, r / 14))
    if flat > 0.8:
        p.poly(star_points(cx, cy, r * 0.42, r * 0.19), fill="#f0a21a", stroke="#d98c00",
               stroke_width=1.5, stroke_linejoin="round")
    p.ellipse(cx - r * 0.35, cy - r * 0.45 * flat, r * 0.25, r * 0.12 * flat, fill="#ffffff", opacity=0.7)


def coin():
    p = Pic(64, 64)
    coin_shape(p, 32, 30, 27)
    return p


def gem(base):
    p = Pic(64, 64)
    top = [(14, 24), (22, 10), (42, 10), (50, 24)]
    p.poly([(14, 24), (22, 10), (42, 10), (50, 24), (32, 56)], fill=base, stroke=dark(base, 0.55),
           stroke_width=3.5, stroke_linejoin="round")
    p.poly([(14, 24), (50, 24), (32, 56)], fill=dark(base, 0.15))
    p.poly([(24, 24), (40, 24), (32, 56)], fill=light(base, 0.15))
    p.poly([(22, 10), (28, 24), (14, 24)], fill=light(base, 0.35))
    p.poly([(22, 10), (42, 10), (36, 24), (28, 24)], fill=light(base, 0.55))
    p.poly([(42, 10), (50, 24), (36, 24)], fill=light(base, 0.2))
    p.path(d_from(top + [(32, 56)]), fill="none", stroke=dark(base, 0.55), stroke_width=3.5,
           stroke_linejoin="round")
    p.poly([(26, 13), (31, 13), (28, 21)], fill="#ffffff", opacity=0.8)
    p.circle(46, 40, 2.5, fill="#ffffff", opacity=0.8)
    return p


def heart_path(cx, top, s):
    """A heart of width 2s centred on cx, its notch at top."""
    return ("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1f"
            "C%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ"
            % (cx, top + s * 0.35,
               cx - s * 0.25, top - s * 0.2, cx - s * 1.05, top - s * 0.1, cx - s * 0.98, top + s * 0.5,
               cx - s * 0.93, top + s * 0.95, cx - s * 0.4, top + s * 1.2, cx, top + s * 1.62,
               cx + s * 0.4, top + s * 1.2, cx + s * 0.93, top + s * 0.95, cx + s * 0.98, top + s * 0.5,
               cx + s * 1.05, top - s * 0.1, cx + s * 0.25, top - s * 0.2, cx, top + s * 0.35))


def heart():
    p = Pic(64, 60)
    p.path(heart_path(32, 8, 29), fill=p.lin([(0, "#ff7a86"), (0.6, "#ef3448"), (1, "#c21e32")]),
           stroke="#7a1020", stroke_width=3.5, stroke_linejoin="round")
    p.ellipse(19, 19, 7, 4.5, fill="#ffffff", opacity=0.65, transform="rotate(-35 19 19)")
    return p


def xp_badge():
    p = Pic(64, 64)
    pts = []
    for i in range(24):
        r = 30 if i % 2 == 0 else 26
        a = math.radians(i * 15)
        pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    p.poly(pts, fill=p.lin([(0, "#b986ff"), (1, "#6a3ad0")]), stroke="#3a1c80", stroke_width=3,
           stroke_linejoin="round")
    p.circle(32, 32, 19, fill=p.lin([(0, "#e6d4ff"), (1, "#a77cf0")]), stroke="#3a1c80", stroke_width=2.5)
    p.ellipse(26, 23, 8, 4, fill="#ffffff", opacity=0.6)
    return p


def clock_face(p, cx, cy, r, hand_a=-60):
    p.circle(cx, cy, r, fill=p.lin([(0, "#ffffff"), (1, "#dfe8f0")]), stroke=OUT, stroke_width=r / 7)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = r * (0.68 if i % 3 == 0 else 0.76)
        p.line(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r * 0.84 * math.cos(a),
               cy + r * 0.84 * math.sin(a), stroke="#6a7a88", stroke_width=r / 14 * (1.6 if i % 3 == 0 else 1))
    a = math.radians(hand_a)
    p.line(cx, cy, cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), stroke="#e5483b",
           stroke_width=r / 9)
    p.line(cx, cy, cx, cy - r * 0.45, stroke=OUT, stroke_width=r / 8)
    p.circle(cx, cy, r / 9, fill=OUT)


def clock():
    p = Pic(64, 64)
    for s in (-1, 1):
        p.circle(32 + s * 18, 12, 8, fill="#e5483b", stroke=OUT, stroke_width=3)
        p.line(32 + s * 14, 52, 32 + s * 20, 60, stroke=OUT, stroke_width=4)
    p.circle(32, 35, 24, fill="#e5483b", stroke=OUT, stroke_width=3)
    clock_face(p, 32, 35, 19)
    return p


def customer_icon():
    p = Pic(64, 64)
    p.path("M10 62C10 46 20 40 32 40C44 40 54 46 54 62Z", fill="#3a9ae8", stroke=OUT, stroke_width=3)
    p.circle(32, 26, 17, fill="#f6c9a0", stroke=OUT, stroke_width=3)
    p.path("M15 24C14 10 24 6 32 6C42 6 50 11 49 24C44 18 38 16 30 16C24 16 18 19 15 24Z", fill="#7a4a26",
           stroke=OUT, stroke_width=3, stroke_linejoin="round")
    p.circle(26, 28, 2.4, fill=OUT)
    p.circle(38, 28, 2.4, fill=OUT)
    p.path("M26 34Q32 39 38 34", fill="none", stroke=OUT, stroke_width=2.5, stroke_linecap="round")
    p.circle(22, 33, 3, fill="#ff8a8a", opacity=0.5)
    p.circle(42, 33, 3, fill="#ff8a8a", opacity=0.5)
    return p


def dish_icon():
    """A served dish under its cloche: what "dishes served" counts, and nothing else."""
    p = Pic(64, 64)
    p.ellipse(32, 52, 28, 7, fill="#e8eef2", stroke=OUT, stroke_width=3)
    p.path("M8 49C8 30 19 20 32 20C45 20 56 30 56 49Z", fill=p.lin([(0, "#f4f8fb"), (1, "#b8c6d0")]), stroke=OUT,
           stroke_width=3, stroke_linejoin="round")
    p.path("M17 42C17 33 23 27 30 25", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round",
           opacity=0.8)
    p.circle(32, 16, 5, fill="#d8a030", stroke=OUT, stroke_width=3)
    return p


def bar(w, h, fill=None, back=True):
    p = Pic(w, h)
    r = h / 2 - 2
    if back:
        p.rect(2, 2, w - 4, h - 4, r, fill=p.lin([(0, "#4a2c17"), (1, "#6e4426")]), stroke="#2e1a0c",
               stroke_width=3)
        p.rect(8, h * 0.22, w - 16, h * 0.56, r * 0.6, fill="#2e1a0c", opacity=0.55)
    else:
        p.rect(2, 2, w - 4, h - 4, r, fill=p.lin([(0, light(fill, 0.35)), (0.5, fill), (1, dark(fill, 0.2))]),
               stroke=dark(fill, 0.5), stroke_width=3)
        p.rect(12, h * 0.18, w - 24, h * 0.24, h * 0.12, fill="#ffffff", opacity=0.45)
    return p


def slider_knob():
    p = Pic(48, 48)
    p.circle(24, 26, 20, fill="#8a5a2a", opacity=0.35)
    p.circle(24, 24, 20, fill=p.lin([(0, "#ffffff"), (1, "#f0d8a8")]), stroke=OUT, stroke_width=3.5)
    p.circle(24, 24, 9, fill="#f5962a", stroke=OUT, stroke_width=2)
    p.ellipse(18, 15, 7, 4, fill="#ffffff", opacity=0.8)
    return p


def fade():
    p = Pic(16, 16)
    p.rect(0, 0, 16, 16, fill="#000000")
    return p


def slash(p, c, r):
    p.circle(c, c, r, fill="none", stroke="#d8232a", stroke_width=7)
    p.line(c - r * 0.7, c - r * 0.7, c + r * 0.7, c + r * 0.7, stroke="#d8232a", stroke_width=7)


def coins_icon():
    p = Pic(72, 72)
    coin_shape(p, 22, 56, 16, 0.45)
    coin_shape(p, 50, 56, 16, 0.45)
    coin_shape(p, 36, 49, 16, 0.45)
    coin_shape(p, 36, 41, 16, 0.45)
    coin_shape(p, 36, 33, 16, 0.45)
    coin_shape(p, 44, 20, 17)
    return p


def timer_icon():
    p = Pic(72, 72)
    p.rect(30, 3, 12, 10, 3, fill="#b8c4ce", stroke=OUT, stroke_width=3)
    p.line(56, 16, 61, 11, stroke=OUT, stroke_width=6)
    p.circle(36, 41, 28, fill="#3a9ae8", stroke=OUT, stroke_width=3.5)
    clock_face(p, 36, 41, 22, hand_a=-20)
    p.path(d_from([(36, 41)] + arc_pts(36, 41, 18, 18, -90, -20, 8)), fill="#e5483b", opacity=0.35)
    return p


def flame_path(cx, base, w, h):
    return ("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1f"
            "C%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ"
            % (cx, base,
               cx - w * 0.62, base, cx - w * 0.58, base - h * 0.45, cx - w * 0.3, base - h * 0.62,
               cx - w * 0.22, base - h * 0.4, cx - w * 0.08, base - h * 0.4, cx - w * 0.02, base - h,
               cx + w * 0.55, base - h * 0.6, cx + w * 0.62, base - h * 0.25, cx + w * 0.5, base - h * 0.12,
               cx + w * 0.4, base, cx + w * 0.2, base, cx, base))


def flame(p, cx, base, w, h):
    p.path(flame_path(cx, base, w, h), fill=p.lin([(0, "#ffd23a"), (0.5, "#ff8a1a"), (1, "#e5401b")]),
           stroke="#8a2a0a", stroke_width=max(2, w / 14), stroke_linejoin="round")
    p.path(flame_path(cx, base - h * 0.04, w * 0.5, h * 0.5), fill="#fff3a0")


def no_burn():
    p = Pic(72, 72)
    p.circle(36, 36, 30, fill="#ffffff", opacity=0.9)
    flame(p, 36, 58, 34, 44)
    slash(p, 36, 29)
    return p


def runner(p, x, y, s, colour="#3a9ae8"):
    """A simple running figure; (x, y) is the head centre, s its size unit."""
    sw = s * 0.55
    p.path("M%.1f %.1fL%.1f %.1fL%.1f %.1f" % (x - s * 0.2, y + s * 1.0, x - s * 1.1, y + s * 1.5, x - s * 1.5,
                                              y + s * 1.1), fill="none", stroke=colour, stroke_width=sw,
           stroke_linecap="round", stroke_linejoin="round")
    p.path("M%.1f %.1fL%.1f %.1fL%.1f %.1f" % (x - s * 0.1, y + s * 1.0, x + s * 0.9, y + s * 1.3, x + s * 1.4,
                                              y + s * 0.7), fill="none", stroke=colour, stroke_width=sw,
           stroke_linecap="round", stroke_linejoin="round")
    p.path("M%.1f %.1fL%.1f %.1fL%.1f %.1fL%.1f %.1f" % (x - s * 0.1, y + s * 0.9, x - s * 0.7, y + s * 2.6,
                                                        x - s * 0.4, y + s * 2.7, x - s * 1.3, y + s * 3.5),
           fill="none", stroke=colour, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round")
    p.path("M%.1f %.1fL%.1f %.1fL%.1f %.1f" % (x - s * 0.6, y + s * 2.5, x + s * 0.5, y + s * 3.0, x + s * 0.4,
                                              y + s * 3.9), fill="none", stroke=colour, stroke_width=sw,
           stroke_linecap="round", stroke_linejoin="round")
    p.line(x - s * 0.05, y + s * 0.8, x - s * 0.6, y + s * 2.5, stroke=colour, stroke_width=sw * 1.5)
    p.circle(x, y, s * 0.62, fill=colour)


def no_run():
    p = Pic(72, 72)
    p.circle(36, 36, 30, fill="#ffffff", opacity=0.9)
    runner(p, 40, 16, 9, "#4a5c6c")
    slash(p, 36, 29)
    return p


def build(root):
    panel(640, 440).save(root, "UI/Panel")
    panel(480, 300).save(root, "UI/PanelSmall")
    ribbon(560, 120).save(root, "UI/Ribbon")
    for name, col in BUTTON_COLOURS.items():
        button(col).save(root, "UI/Button" + name)
    round_button(96, "#f5962a").save(root, "UI/ButtonRound")
    close_button().save(root, "UI/Close")
    pause_button().save(root, "UI/Pause")
    play_button().save(root, "UI/Play")
    star(True).save(root, "UI/Star")
    star(False).save(root, "UI/StarEmpty")
    coin().save(root, "UI/Coin")
    gem("#2f8ef0").save(root, "UI/Gem")
    gem("#f0449a").save(root, "UI/PinkGem")
    heart().save(root, "UI/Heart")
    xp_badge().save(root, "UI/XP")
    clock().save(root, "UI/Clock")
    customer_icon().save(root, "UI/CustomerIcon")
    dish_icon().save(root, "UI/DishIcon")
    bar(400, 40).save(root, "UI/BarBack")
    bar(400, 40, "#8ad03a", back=False).save(root, "UI/BarFill")
    bar(400, 28).save(root, "UI/SliderBack")
    bar(400, 28, "#f5a02a", back=False).save(root, "UI/SliderFill")
    slider_knob().save(root, "UI/SliderKnob")
    fade().save(root, "UI/Fade")
    coins_icon().save(root, "UI/coinsIcon")
    timer_icon().save(root, "UI/timerIcon")
    no_burn().save(root, "UI/noBurn")
    no_run().save(root, "UI/noRun")
