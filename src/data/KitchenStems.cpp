/*
 * Builds the stem lists from one table of four rows. of() picks a row and adds the suffix, and
 * all() joins its results in restaurant order.
 */
#include "data/KitchenStems.h"

namespace KitchenStems {

namespace {
const std::vector<std::string> kBase[4] = {
    {"CokeMachine", "Fry", "BurgerDish", "HotdogDish", "BurgerPan", "HotdogPan"},
    {"CoffeeMachine", "Soup", "PastaDish", "SalmonDish", "PastaPan", "SalmonPan"},
    {"Tea", "ChineseSoup", "SpringRollsDish", "ChickenWingsDish", "SpringRollsPan", "ChickenWingsPan",
     "ShrimpsPan"},
    {"ShakesMachine", "CreamBlender", "RectangleWaffleDish", "RoundWaffleDish", "RectangleWaffleGrillPan",
     "RoundWaffleGrillPan"},
};
} // namespace

std::vector<std::string> of(int restaurant) {
    if (restaurant < 1 || restaurant > 8) return {};
    // The remainder brings 5 to 8 back to rows 0 to 3: restaurant 6 takes row (6 - 1) % 4 = 1, so
    // its first stem becomes "CoffeeMachine1".
    std::vector<std::string> out = kBase[(restaurant - 1) % 4];
    if (restaurant > 4)
        for (auto& s : out)
            s += "1";
    return out;
}

std::vector<std::string> all() {
    std::vector<std::string> out;
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8})
        for (auto& s : of(r))
            out.push_back(s);
    return out;
}

} // namespace KitchenStems
