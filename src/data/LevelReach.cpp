/*
 * Works out the most coins a level could pay and measures its star targets against that figure.
 * levelReach multiplies the most customers by the most one of them can bring, taking the dearest
 * dish price, the best interior bonuses and a combo on each dish. checkStarTargets runs it over
 * each level of the restaurants that all three lists cover and refuses a target above the result,
 * with the sum spelled out in the message.
 */
#include "data/LevelReach.h"

#include "data/ContentCheck.h"
#include "data/GameConstant.h"

#include <algorithm>

namespace {

// A timed level releases customers for as long as it lasts, never faster than one every 4 s.
constexpr long long kShortestReleaseSeconds = 4;

/// The highest value of an interior item's bonus over its levels; 0 when the item is absent.
template <class Field> long long bestOf(const InteriorUpgrade& interior, const char* item, Field field) {
    // Starting from 0 means an item whose bonuses are all negative counts the same as an absent
    // one.
    long long best = 0;
    for (const InteriorUpgradeLevel& i : interior.levelDB)
        if (i.InteriorName == item)
            for (const InteriorUpgradeInfo& info : i.levelNumber)
                best = std::max<long long>(best, info.*field);
    return best;
}

} // namespace

LevelReach levelReach(const LevelDB& level, const Restaurant& menu, const InteriorUpgrade& interior) {
    long long dearest = 0;
    // Food ids start at 1 and run through maxFoodId. With maxFoodId 0, or no candidate for any id,
    // dearest stays 0 and the dishes add nothing.
    for (int k = 1; k <= level.maxFoodId; ++k)
        for (const Dish* d : orderCandidates(menu, k, level.ExcludedFood)) {
            const OrderChoice choice = orderChoice(*d, k, level.ExcludedFood);
            // The price comes from the dish level chosen for this k under the level's exclusions,
            // not from the dish's top level. dishLevel counts from 1, so it must be at least 1
            // here.
            dearest = std::max<long long>(
                dearest, d->LevelsNumber[static_cast<std::size_t>(choice.dishLevel - 1)].levelCoins);
        }
    const Dish* side = sideDish(menu);
    const long long sidePrice = side && !side->LevelsNumber.empty() ? side->LevelsNumber[0].levelCoins : 0;
    const long long dishes = level.maxDishesPerCustomer * dearest;
    const long long perDishCombo = GameConstant::comboDishesCoins + GameConstant::comboMaxMultiplierGold;

    LevelReach reach;
    // The profit boost multiplies the dish prices alone; side order, tips and extra coins are
    // added once per customer. The side order earns a combo too, so a customer with 3 dishes
    // counts 4 combos.
    reach.perCustomer = dishes * (1 + GameConstant::profitBoostMultiplier) + sidePrice +
                        bestOf(interior, "TV", &InteriorUpgradeInfo::tipamount) +
                        GameConstant::standardTipBonus +
                        bestOf(interior, "Aquarium", &InteriorUpgradeInfo::extracoins) +
                        (level.maxDishesPerCustomer + 1) * perDishCombo;
    // A timed level rounds its duration up to whole release intervals and adds the customer
    // present at the start: 61 s gives 1 + 64 / 4 = 17 customers, 60 s gives 1 + 63 / 4 = 16.
    reach.customers = level.levelTime > 0
                          ? 1 + (level.levelTime + kShortestReleaseSeconds - 1) / kShortestReleaseSeconds
                          : level.customerNbr;
    return reach;
}

bool checkStarTargets(const std::vector<RestaurantDB>& levels, const std::string& levelsPath,
                      const std::vector<Restaurant>& dishes, const std::vector<InteriorUpgrade>& interior,
                      std::string& error) {
    return check::refusing(error, [&] {
        // The three lists are matched by index, so a restaurant lacking an entry in any of them is
        // not checked.
        for (std::size_t r = 0; r < levels.size() && r < dishes.size() && r < interior.size(); ++r)
            for (const LevelDB& level : levels[r].levelDB) {
                const LevelReach reach = levelReach(level, dishes[r], interior[r]);
                const check::Place at(levelsPath, "restaurant " + std::to_string(r + 1) + " level " +
                                                      std::to_string(level.LevelNumber));
                const std::string how =
                    std::to_string(reach.customers) +
                    (level.levelTime > 0 ? " customers in " + std::to_string(level.levelTime) + " s"
                                         : " customers") +
                    " of at most " + std::to_string(reach.perCustomer) + " coins";
                // A target equal to the reach is accepted; only one coin more is refused.
                for (const auto& [field, target] :
                     {std::pair{"star1", level.star1}, std::pair{"star2", level.star2},
                      std::pair{"star3", level.star3}})
                    at.require(target <= reach.coins(), check::valueOf(field, target) +
                                                            " is above the most coins the level can give (" +
                                                            std::to_string(reach.coins()) + ": " + how + ")");
            }
    });
}
