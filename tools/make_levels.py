#!/usr/bin/env python3
"""Writes content/levels.json, the 8 x 25 level records, from a small model of each kitchen.

The model says which dish levels and food stages each kitchen can cook from which level on (the
stations' unlock levels) and what the dishes pay. From it the generator derives, per level, the dish
levels orders may use (maxFoodId), the ExcludedFood entries that keep orders to what the kitchen has,
and star targets from the coins a perfect run would earn. Run it from anywhere:

    python3 tools/make_levels.py            # rewrites content/levels.json
    python3 tools/make_levels.py --check    # fails when the file differs from what it would write
"""

import json
import math
import pathlib
import sys

LEVELS = 25
RESTAURANTS = 8

# Unlock levels of the kitchen items, as in GameConstant.
CHEESE, RICE, STRAWBERRY = 1, 1, 1
HOTDOG, FRIES, COOKIES, SALMON, COOKIE_CAKE, SOUP, LEMON = 2, 2, 2, 2, 2, 2, 2
CHICKEN_WINGS, CHINESE_COOKIE_CAKE, CHINESE_SOUP, TOMATO_SAUCE = 2, 2, 2, 2
AUSTRALIAN_COOKIE_CAKE, ROUND_WAFFLE, HONEY = 2, 2, 2
MUSTARD_AND_KETCHUP, MAYO, HERBS, SHRIMPS, CHINESE_MAYO, CREAM = 3, 3, 3, 3, 3, 3
TOMATO, LETTUCE, CHILLI, SOY_SAUCE, TUBE_CREAM = 4, 4, 4, 4, 4
BROCCOLI, BLUEBERRY = 5, 5
RASPBERRY = 6

FOOD, DRINK, SIDE = "food", "drink", "side"

# Per kitchen, the dishes in catalogue order: (DishName, kind, dish levels). A dish level lists its food
# stages in catalogue order, each as the level from which the kitchen can make it (the latest unlock
# level of the items on the plate). Stages that need later items come last, so that "the first n stages"
# is what an early kitchen can make.
KITCHENS = {
    # Restaurants 1 and 5: burger grill, hot dogs, fryer, cola.
    1: [
        ("burgerDish", FOOD, [[1], [TOMATO, LETTUCE], [max(TOMATO, LETTUCE)]]),
        ("hotdogDish", FOOD, [[HOTDOG], [MUSTARD_AND_KETCHUP] * 2, [MUSTARD_AND_KETCHUP]]),
        ("FryDish", FOOD, [[FRIES]]),
        ("ColaDish", DRINK, [[1]]),
        ("CookieDish", SIDE, [[COOKIES]]),
    ],
    # Restaurants 2 and 6: pasta, salmon, soup, coffee.
    2: [
        ("pastaDish", FOOD, [[1], [CHEESE, HERBS, CHILLI], [CHILLI, CHILLI, HERBS]]),
        ("fishDish", FOOD, [[SALMON], [LEMON, MAYO], [MAYO]]),
        ("SoupDish", FOOD, [[SOUP]]),
        ("CoffeeDish", DRINK, [[1]]),
        ("CookieCakeDish", SIDE, [[COOKIE_CAKE]]),
    ],
    # Restaurants 3 and 7: spring rolls, chicken wings, shrimps, soup, tea.
    3: [
        ("SpringRollsDish", FOOD,
         [[1], [RICE, TOMATO_SAUCE, SOY_SAUCE], [TOMATO_SAUCE, SOY_SAUCE, SOY_SAUCE, SOY_SAUCE], [BROCCOLI]]),
        ("ChickenWingsDish", FOOD, [[CHICKEN_WINGS], [TOMATO_SAUCE, CHINESE_MAYO], [CHINESE_MAYO]]),
        ("ShrimpsDish", FOOD, [[SHRIMPS], [CHINESE_MAYO, SOY_SAUCE], [SOY_SAUCE]]),
        ("SoupDish", FOOD, [[CHINESE_SOUP]]),
        ("ChineseTeaDish", DRINK, [[1]]),
        ("ChineseCookieCakeDish", SIDE, [[CHINESE_COOKIE_CAKE]]),
    ],
    # Restaurants 4 and 8: square and round waffles, shakes.
    4: [
        ("SquaredWafflesDish", FOOD,
         [[1], [STRAWBERRY, HONEY], [HONEY, CREAM, CREAM],
          [CREAM, TUBE_CREAM, TUBE_CREAM, TUBE_CREAM, BLUEBERRY, BLUEBERRY, BLUEBERRY], [RASPBERRY]]),
        ("RoundWafflesDish", FOOD, [[ROUND_WAFFLE], [HONEY, CREAM], [TUBE_CREAM]]),
        ("ShakeDish", DRINK, [[1]]),
        ("AustralianCookieCakeDish", SIDE, [[AUSTRALIAN_COOKIE_CAKE]]),
    ],
}


def kitchen_of(r):
    return (r - 1) % 4 + 1


def price(r, kind, levels, k):
    """Coins of dish level k; the dish catalogue is to use the same prices."""
    if kind == DRINK:
        return 8 + 2 * (r - 1)
    if kind == SIDE:
        return 5 + (r - 1)
    if len(levels) == 1:
        return 12 + 2 * (r - 1)
    return 10 + 2 * (r - 1) + 4 * (k - 1)


def limits(levels, l, max_food_id):
    """What level l's kitchen can make of one dish: None when nothing, else (dish level cap, stage limit)."""
    makeable = []
    for stages in levels:
        n = 0
        while n < len(stages) and stages[n] <= l:
            n += 1
        if n == 0:
            break
        makeable.append(n)
    if not makeable:
        return None
    cap = len(makeable)
    short = [n for k, n in enumerate(makeable[:max_food_id]) if n < len(levels[k])]
    return cap, min(short) if short else 0


def exclusions(r, l, max_food_id):
    entries = []
    for name, kind, levels in KITCHENS[kitchen_of(r)]:
        if kind == SIDE:
            continue
        got = limits(levels, l, max_food_id)
        if got is None:
            entries.append({"DishName": name, "removeAllLevels": True, "maxLevelNumber": 0,
                            "maxFoodStageNumber": 0})
            continue
        cap, stage_limit = got
        level_cap = cap if cap < min(len(levels), max_food_id) else 0
        if level_cap or stage_limit:
            entries.append({"DishName": name, "removeAllLevels": False, "maxLevelNumber": level_cap,
                            "maxFoodStageNumber": stage_limit})
    return entries


def makeable_dish_level(r, l):
    best = 0
    for _, kind, levels in KITCHENS[kitchen_of(r)]:
        got = limits(levels, l, 99) if kind != SIDE else None
        if got:
            best = max(best, got[0])
    return best


def dish_level_target(r, l):
    # Later restaurants bring richer dishes a little sooner.
    shift = 0 if r <= 4 else 2
    return 1 + sum(l >= step - shift for step in (2, 6, 11, 17))


def expected_dish_coins(r, l, max_food_id, excluded):
    """Average price of one ordered dish, drawn as orders are drawn."""
    by_name = {e["DishName"]: e for e in excluded}
    total = 0.0
    for k in range(1, max_food_id + 1):
        candidates = [(n, kind, lv) for n, kind, lv in KITCHENS[kitchen_of(r)]
                      if kind != SIDE and len(lv) >= k and not by_name.get(n, {}).get("removeAllLevels")]
        assert candidates, f"restaurant {r} level {l}: no dish for dish level {k}"
        share = 0.0
        for name, kind, levels in candidates:
            cap = by_name.get(name, {}).get("maxLevelNumber", 0)
            level = min(k, cap) if cap >= 1 else k
            share += price(r, kind, levels, level)
        total += share / len(candidates)
    return total / max_food_id


def expected_dishes(max_dishes):
    if max_dishes == 1:
        return 1.0
    if max_dishes == 2:
        return 1.5
    return 1 / 3 + 2 * (1 / 3 + 0.35 / 3) + 3 * (0.65 / 3)


# Goal types of levels 13 to 17, rotated per restaurant, and of levels 18 to 24. The no-burn and
# nobody-leaves goals come while orders are still short: with three dishes a customer they ask for more
# than one chef can give.
EARLY_SECOND_HALF = [4, 1, 3, 2, 1]
LATE_SECOND_HALF = [1, 2, 1, 1, 2, 1, 1]
NOBODY_LEAVES_PATIENCE = 1.3


def level_type(r, l):
    if l < 13 or l == LEVELS:
        return 1
    if l < 18:
        return EARLY_SECOND_HALF[(l - 13 + 2 * (r - 1)) % len(EARLY_SECOND_HALF)]
    return LATE_SECOND_HALF[l - 18]


def round_to(value, step=5):
    return max(step, int(step * round(value / step)))


def make_level(r, l):
    tier = r - 1
    ltype = level_type(r, l)
    along = (l - 1) / (LEVELS - 1)

    # One chef walks the whole kitchen at 1.5 units a second and carries two plates: a customer waits
    # for the walks to every station of a two- or three-dish order and for the tables before it.
    first, last = 90 - 2 * tier, 70 - 2 * tier
    patience = round(first + (last - first) * along)
    # When one customer leaving loses the level, the walks of a two-dish order must fit with room to
    # spare even for the customer served last.
    if ltype == 4:
        patience = round(patience * NOBODY_LEAVES_PATIENCE)

    max_dishes = 1
    if l >= 9 - tier // 2:
        max_dishes = 2
    if l >= 22 - tier // 3:
        max_dishes = 3

    max_food_id = min(dish_level_target(r, l), makeable_dish_level(r, l))
    excluded = exclusions(r, l, max_food_id)

    tip = 1  # the standard tip; interior upgrades only add to it
    side = 0.25 * (5 + tier) if l >= 2 else 0.0
    per_customer = expected_dishes(max_dishes) * expected_dish_coins(r, l, max_food_id, excluded) + tip + side

    if ltype == 2:
        level_time = 90 + 10 * round((l - 13) * 9 / 12)
        interval = 10 if r == 1 else 8
        released = level_time // interval + 1
        # Room for every customer the clock and one extra-time offer can release, so the count never ends it.
        customers = released + 4
        # The clock releases more customers than one chef can serve: the targets go by the chef's pace,
        # and a third dish of an order is one more station to walk to and one more topping run.
        pace = 16 + 2 * (max_dishes - 1) + (2 if max_dishes == 3 else 0)
        served = (level_time - 12) // pace + 1
    else:
        level_time = 0
        customers = round((4 + tier // 3) + 16 * along)
        served = customers

    perfect = served * per_customer
    share1 = 0.52 + 0.003 * tier - (0.01 if ltype in (3, 4) else 0.0)
    star1 = round_to(share1 * perfect)
    star2 = max(star1 + 5, round_to(0.76 * perfect))
    star3 = max(star2 + 5, round_to(0.9 * perfect))
    # Rounding must not pull one star below 55% of three on the small early targets.
    star1 = max(star1, 5 * math.ceil(0.56 * star3 / 5))

    if l == LEVELS:
        gems = 5
    elif l % 5 == 0:
        gems = 3
    elif ltype != 1:
        gems = 2
    else:
        gems = 1 if l % 2 == 0 else 0

    return {
        "LevelNumber": l, "gems": gems, "customerNbr": customers, "maxFoodId": max_food_id,
        "levelType": ltype, "customerWaitingTime": patience, "levelTime": level_time,
        "star1": star1, "star2": star2, "star3": star3, "maxDishesPerCustomer": max_dishes,
        "ExcludedFood": excluded,
    }


def render():
    lines = ['{', '  "restaurants": [']
    for r in range(1, RESTAURANTS + 1):
        lines.append('    {')
        lines.append(f'      "RestaurantName": "Restaurant{r}",')
        lines.append('      "levelDB": [')
        records = [json.dumps(make_level(r, l)) for l in range(1, LEVELS + 1)]
        lines.extend('        ' + rec + (',' if i < LEVELS - 1 else '') for i, rec in enumerate(records))
        lines.append('      ]')
        lines.append('    }' + (',' if r < RESTAURANTS else ''))
    lines += ['  ]', '}', '']
    return '\n'.join(lines)


def main():
    target = pathlib.Path(__file__).resolve().parent.parent / "content" / "levels.json"
    text = render()
    if "--check" in sys.argv:
        if target.read_text() != text:
            sys.exit(f"{target}: differs from tools/make_levels.py's output")
        return
    target.write_text(text)


if __name__ == "__main__":
    main()
