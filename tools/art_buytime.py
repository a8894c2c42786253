"""Pictures of the extra-time offer: what taking it gives, one badge per cause of the loss (96x96), each a
picture of the game's goal icons with a green mark: a plus for more, a tick for forgiven."""

from art_ui import clock_face, flame, runner
from svgart import OUT, Pic, dark, light

GREEN = "#4cbf3a"


def mark_badge(p, cx, cy, r, tick):
    """A green round badge with a white plus (more) or tick (forgiven)."""
    p.circle(cx, cy + 2, r, fill=dark(GREEN, 0.45), opacity=0.5)
    p.circle(cx, cy, r, fill=p.vgrad(light(GREEN, 0.3), dark(GREEN, 0.15)), stroke=OUT, stroke_width=3)
    p.ellipse(cx - r * 0.3, cy - r * 0.45, r * 0.45, r * 0.22, fill="#ffffff", opacity=0.45)
    w = r * 0.3
    if tick:
        p.path("M%.1f %.1fL%.1f %.1fL%.1f %.1f" % (cx - r * 0.5, cy, cx - r * 0.12, cy + r * 0.42, cx + r * 0.52,
                                                  cy - r * 0.38),
               fill="none", stroke="#ffffff", stroke_width=w, stroke_linecap="round", stroke_linejoin="round")
    else:
        p.line(cx - r * 0.5, cy, cx + r * 0.5, cy, stroke="#ffffff", stroke_width=w)
        p.line(cx, cy - r * 0.5, cx, cy + r * 0.5, stroke="#ffffff", stroke_width=w)


def person(p, cx, top, s, shirt, hair):
    """A customer's head and shoulders; top is the top of the hair, s the scale (1 = 64 high)."""
    p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ"
           % (cx - 22 * s, top + 56 * s, cx - 22 * s, top + 40 * s, cx - 12 * s, top + 34 * s, cx, top + 34 * s,
              cx + 12 * s, top + 34 * s, cx + 22 * s, top + 40 * s, cx + 22 * s, top + 56 * s),
           fill=shirt, stroke=OUT, stroke_width=3)
    p.circle(cx, top + 20 * s, 15 * s, fill="#f6c9a0", stroke=OUT, stroke_width=3)
    p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ"
           % (cx - 15 * s, top + 18 * s, cx - 15 * s, top, cx + 15 * s, top, cx + 15 * s, top + 18 * s,
              cx + 8 * s, top + 10 * s, cx - 8 * s, top + 10 * s, cx - 15 * s, top + 18 * s),
           fill=hair, stroke=OUT, stroke_width=3, stroke_linejoin="round")
    p.circle(cx - 5 * s, top + 22 * s, 2.2 * s, fill=OUT)
    p.circle(cx + 5 * s, top + 22 * s, 2.2 * s, fill=OUT)
    p.path("M%.1f %.1fQ%.1f %.1f %.1f %.1f" % (cx - 5 * s, top + 27 * s, cx, top + 31 * s, cx + 5 * s, top + 27 * s),
           fill="none", stroke=OUT, stroke_width=2.2, stroke_linecap="round")


def more_customers():
    p = Pic(96, 96)
    person(p, 60, 22, 1.0, "#f08a3a", "#3a2416")
    person(p, 38, 28, 1.05, "#3a9ae8", "#7a4a26")
    mark_badge(p, 74, 24, 18, tick=False)
    return p


def more_time():
    p = Pic(96, 96)
    for s in (-1, 1):
        p.circle(44 + s * 24, 22, 10, fill="#e5483b", stroke=OUT, stroke_width=3)
        p.line(44 + s * 18, 80, 44 + s * 26, 90, stroke=OUT, stroke_width=5)
    p.circle(44, 52, 33, fill="#e5483b", stroke=OUT, stroke_width=3.5)
    clock_face(p, 44, 52, 26)
    mark_badge(p, 74, 24, 18, tick=False)
    return p


def burn_forgiven():
    p = Pic(96, 96)
    p.ellipse(44, 82, 34, 9, fill="#6a7a88", stroke=OUT, stroke_width=3)
    flame(p, 44, 80, 44, 60)
    mark_badge(p, 72, 66, 20, tick=True)
    return p


def runaway_forgiven():
    p = Pic(96, 96)
    runner(p, 48, 18, 12, "#4a5c6c")
    mark_badge(p, 72, 66, 20, tick=True)
    return p


def build(root):
    more_customers().save(root, "BuyTime/MoreCustomers")
    more_time().save(root, "BuyTime/MoreTime")
    burn_forgiven().save(root, "BuyTime/BurnForgiven")
    runaway_forgiven().save(root, "BuyTime/RunawayForgiven")
