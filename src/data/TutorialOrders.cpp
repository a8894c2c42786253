/*
 * Looks up what a tutorial customer orders in a fixed table of level and step ranges. A restaurant
 * is first folded onto one of four kitchens, then the rows are scanned from the top and the first
 * one whose ranges hold both level and step decides. Rows without a dish name cover the stretches
 * in which nothing is ordered.
 */
#include "data/TutorialOrders.h"

namespace {

constexpr int any = TutorialOrder::andAbove;

// kitchen, levels, steps, dish, dish level, stage index, side order
const std::vector<TutorialOrder> script = {
    {1, 1, 1, 0, 2, "burgerDish", 1, 0, false},
    {1, 1, 1, 3, 6, "ColaDish", 1, 0, false},
    {1, 1, 1, 7, any, nullptr, 0, 0, false},
    {1, 2, 2, 0, 9, "hotdogDish", 1, 0, false},
    {1, 2, 2, 10, 14, "FryDish", 1, 0, true},
    {1, 2, 2, 15, any, nullptr, 0, 0, false},
    {1, 3, 3, 0, 15, "hotdogDish", 2, 0, false},
    {1, 3, 3, 16, any, nullptr, 0, 0, false},
    {1, 4, 4, 0, 16, "burgerDish", 2, 0, false},
    {1, 4, 4, 17, any, nullptr, 0, 0, false},
    {1, 5, 7, 0, any, nullptr, 0, 0, false},
    {1, 8, 8, 0, any, "burgerDish", 1, 0, false},
    {1, 9, 9, 0, any, "hotdogDish", 1, 0, false},
    {1, 10, any, 0, any, "burgerDish", 1, 0, false},

    {2, 1, 1, 0, 1, "pastaDish", 2, 0, false},
    {2, 1, 1, 2, 4, "CoffeeDish", 1, 0, false},
    {2, 1, 1, 5, any, nullptr, 0, 0, false},
    {2, 2, 2, 0, 7, "fishDish", 2, 0, false},
    {2, 2, 2, 8, 13, "SoupDish", 1, 0, true},
    {2, 2, 2, 14, any, nullptr, 0, 0, false},
    {2, 3, 3, 0, any, "pastaDish", 3, 2, false},
    {2, 4, 4, 0, any, "pastaDish", 3, 1, false},
    {2, 5, any, 0, any, "CoffeeDish", 1, 0, false},

    {3, 1, 1, 0, 3, "SpringRollsDish", 2, 0, false},
    {3, 1, 1, 4, 6, "ChineseTeaDish", 1, 0, false},
    {3, 1, 1, 7, any, nullptr, 0, 0, false},
    {3, 2, 2, 0, 9, "ChickenWingsDish", 2, 0, false},
    {3, 2, 2, 10, 14, "SoupDish", 1, 0, true},
    {3, 2, 2, 15, any, nullptr, 0, 0, false},
    {3, 3, 3, 0, any, "ShrimpsDish", 2, 0, false},
    {3, 4, 4, 0, any, "SpringRollsDish", 3, 3, false},
    {3, 5, 5, 0, any, "SpringRollsDish", 4, 0, false},
    {3, 6, any, 0, any, "ChineseTeaDish", 1, 0, false},

    {4, 1, 1, 0, 3, "SquaredWafflesDish", 2, 0, false},
    {4, 1, 1, 4, 6, "ShakeDish", 1, 0, false},
    {4, 1, 1, 7, any, nullptr, 0, 0, false},
    {4, 2, 2, 0, 9, "RoundWafflesDish", 2, 0, true},
    {4, 2, 2, 10, any, nullptr, 0, 0, false},
    {4, 3, 3, 0, any, "SquaredWafflesDish", 3, 0, false},
    {4, 4, 4, 0, any, "RoundWafflesDish", 3, 0, false},
    {4, 5, 5, 0, any, "SquaredWafflesDish", 4, 6, false},
    {4, 6, 6, 0, any, "SquaredWafflesDish", 5, 0, false},
    {4, 7, any, 0, any, "ShakeDish", 1, 0, false},
};

} // namespace

const std::vector<TutorialOrder>& tutorialOrders() {
    return script;
}

// The result points into the constant script, so callers may keep it but do not own it. For
// restaurant 1, level 1, step 4 falls in the row for steps 3 to 6 and gives ColaDish, while step 7
// gives nullptr.
const TutorialOrder* tutorialOrder(int restaurant, int level, int step) {
    if (restaurant < 1 || restaurant > 8) return nullptr;
    // Restaurants 5 to 8 wrap round to kitchens 1 to 4: restaurant 6 gives (6 - 1) % 4 + 1 = 2.
    const int kitchen = (restaurant - 1) % 4 + 1;
    for (const TutorialOrder& row : script) {
        if (row.kitchen != kitchen || level < row.firstLevel || level > row.lastLevel ||
            step < row.firstStep || step > row.lastStep)
            continue;
        // A matching row without a dish ends the search too, so a later row with overlapping
        // ranges is never consulted.
        return row.dishName ? &row : nullptr;
    }
    return nullptr;
}
