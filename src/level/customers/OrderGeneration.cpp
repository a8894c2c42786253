/*
 * Builds orders from random draws or a script row. makeOrder() tries the scripted dish first and
 * falls back to randomOrder(), which draws the size, then for each slot a dish level, a dish and a
 * stage. The records point into the restaurant's catalogue, so they are valid only as long as it
 * is.
 */
#include "level/customers/OrderGeneration.h"

#include "platform/Random.h"

namespace {

class GameDice final : public OrderDice {
public:
    int range(int low, int high) override { return engine::Random::Range(low, high); }
    float value() override { return engine::Random::value(); }
};

constexpr float kThreeBecomesTwo = 0.35f; ///< share of three-dish draws cut to two

/// One random dish of dishLevel, or an empty record when no dish can be ordered at that level.
OrderedDish randomDish(const Restaurant* restaurant, int dishLevel, const std::vector<ExcludedFood>& excluded,
                       OrderDice& dice) {
    std::vector<const Dish*> candidates =
        restaurant ? orderCandidates(*restaurant, dishLevel, excluded) : std::vector<const Dish*>{};
    if (candidates.empty()) return {};
    const Dish* dish = candidates[static_cast<size_t>(dice.range(0, static_cast<int>(candidates.size())))];
    // The choice may name another dish level than the one drawn; price and stage both come from
    // the chosen level.
    OrderChoice choice = orderChoice(*dish, dishLevel, excluded);
    const Levels& level = dish->LevelsNumber[static_cast<size_t>(choice.dishLevel - 1)];
    int stage = dice.range(0, choice.stages);
    return {dish, &level.FoodStages[static_cast<size_t>(stage)], level.levelCoins, 0};
}

} // namespace

OrderDice& gameDice() {
    static GameDice dice;
    return dice;
}

Order randomOrder(const Restaurant* restaurant, const OrderLimits& limits, OrderDice& dice) {
    Order order;
    int n = limits.maxDishesPerCustomer;
    if (n >= 2) n = dice.range(1, n + 1);
    // With a maximum of 3, sizes 1, 2 and 3 are drawn equally, then 35% of the threes become twos:
    // about 33%, 45% and 22%.
    if (n == 3 && dice.value() < kThreeBecomesTwo) n = 2;
    order.size = n;
    for (int i = 1; i <= n; ++i) {
        int dishLevel = dice.range(1, limits.maxFoodId + 1);
        OrderedDish d = randomDish(restaurant, dishLevel, limits.excluded, dice);
        // A failed slot is left empty and size stays as drawn: if slot 2 of 3 fails, the dishes
        // keep slots 1 and 3.
        if (!d.dish) {
            order.unorderable.push_back(dishLevel);
            continue;
        }
        d.slot = i;
        order.dishes.push_back(d);
    }
    return order;
}

OrderedDish scriptedDish(const Restaurant* restaurant, const TutorialOrder& row) {
    const Dish* dish =
        restaurant && row.dishName ? dishForOrder(*restaurant, row.dishName, row.dishLevel) : nullptr;
    if (!dish) return {};
    const Levels& level = dish->LevelsNumber[static_cast<size_t>(row.dishLevel - 1)];
    // The row's stage index is checked against the catalogue, so a bad one gives an empty record.
    if (row.stageIndex < 0 || row.stageIndex >= static_cast<int>(level.FoodStages.size())) return {};
    return {dish, &level.FoodStages[static_cast<size_t>(row.stageIndex)], level.levelCoins, 1};
}

Order makeOrder(const Restaurant* restaurant, const OrderLimits& limits, const TutorialOrder* script,
                OrderDice& dice) {
    OrderedDish scripted = script ? scriptedDish(restaurant, *script) : OrderedDish{};
    Order order = scripted.dish ? Order{1, {scripted}, {}, false} : randomOrder(restaurant, limits, dice);
    // Set after either branch, so a random fallback keeps the script's side order.
    order.sideOrder = script && script->sideOrder;
    return order;
}

OrderedDish sideOrder(const Restaurant* restaurant) {
    const Dish* side = restaurant ? sideDish(*restaurant) : nullptr;
    if (!side || side->LevelsNumber.empty() || side->LevelsNumber[0].FoodStages.empty()) return {};
    const Levels& level = side->LevelsNumber[0];
    return {side, &level.FoodStages[0], level.levelCoins, 1};
}
