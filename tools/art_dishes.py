"""The plate stages of every dish, as the counter plate, the chef's hand and the order banner show them.

Each stage name is the dish's base followed by the items put on it, oldest first ("PastaCheeseHerbs"); the
picture draws those items in that order, so the stages of one dish build on each other. Every picture is a
120x100 box with the plate's centre low in it, so stages swap in place.
"""

import art_cook as ck
import art_kitchen as kt
from svgart import OUT, Pic, dark

W, H = 120, 100
PY = 74  # plate centre

STAGES = {
    "Burger": ["BurgerBunPatty", "BurgerTomato", "BurgerSalad", "BurgerTomatoSalad", "HotDogBunSausage",
               "HotDogKetchup", "HotDogMustard", "HotDogKetchupMustard", "Fries", "Cola", "Cookie"],
    "Pasta": ["PastaPlain", "PastaCheese", "PastaHerbs", "PastaChilli", "PastaCheeseChilli", "PastaChilliHerbs",
              "PastaCheeseHerbs", "SalmonFillet", "SalmonLemon", "SalmonMayo", "SalmonLemonMayo", "Soup", "Coffee",
              "CookieCake"],
    "Chinese": ["SpringRolls", "SpringRollsRice", "SpringRollsTomatoSauce", "SpringRollsSoySauce",
                "SpringRollsRiceTomatoSauce", "SpringRollsRiceSoySauce", "SpringRollsTomatoSauceSoySauce",
                "SpringRollsSoySauceRice", "SpringRollsRiceTomatoSauceBroccoli", "ChickenWings",
                "ChickenWingsTomatoSauce", "ChickenWingsMayo", "ChickenWingsTomatoSauceMayo", "Shrimps",
                "ShrimpsMayo", "ShrimpsSoySauce", "ShrimpsMayoSoySauce", "Soup", "Tea", "CookieCake"],
    "Waffles": ["SquaredWaffle", "SquaredWaffleStrawberry", "SquaredWaffleHoney", "SquaredWaffleStrawberryHoney",
                "SquaredWaffleStrawberryCream", "SquaredWaffleHoneyCream", "SquaredWaffleStrawberryHoneyCream",
                "SquaredWaffleStrawberryHoneyTubeCream", "SquaredWaffleStrawberryCreamTubeCream",
                "SquaredWaffleHoneyCreamTubeCream", "SquaredWaffleStrawberryHoneyBlueberry",
                "SquaredWaffleStrawberryCreamBlueberry", "SquaredWaffleHoneyCreamBlueberry",
                "SquaredWaffleStrawberryHoneyBlueberryRaspberry", "RoundWaffle", "RoundWaffleHoney",
                "RoundWaffleCream", "RoundWaffleHoneyTubeCream", "Shake", "CookieCake"],
}

# longest first, so that "TomatoSauce" is not read as "Tomato" and "TubeCream" not as "Cream"
TOKENS = ["TomatoSauce", "SoySauce", "TubeCream", "Strawberry", "Blueberry", "Raspberry", "Broccoli", "Ketchup",
          "Mustard", "Cheese", "Chilli", "Herbs", "Lemon", "Tomato", "Salad", "Honey", "Cream", "Mayo", "Rice"]
BASES = ["BurgerBunPatty", "Burger", "HotDogBunSausage", "HotDog", "PastaPlain", "Pasta", "SalmonFillet",
         "Salmon", "SpringRolls", "ChickenWings", "Shrimps", "SquaredWaffle", "RoundWaffle"]
# the dish a base belongs to, when a stage is named without its first item
DISH_OF = {"BurgerBunPatty": "Burger", "HotDogBunSausage": "HotDog", "PastaPlain": "Pasta",
           "SalmonFillet": "Salmon"}


def parse(name):
    base = next((b for b in BASES if name.startswith(b)), None)
    if base is None:
        return name, []
    rest = name[len(base):]
    items = []
    while rest:
        tok = next(t for t in TOKENS if rest.startswith(t))
        items.append(tok)
        rest = rest[len(tok):]
    return DISH_OF.get(base, base), items


# toppings ----------------------------------------------------------------------------------------------


def zigzag(p, x, y, w, col, amp=4):
    d = "M%.1f %.1f" % (x - w / 2, y)
    for i in range(1, 9):
        d += "L%.1f %.1f" % (x - w / 2 + w * i / 8, y + (-amp if i % 2 else amp))
    p.path(d, fill="none", stroke=dark(col, 0.4), stroke_width=6.5, stroke_linecap="round", stroke_linejoin="round")
    p.path(d, fill="none", stroke=col, stroke_width=4, stroke_linecap="round", stroke_linejoin="round")


def grated_cheese(p, x, y, w):
    for i in range(16):
        gx = x - w / 2 + (i * 37 % 29) / 29 * w
        gy = y - 6 + (i * 23 % 13)
        p.rect(gx, gy, 8, 2.6, 1.3, fill="#fff6d0", stroke="#b89a4a", stroke_width=0.9,
               transform="rotate(%d %.1f %.1f)" % (i * 47 % 180, gx, gy))


def herbs_scatter(p, x, y, w):
    for i in range(7):
        ck.herb_leaf(p, x - w / 2 + (i * 41 % 31) / 31 * w, y - 5 + (i * 17 % 11), 5.5, i * 50)


def chilli_scatter(p, x, y, w):
    for i in range(6):
        ck.chilli_ring(p, x - w / 2 + (i * 43 % 29) / 29 * w, y - 4 + (i * 19 % 11), 3.6)


def sauce_pool(p, x, y, rx, col):
    p.ellipse(x, y, rx, rx * 0.38, fill=col, stroke=dark(col, 0.4), stroke_width=2)
    p.ellipse(x - rx * 0.3, y - rx * 0.12, rx * 0.3, rx * 0.08, fill="#ffffff", opacity=0.45)


def mayo_dollop(p, x, y, s):
    ck.cream_swirl(p, x, y, s, "#fffbe8")


# dishes ------------------------------------------------------------------------------------------------


def burger(p, items):
    kt.plate(p, "burger", 60, PY)
    kt.bun_bottom(p, 60, PY - 6, 64, 12)
    ck.patty(p, 60, PY - 14, 0.98, "Done")
    y = PY - 22
    for it in items:
        if it == "Tomato":
            for dx in (-18, 0, 18):
                ck.tomato_slice(p, 60 + dx, y + 2, 10)
            y -= 4
        elif it == "Salad":
            ck.lettuce_leaf(p, 60, y + 3, 74, 12)
            y -= 4
    kt.bun_top(p, 60, y, 66, 28)


def hotdog(p, items):
    kt.plate(p, "boat", 60, PY)
    # the bun's back half, the sausage in it, then the front half
    p.rect(16, PY - 30, 88, 20, 10, fill="#e8a04a", stroke=OUT, stroke_width=2.8)
    p.rect(24, PY - 27, 40, 4, 2, fill="#ffffff", opacity=0.35)
    ck.sausage(p, 60, PY - 16, 1.22, "Done")
    p.path("M16 %dQ60 %d 104 %dV%dQ104 %d 94 %dH26Q16 %d 16 %dZ" % (PY - 12, PY - 4, PY - 12, PY - 6, PY + 2,
                                                                    PY + 2, PY + 2, PY - 6),
           fill="#f0b050", stroke=OUT, stroke_width=2.8, stroke_linejoin="round")
    for i, it in enumerate(items):
        zigzag(p, 60, PY - 19 + i * 4, 60, {"Ketchup": "#e5322a", "Mustard": "#ffc21a"}[it], 3.5)


def pasta(p, items):
    kt.plate(p, "pasta", 60, PY)
    ck.pasta(p, 60, PY - 8, 1.15, "Done")
    for it in items:
        {"Cheese": lambda: grated_cheese(p, 60, PY - 12, 50), "Herbs": lambda: herbs_scatter(p, 60, PY - 12, 48),
         "Chilli": lambda: chilli_scatter(p, 60, PY - 10, 46)}[it]()


def salmon(p, items):
    kt.plate(p, "fish", 60, PY)
    ck.salmon(p, 58, PY - 8, 1.15, "Done")
    for it in items:
        if it == "Lemon":
            ck.lemon_slice(p, 88, PY - 12, 12)
        else:
            mayo_dollop(p, 40, PY - 14, 11)


def spring_rolls(p, items):
    kt.plate(p, "rolls", 60, PY)
    ck.spring_rolls(p, 66, PY - 8, 0.8, "Done", 3)
    seen = []
    for it in items:
        if it == "Rice":
            if "SoySauce" in seen:
                ck.rice_mound(p, 64, PY - 14, 58, 24)
            else:
                ck.rice_mound(p, 30, PY + 2, 44, 24)
        elif it == "TomatoSauce":
            sauce_pool(p, 92, PY + 3, 17, "#e5322a")
        elif it == "SoySauce":
            zigzag(p, 66, PY - 12, 46, "#4a2410", 3)
        elif it == "Broccoli":
            ck.broccoli(p, 26, PY - 14, 8)
            ck.broccoli(p, 40, PY - 16, 7)
        seen.append(it)


def chicken_wings(p, items):
    kt.plate(p, "wings", 60, PY)
    ck.wings(p, 52, PY - 16, 0.9, "Done")
    ck.wings(p, 70, PY - 12, 0.8, "Done")
    for i, it in enumerate(items):
        zigzag(p, 60, PY - 18 + i * 6, 52, {"TomatoSauce": "#e5322a", "Mayo": "#fffbe8"}[it], 3.5)


def shrimps(p, items):
    kt.plate(p, "shrimps", 60, PY)
    ck.herb_leaf(p, 30, PY - 4, 10, -20, "#5ab84a")
    ck.shrimps(p, 60, PY - 10, 1.0, "Done")
    for it in items:
        if it == "Mayo":
            mayo_dollop(p, 90, PY - 4, 8)
        else:
            zigzag(p, 60, PY - 14, 44, "#4a2410", 3)


def waffle(p, items, square):
    kt.plate(p, "squarewaffle" if square else "roundwaffle", 60, PY)
    # lay the waffle down on the plate
    p.group(transform="translate(0 %.1f) scale(1 0.72)" % ((PY - 6) * 0.28))
    ck.waffle(p, 60, PY - 6, 1.05 if square else 1.1, "Done", square)
    p.end()
    for it in items:
        if it == "Strawberry":
            for x, y in ((40, PY - 16), (80, PY - 14)):
                ck.strawberry(p, x, y, 8, half=True)
        elif it == "Honey":
            ck.honey_drizzle(p, 60, PY - 6, 52)
        elif it == "Cream":
            ck.cream_swirl(p, 60, PY - 14, 13)
        elif it == "TubeCream":
            ck.tube_cream_line(p, 60, PY + 2, 50)
        elif it == "Blueberry":
            for x, y in ((34, PY - 4), (86, PY - 4), (46, PY + 2)):
                ck.blueberry(p, x, y, 5)
        elif it == "Raspberry":
            for x, y in ((74, PY + 2), (90, PY - 12)):
                ck.raspberry(p, x, y, 5.5)


def in_cup(p, kind):
    p.group(transform="translate(30 2)")
    kt.draw_cup(p, kind, 1)
    p.end()


def soup(p, chinese):
    kt.plate(p, "chinesesoup" if chinese else "soup", 60, PY)
    if chinese:
        p.ellipse(60, PY - 8, 34, 8, fill="#f2c860")
        for i in range(4):
            p.path("M%d %dQ%d %d %d %d" % (36 + i * 12, PY - 8, 42 + i * 12, PY - 14, 48 + i * 12, PY - 7),
                   fill="none", stroke="#fff4c0", stroke_width=2.5)
        for x in (46, 66, 78):
            p.circle(x, PY - 9, 3, fill="#5ab84a", stroke="#2a6a22", stroke_width=1)
    else:
        p.ellipse(60, PY - 8, 34, 8, fill="#e5482a")
        p.ellipse(52, PY - 10, 10, 2.5, fill="#ff9a7a")
        ck.herb_leaf(p, 66, PY - 9, 5, 30)
        ck.herb_leaf(p, 72, PY - 8, 4.5, -40)
    steam(p, 60, PY - 20)


def steam(p, x, y):
    for dx in (-10, 8):
        p.path("M%d %dQ%d %d %d %dQ%d %d %d %d" % (x + dx, y, x + dx - 5, y - 7, x + dx, y - 13, x + dx + 5,
                                                   y - 19, x + dx, y - 25),
               fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.85)


def coffee(p):
    kt.plate(p, "cookie", 60, PY + 4)
    p.group(transform="translate(32 -8)")
    kt.draw_cup(p, "Coffee", 1)
    p.end()


def fries(p):
    ck.fries(p, 60, PY - 30, 0.9, "Done")
    kt.plate(p, "carton", 60, PY)


def cookies(p):
    kt.plate(p, "cookie", 60, PY)
    kt.cookie(p, 50, PY - 10, 15)
    kt.cookie(p, 70, PY - 14, 15)


def tea(p):
    kt.plate(p, "cookie", 60, PY)
    p.group(transform="translate(30 -16)")
    kt.draw_cup(p, "Tea", 1)
    p.end()


def on_saucer(fn, *args):
    def draw(p):
        kt.plate(p, "cookie", 60, PY)
        fn(p, *args)
    return draw


SPECIAL = {
    ("Burger", "Fries"): fries,
    ("Burger", "Cola"): lambda p: in_cup(p, "Cola"),
    ("Burger", "Cookie"): cookies,
    ("Pasta", "Soup"): lambda p: soup(p, False),
    ("Pasta", "Coffee"): coffee,
    ("Pasta", "CookieCake"): on_saucer(kt.sliced_cake, 60, PY - 22, 24),
    ("Chinese", "Soup"): lambda p: soup(p, True),
    ("Chinese", "Tea"): tea,
    ("Chinese", "CookieCake"): on_saucer(kt.moon_cake, 60, PY - 10, 24),
    ("Waffles", "Shake"): lambda p: in_cup(p, "Shake"),
    ("Waffles", "CookieCake"): on_saucer(kt.oat_cake, 58, PY - 8, 20),
}

DRAW = {
    "Burger": burger, "HotDog": hotdog, "Pasta": pasta, "Salmon": salmon, "SpringRolls": spring_rolls,
    "ChickenWings": chicken_wings, "Shrimps": shrimps,
    "SquaredWaffle": lambda p, items: waffle(p, items, True), "RoundWaffle": lambda p, items: waffle(p, items, False),
}


def stage(folder, name):
    p = Pic(W, H)
    kt.shadow(p, 60, PY + 18, 50, 5)
    if (folder, name) in SPECIAL:
        SPECIAL[(folder, name)](p)
    else:
        dish, items = parse(name)
        DRAW[dish](p, items)
    return p


def build(root):
    for folder, names in STAGES.items():
        for name in names:
            stage(folder, name).save(root, "Food/%s/%s" % (folder, name))
