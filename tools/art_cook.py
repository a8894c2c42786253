"""Food that cooks on a station, in its three looks (raw, done, burned), and the ingredients put on plates.

Every drawing function takes the picture, a centre and a size unit k (1.0 draws a cooked item about 70 px
wide), so the same food serves on its pan, in the chef's hand and on the plate stages.
"""

import math

from svgart import OUT, dark, light

LOOKS = ("Raw", "Done", "Burned")

# body colour, darker detail colour and highlight opacity per look
PALETTES = {
    "patty": {"Raw": ("#e8838a", "#c8505a"), "Done": ("#9a5228", "#5e2c12"), "Burned": ("#2e2420", "#141010")},
    "sausage": {"Raw": ("#f4a8a4", "#d0747a"), "Done": ("#d0682a", "#8a3a14"), "Burned": ("#33261e", "#141010")},
    "pasta": {"Raw": ("#f6e8b8", "#d8c488"), "Done": ("#f7cc52", "#c8962a"), "Burned": ("#4a3220", "#1e140c")},
    "salmon": {"Raw": ("#ff9a80", "#ffd6c8"), "Done": ("#e9a256", "#9a5a22"), "Burned": ("#3a2818", "#181008")},
    "roll": {"Raw": ("#f6eed6", "#d8ccaa"), "Done": ("#eeaa3c", "#b8701e"), "Burned": ("#3e2a1a", "#180e08")},
    "wing": {"Raw": ("#f7c4b4", "#dc8e82"), "Done": ("#dc8430", "#8e4a14"), "Burned": ("#35251a", "#150e08")},
    "shrimp": {"Raw": ("#b9c4cc", "#8a98a4"), "Done": ("#ff8a5a", "#d8502a"), "Burned": ("#3a2820", "#180e0a")},
    "waffle": {"Raw": ("#f8eec8", "#e0d098"), "Done": ("#eaa844", "#b06c1c"), "Burned": ("#3a2818", "#160e08")},
    "fries": {"Raw": ("#f8f0c8", "#dcd0a0"), "Done": ("#ffcc3a", "#d8962a"), "Burned": ("#3e2c1a", "#1a1008")},
}


def colours(kind, look):
    body, detail = PALETTES[kind][look]
    return body, detail


def wisp(p, x, y, k):
    """A curl of grey smoke rising from burned food."""
    for dx, h, op in ((-8, 34, 0.75), (8, 26, 0.6)):
        d = "M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1f" % (
            x + dx * k, y, x + (dx - 9) * k, y - h * 0.3 * k, x + dx * k, y - h * 0.55 * k,
            x + (dx + 9) * k, y - h * 0.8 * k, x + (dx + 1) * k, y - h * k, x + (dx - 6) * k, y - h * 1.1 * k,
            x + (dx - 2) * k, y - h * 1.25 * k)
        p.path(d, fill="none", stroke="#4a4a4e", stroke_width=6 * k, stroke_linecap="round", opacity=op * 0.5)
        p.path(d, fill="none", stroke="#9a9aa0", stroke_width=3 * k, stroke_linecap="round", opacity=op)


def ash(p, x, y, k, spots):
    for dx, dy, r in spots:
        p.circle(x + dx * k, y + dy * k, r * k, fill="#6a6a6a", opacity=0.7)


def grill_marks(p, x, y, k, w, col, n=3, op=0.8):
    for i in range(n):
        dx = (i - (n - 1) / 2) * w
        p.line(x + (dx - 6) * k, y + 8 * k, x + (dx + 6) * k, y - 8 * k, stroke=col, stroke_width=3.5 * k,
               opacity=op)


# cooked items ------------------------------------------------------------------------------------------


def patty(p, x, y, k, look):
    body, detail = colours("patty", look)
    p.ellipse(x, y + 5 * k, 33 * k, 11 * k, fill=dark(body, 0.35), stroke=OUT, stroke_width=2.8 * k)
    p.ellipse(x, y, 33 * k, 11 * k, fill=body, stroke=OUT, stroke_width=2.8 * k)
    if look == "Raw":
        for dx, dy in ((-16, -2), (-4, 3), (9, -3), (20, 2), (2, -5), (-22, 3)):
            p.circle(x + dx * k, y + dy * k, 2.2 * k, fill="#ffd6d6", opacity=0.85)
    elif look == "Done":
        for dx in (-14, 0, 14):
            p.line(x + (dx - 6) * k, y + 5 * k, x + (dx + 6) * k, y - 6 * k, stroke=detail, stroke_width=3 * k)
        p.ellipse(x - 10 * k, y - 5 * k, 10 * k, 2.5 * k, fill="#ffffff", opacity=0.25)
    else:
        ash(p, x, y, k, ((-14, -2, 3), (6, 2, 2.5), (16, -3, 2)))


def sausage(p, x, y, k, look):
    body, detail = colours("sausage", look)
    p.rect(x - 32 * k, y - 9 * k, 64 * k, 19 * k, 9.5 * k, fill=body, stroke=OUT, stroke_width=2.8 * k)
    p.rect(x - 26 * k, y - 6 * k, 44 * k, 4 * k, 2 * k, fill="#ffffff", opacity=0.3 if look != "Burned" else 0.08)
    if look == "Done":
        for dx in (-16, -4, 8, 20):
            p.line(x + (dx - 4) * k, y + 7 * k, x + (dx + 4) * k, y - 7 * k, stroke=detail, stroke_width=3 * k)
    elif look == "Burned":
        ash(p, x, y, k, ((-18, 2, 2.5), (4, -2, 3), (20, 3, 2)))
    for s in (-1, 1):
        p.circle(x + s * 31 * k, y + 0.5 * k, 2 * k, fill=detail)


def pasta(p, x, y, k, look):
    body, detail = colours("pasta", look)
    if look == "Raw":
        # a bundle of dry spaghetti tied with a band
        for i in range(9):
            dy = (i - 4) * 2.2
            p.line(x - 32 * k, y + dy * k + (i % 3 - 1) * k, x + 32 * k, y + dy * k - (i % 2) * k,
                   stroke=OUT, stroke_width=3.6 * k)
            p.line(x - 31 * k, y + dy * k + (i % 3 - 1) * k, x + 31 * k, y + dy * k - (i % 2) * k,
                   stroke=body, stroke_width=2 * k)
        p.rect(x - 5 * k, y - 12 * k, 10 * k, 24 * k, 2 * k, fill="#3a9ae8", stroke=OUT, stroke_width=2 * k)
        return
    # a cooked nest of noodles
    p.ellipse(x, y + 2 * k, 31 * k, 15 * k, fill=detail, stroke=OUT, stroke_width=2.8 * k)
    for i in range(7):
        a = i * 52
        cx = x + 10 * k * math.cos(math.radians(a))
        cy = y + 4 * k * math.sin(math.radians(a))
        for col, sw in ((dark(detail, 0.25), 5.4), (body, 3.0)):
            p.ellipse(cx, cy, (16 - i) * k, (8 - i * 0.5) * k, fill="none", stroke=col, stroke_width=sw * k,
                      transform="rotate(%d %.1f %.1f)" % (a % 40 - 20, cx, cy))
    if look == "Burned":
        ash(p, x, y, k, ((-10, 0, 3), (12, -3, 2.5)))
    else:
        p.ellipse(x - 8 * k, y - 6 * k, 9 * k, 2.5 * k, fill="#ffffff", opacity=0.35)


def salmon(p, x, y, k, look):
    body, detail = colours("salmon", look)
    d = "M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ" % (
        x - 33 * k, y + 2 * k, x - 30 * k, y - 14 * k, x + 6 * k, y - 16 * k, x + 30 * k, y - 8 * k,
        x + 38 * k, y - 4 * k, x + 36 * k, y + 10 * k, x + 22 * k, y + 12 * k,
        x + 2 * k, y + 16 * k, x - 30 * k, y + 16 * k, x - 33 * k, y + 2 * k)
    p.path(d, fill=body, stroke=OUT, stroke_width=2.8 * k, stroke_linejoin="round")
    if look == "Raw":
        for dx in (-18, -6, 6, 18):
            p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x + dx * k, y - 11 * k, x + (dx + 7) * k, y, x + dx * k,
                                                       y + 12 * k),
                   fill="none", stroke=detail, stroke_width=2.4 * k, stroke_linecap="round")
    elif look == "Done":
        grill_marks(p, x, y + 1 * k, k, 14, detail, 4)
        p.ellipse(x - 10 * k, y - 8 * k, 11 * k, 2.5 * k, fill="#ffffff", opacity=0.3)
    else:
        ash(p, x, y, k, ((-16, 2, 3), (4, -4, 2.5), (20, 4, 2)))
    p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1f" % (x - 30 * k, y + 12 * k, x - 10 * k, y + 17 * k,
                                                         x + 10 * k, y + 15 * k, x + 24 * k, y + 10 * k),
           fill="none", stroke="#cfd8dc" if look == "Raw" else dark(body, 0.4), stroke_width=3 * k,
           stroke_linecap="round")


def spring_rolls(p, x, y, k, look, count=2):
    body, detail = colours("roll", look)
    offsets = ((-4, 6), (4, -6)) if count == 2 else ((-6, 10), (2, -2), (8, -12))
    for dx, dy in offsets:
        cx, cy = x + dx * k, y + dy * k
        p.rect(cx - 30 * k, cy - 8 * k, 60 * k, 16 * k, 8 * k, fill=body, stroke=OUT, stroke_width=2.6 * k)
        for j in (-14, 0, 14):
            p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (cx + (j - 3) * k, cy - 7 * k, cx + (j + 4) * k, cy,
                                                       cx + (j - 3) * k, cy + 7 * k),
                   fill="none", stroke=detail, stroke_width=2 * k, opacity=0.8)
        p.ellipse(cx + 28 * k, cy, 3.5 * k, 6.5 * k, fill=dark(body, 0.2), stroke=OUT, stroke_width=2 * k)
        if look == "Raw":
            p.circle(cx + 28 * k, cy, 2.5 * k, fill="#7ab84a")
        if look == "Burned":
            ash(p, cx, cy, k, ((-12, 0, 2.5), (10, -2, 2)))
        else:
            p.rect(cx - 24 * k, cy - 6 * k, 40 * k, 3 * k, 1.5 * k, fill="#ffffff", opacity=0.35)


def wings(p, x, y, k, look):
    body, detail = colours("wing", look)
    for dx, dy, rot in ((-13, 3, -20), (13, 0, 25)):
        cx, cy = x + dx * k, y + dy * k
        p.group(transform="rotate(%d %.1f %.1f)" % (rot, cx, cy))
        p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f "
               "%.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ" % (
                   cx - 18 * k, cy - 4 * k, cx - 18 * k, cy - 16 * k, cx - 2 * k, cy - 14 * k, cx + 2 * k, cy - 8 * k,
                   cx + 6 * k, cy - 16 * k, cx + 20 * k, cy - 12 * k, cx + 18 * k, cy,
                   cx + 18 * k, cy + 12 * k, cx + 4 * k, cy + 14 * k, cx, cy + 8 * k,
                   cx - 6 * k, cy + 14 * k, cx - 20 * k, cy + 10 * k, cx - 18 * k, cy - 4 * k),
               fill=body, stroke=OUT, stroke_width=2.6 * k, stroke_linejoin="round")
        if look == "Raw":
            for ddx, ddy in ((-10, -2), (8, -4), (2, 6), (-6, 6)):
                p.circle(cx + ddx * k, cy + ddy * k, 1.6 * k, fill=detail)
        elif look == "Done":
            p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (cx - 12 * k, cy, cx, cy - 5 * k, cx + 12 * k, cy),
                   fill="none", stroke=detail, stroke_width=2.4 * k)
            p.ellipse(cx - 6 * k, cy - 7 * k, 6 * k, 2 * k, fill="#ffffff", opacity=0.35)
        else:
            ash(p, cx, cy, k, ((-6, 0, 2.5), (8, 3, 2)))
        p.end()


def shrimp_body(p, cx, cy, k, body, detail, rot=0):
    p.group(transform="rotate(%d %.1f %.1f)" % (rot, cx, cy))
    d = "M%.1f %.1fA%.1f %.1f 0 1 1 %.1f %.1fL%.1f %.1fA%.1f %.1f 0 1 0 %.1f %.1fZ" % (
        cx - 16 * k, cy, 16 * k, 16 * k, cx + 2 * k, cy + 15.8 * k, cx + 2 * k, cy + 6 * k, 7 * k, 7 * k,
        cx - 7 * k, cy)
    p.path(d, fill=body, stroke=OUT, stroke_width=2.4 * k, stroke_linejoin="round")
    for a in (-150, -100, -50, 0, 50):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        p.line(cx + 8 * k * ca, cy + 8 * k * sa, cx + 15 * k * ca, cy + 15 * k * sa, stroke=detail,
               stroke_width=1.8 * k)
    p.poly([(cx + 2 * k, cy + 10 * k), (cx + 12 * k, cy + 6 * k), (cx + 12 * k, cy + 18 * k)], fill=detail,
           stroke=OUT, stroke_width=2 * k, stroke_linejoin="round")
    p.end()


def shrimps(p, x, y, k, look):
    body, detail = colours("shrimp", look)
    for dx, dy, rot in ((-14, 0, -10), (14, -2, 20)):
        shrimp_body(p, x + dx * k, y + dy * k, k, body, detail, rot)
    if look == "Burned":
        ash(p, x, y, k, ((-16, -6, 2.5), (12, -8, 2)))


def waffle(p, x, y, k, look, square=True):
    body, detail = colours("waffle", look)
    if square:
        p.rect(x - 30 * k, y - 20 * k, 60 * k, 40 * k, 6 * k, fill=body, stroke=OUT, stroke_width=2.8 * k)
        cells = [(x - 30 * k + (i + 0.5) * 12 * k, y - 20 * k + (j + 0.5) * 10 * k) for i in range(5)
                 for j in range(4)]
    else:
        p.circle(x, y, 26 * k, fill=body, stroke=OUT, stroke_width=2.8 * k)
        cells = [(x + i * 10 * k, y + j * 10 * k) for i in range(-2, 3) for j in range(-2, 3)
                 if (i * i + j * j) <= 5]
    if look == "Raw":
        # pale batter still runny: a sheen instead of crisp cells
        for cx, cy in cells[::3]:
            p.circle(cx, cy, 2 * k, fill=detail, opacity=0.8)
        p.ellipse(x - 8 * k, y - 8 * k, 12 * k, 4 * k, fill="#ffffff", opacity=0.5)
    else:
        for cx, cy in cells:
            p.rect(cx - 3.5 * k, cy - 3 * k, 7 * k, 6 * k, 1.2 * k, fill=detail, opacity=0.85)
        if look == "Burned":
            ash(p, x, y, k, ((-12, -4, 3), (10, 6, 2.5)))


def fries(p, x, y, k, look):
    body, detail = colours("fries", look)
    for i in range(7):
        dx = (i - 3) * 8
        rot = (i - 3) * 7
        cx, cy = x + dx * k, y - (6 - abs(i - 3)) * 2 * k
        p.rect(cx - 4 * k, cy - 22 * k, 8 * k, 40 * k, 2 * k, fill=body, stroke=OUT, stroke_width=2.2 * k,
               transform="rotate(%d %.1f %.1f)" % (rot, cx, cy))
        p.rect(cx - 1.5 * k, cy - 20 * k, 2.5 * k, 30 * k, 1 * k, fill=detail, opacity=0.5,
               transform="rotate(%d %.1f %.1f)" % (rot, cx, cy))


COOKED = {
    "patty": patty, "sausage": sausage, "pasta": pasta, "salmon": salmon, "roll": spring_rolls,
    "wing": wings, "shrimp": shrimps, "waffle": waffle, "roundwaffle": lambda p, x, y, k, look: waffle(
        p, x, y, k, look, False), "fries": fries,
}


def cooked(p, kind, x, y, k, look):
    COOKED[kind](p, x, y, k, look)
    if look == "Burned":
        wisp(p, x, y - 12 * k, k)


# ingredients put on plates -----------------------------------------------------------------------------


def tomato_slice(p, x, y, r):
    p.circle(x, y, r, fill="#e5322a", stroke=OUT, stroke_width=max(1.6, r / 6))
    p.circle(x, y, r * 0.74, fill="#ff6a50")
    for a in range(0, 360, 72):
        ca, sa = math.cos(math.radians(a + 18)), math.sin(math.radians(a + 18))
        p.ellipse(x + r * 0.42 * ca, y + r * 0.42 * sa, r * 0.16, r * 0.1, fill="#ffe8a0",
                  transform="rotate(%d %.1f %.1f)" % (a + 18, x + r * 0.42 * ca, y + r * 0.42 * sa))
    p.circle(x, y, r * 0.14, fill="#ffb0a0")


def lettuce_leaf(p, x, y, w, h, col="#7ccc3a"):
    pts = []
    n = 10
    for i in range(n + 1):
        t = i / n
        px = x - w / 2 + w * t
        py = y - h / 2 * math.sin(math.pi * t) - (2 if i % 2 else -1) * h * 0.12
        pts.append((px, py))
    d = "M%.1f %.1f" % (x - w / 2, y) + "".join("L%.1f %.1f" % q for q in pts) + \
        "Q%.1f %.1f %.1f %.1fZ" % (x, y + h * 0.45, x - w / 2, y)
    p.path(d, fill=col, stroke=dark(col, 0.5), stroke_width=2, stroke_linejoin="round")
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - w * 0.35, y, x, y - h * 0.3, x + w * 0.35, y), fill="none",
           stroke=light(col, 0.45), stroke_width=2, stroke_linecap="round")


def herb_leaf(p, x, y, s, rot=0, col="#3a9a3a"):
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (x - s, y, x, y - s * 0.8, x + s, y, x,
                                                                   y + s * 0.8, x - s, y),
           fill=col, stroke=dark(col, 0.45), stroke_width=1.6, transform="rotate(%d %.1f %.1f)" % (rot, x, y))
    p.line(x - s * 0.8, y, x + s * 0.8, y, stroke=light(col, 0.4), stroke_width=1.2,
           transform="rotate(%d %.1f %.1f)" % (rot, x, y))


def chilli(p, x, y, s, rot=0):
    p.group(transform="rotate(%d %.1f %.1f)" % (rot, x, y))
    p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ" % (
        x - s, y - s * 0.25, x - s * 0.2, y - s * 0.5, x + s * 0.6, y - s * 0.2, x + s * 1.1, y + s * 0.5,
        x + s * 0.4, y + s * 0.3, x - s * 0.3, y + s * 0.35, x - s, y + s * 0.2),
           fill="#e5222a", stroke="#7a1010", stroke_width=1.8, stroke_linejoin="round")
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - s, y, x - s * 1.3, y - s * 0.2, x - s * 1.35, y - s * 0.6),
           fill="none", stroke="#3a8a2a", stroke_width=2.6, stroke_linecap="round")
    p.ellipse(x - s * 0.2, y - s * 0.15, s * 0.4, s * 0.08, fill="#ffffff", opacity=0.5)
    p.end()


def chilli_ring(p, x, y, r):
    p.circle(x, y, r, fill="#e5222a", stroke="#7a1010", stroke_width=1.6)
    p.circle(x, y, r * 0.55, fill="#ff8a6a")
    p.circle(x + r * 0.15, y, r * 0.16, fill="#ffe8a0")


def lemon_slice(p, x, y, r, half=False):
    if half:
        p.path("M%.1f %.1fA%.1f %.1f 0 0 1 %.1f %.1fZ" % (x - r, y, r, r, x + r, y), fill="#ffe23a",
               stroke="#b09a10", stroke_width=2)
        p.path("M%.1f %.1fA%.1f %.1f 0 0 1 %.1f %.1fZ" % (x - r * 0.78, y, r * 0.78, r * 0.78, x + r * 0.78, y),
               fill="#fff4a0")
        for a in (-150, -120, -90, -60, -30):
            p.line(x, y, x + r * 0.72 * math.cos(math.radians(a)), y + r * 0.72 * math.sin(math.radians(a)),
                   stroke="#ffe23a", stroke_width=1.4)
        return
    p.circle(x, y, r, fill="#ffe23a", stroke="#b09a10", stroke_width=2)
    p.circle(x, y, r * 0.8, fill="#fff4a0")
    for a in range(0, 360, 45):
        p.line(x, y, x + r * 0.74 * math.cos(math.radians(a)), y + r * 0.74 * math.sin(math.radians(a)),
               stroke="#ffe23a", stroke_width=1.5)


def broccoli(p, x, y, s):
    p.path("M%.1f %.1fL%.1f %.1fH%.1fL%.1f %.1fZ" % (x - s * 0.25, y, x - s * 0.35, y + s, x + s * 0.35,
                                                    x + s * 0.25, y), fill="#a8d86a", stroke="#3a6a1a",
           stroke_width=1.8, stroke_linejoin="round")
    for dx, dy, r in ((-0.45, -0.1, 0.42), (0.45, -0.1, 0.42), (0, -0.45, 0.5), (0, 0, 0.4)):
        p.circle(x + dx * s, y + dy * s, r * s, fill="#3a9a3a", stroke="#1e5a1a", stroke_width=1.8)
    for dx, dy in ((-0.4, -0.2), (0.1, -0.6), (0.4, -0.15)):
        p.circle(x + dx * s, y + dy * s, s * 0.09, fill="#8ad05a")


def strawberry(p, x, y, s, half=False):
    p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ" % (
        x - s, y - s * 0.4, x - s * 1.1, y + s * 0.5, x - s * 0.3, y + s * 1.1, x, y + s * 1.2,
        x + s * 0.3, y + s * 1.1, x + s * 1.1, y + s * 0.5, x + s, y - s * 0.4),
           fill="#e5283a", stroke="#7a1020", stroke_width=1.8, stroke_linejoin="round")
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - s, y - s * 0.4, x, y - s * 0.75, x + s, y - s * 0.4),
           fill="#e5283a", stroke="#7a1020", stroke_width=1.8)
    if half:
        p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ" % (
            x - s * 0.6, y - s * 0.2, x - s * 0.6, y + s * 0.5, x - s * 0.2, y + s * 0.85, x, y + s * 0.9,
            x + s * 0.2, y + s * 0.85, x + s * 0.6, y + s * 0.5, x + s * 0.6, y - s * 0.2), fill="#ff9aa0")
    else:
        for dx, dy in ((-0.5, 0), (0, 0.1), (0.5, 0), (-0.25, 0.5), (0.25, 0.5), (0, 0.85)):
            p.ellipse(x + dx * s, y + dy * s, s * 0.07, s * 0.11, fill="#ffe88a")
    for a in (-60, -20, 20, 60):
        ca, sa = math.sin(math.radians(a)), -math.cos(math.radians(a))
        p.path("M%.1f %.1fL%.1f %.1f" % (x, y - s * 0.5, x + ca * s * 0.6, y - s * 0.5 + sa * s * 0.35),
               stroke="#3a9a2a", stroke_width=s * 0.28, stroke_linecap="round", fill="none")


def raspberry(p, x, y, s):
    for dx, dy in ((-0.45, -0.3), (0, -0.45), (0.45, -0.3), (-0.5, 0.15), (0, 0.05), (0.5, 0.15), (-0.25, 0.55),
                   (0.25, 0.55)):
        p.circle(x + dx * s, y + dy * s, s * 0.34, fill="#d8205a", stroke="#7a0a2a", stroke_width=1.3)
        p.circle(x + dx * s - s * 0.1, y + dy * s - s * 0.1, s * 0.09, fill="#ffffff", opacity=0.6)


def blueberry(p, x, y, s):
    p.circle(x, y, s, fill="#3a4ab0", stroke="#141a4a", stroke_width=1.6)
    p.circle(x - s * 0.35, y - s * 0.35, s * 0.25, fill="#ffffff", opacity=0.45)
    p.poly([(x, y - s * 0.7), (x + s * 0.2, y - s * 0.35), (x - s * 0.2, y - s * 0.35)], fill="#1e2470")


def honey_drizzle(p, x, y, w):
    d = "M%.1f %.1f" % (x - w / 2, y)
    for i in range(1, 5):
        d += "Q%.1f %.1f %.1f %.1f" % (x - w / 2 + w * (i - 0.5) / 4, y + (-9 if i % 2 else 9), x - w / 2 + w * i / 4,
                                       y)
    p.path(d, fill="none", stroke="#b8700a", stroke_width=7, stroke_linecap="round")
    p.path(d, fill="none", stroke="#ffb81a", stroke_width=4.5, stroke_linecap="round")
    p.circle(x + w / 2, y + 5, 3.5, fill="#ffb81a", stroke="#b8700a", stroke_width=1.2)


def cream_swirl(p, x, y, s, col="#fffaf0"):
    edge = "#c8b8a0"
    for dy, rx in ((0.5, 1.0), (0, 0.75), (-0.45, 0.5)):
        p.ellipse(x, y + dy * s, rx * s, s * 0.34, fill=col, stroke=edge, stroke_width=1.8)
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - s * 0.12, y - s * 0.7, x, y - s * 1.1, x + s * 0.2,
                                               y - s * 1.2), fill="none", stroke=edge, stroke_width=s * 0.3,
           stroke_linecap="round")
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (x - s * 0.12, y - s * 0.7, x, y - s * 1.1, x + s * 0.2,
                                               y - s * 1.2), fill="none", stroke=col, stroke_width=s * 0.18,
           stroke_linecap="round")
    p.ellipse(x - s * 0.3, y - s * 0.1, s * 0.25, s * 0.08, fill="#ffffff")


def tube_cream_line(p, x, y, w, col="#ffc6dc"):
    for i in range(5):
        cx = x - w / 2 + w * (i + 0.5) / 5
        p.circle(cx, y, w / 10 * 1.1, fill=col, stroke=dark(col, 0.3), stroke_width=1.6)
        p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (cx - w / 20, y, cx, y - w / 12, cx + w / 20, y - w / 30),
               fill="none", stroke="#ffffff", stroke_width=1.5, opacity=0.8)


def rice_mound(p, x, y, w, h):
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (x - w / 2, y, x, y - h * 2, x + w / 2, y), fill="#fbfaf2",
           stroke="#b8b4a0", stroke_width=2)
    for i in range(14):
        a = i * 2.39
        rr = (i % 5) / 5
        gx = x + math.cos(a) * w * 0.35 * rr
        gy = y - h * 0.5 - math.sin(a) * h * 0.4 * rr
        p.ellipse(gx, gy, 2.4, 1.3, fill="#e0dccb", transform="rotate(%d %.1f %.1f)" % (i * 37 % 180, gx, gy))


def sesame(p, x, y, r):
    p.ellipse(x, y, r, r * 0.55, fill="#fff4d0", stroke="#c8a870", stroke_width=0.8)
