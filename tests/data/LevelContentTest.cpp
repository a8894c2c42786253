// Design rules of the shipped levels: what makes the 200 levels a game, checked so that a regenerated or
// hand-edited file keeps them.
#include "data/GameConstant.h"
#include "data/LevelDatabase.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// The level file is loaded once for the suite and shared by its tests, which only read it; a test
// that changed db() would alter what later tests see.
class ShippedLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(loadLevelDatabase(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content/levels.json", db(), error))
            << error;
    }
    // The vector lives inside the function so that it is constructed on first use, and the
    // returned reference lets the loader fill it in place.
    static std::vector<RestaurantDB>& db() {
        static std::vector<RestaurantDB> levels;
        return levels;
    }
};

TEST_F(ShippedLevels, CustomerCountsGrowFromAHandfulToAboutTwenty) {
    for (std::size_t r = 0; r < db().size(); ++r) {
        SCOPED_TRACE("restaurant " + std::to_string(r + 1));
        int previous = 0;
        for (const LevelDB& l : db()[r].levelDB) {
            if (l.levelTime > 0) continue; // a timed level's count only bounds what the clock releases
            // Equal counts may follow each other. A skipped timed level leaves previous alone, so
            // the levels around it are compared with each other.
            EXPECT_GE(l.customerNbr, previous) << "level " << l.LevelNumber;
            previous = l.customerNbr;
        }
        EXPECT_LE(db()[r].levelDB.front().customerNbr, 6);
        EXPECT_GE(db()[r].levelDB.back().customerNbr, 18);
        EXPECT_LE(db()[r].levelDB.back().customerNbr, 24);
    }
}

// A nobody-leaves level is lost by the first customer who leaves, so it gives more patience than the
// level before it and stands outside the tightening of the others.
TEST_F(ShippedLevels, PatienceTightensWithinEachRestaurantAndLaterRestaurantsAreHarder) {
    for (std::size_t r = 0; r < db().size(); ++r) {
        SCOPED_TRACE("restaurant " + std::to_string(r + 1));
        const auto& levels = db()[r].levelDB;
        // Index of the last level that was not of type 4. If level 15 is of type 4, level 16 is
        // compared with level 14, so the extra patience in between does not loosen the rule.
        std::size_t previous = 0;
        for (std::size_t l = 1; l < levels.size(); ++l) {
            if (levels[l].levelType == 4) {
                EXPECT_GT(levels[l].customerWaitingTime, levels[l - 1].customerWaitingTime) << "level " << l + 1;
                continue;
            }
            EXPECT_LE(levels[l].customerWaitingTime, levels[previous].customerWaitingTime) << "level " << l + 1;
            previous = l;
        }
        // The steps above allow equal values, so this strict check is what rules out a restaurant
        // whose patience never drops.
        EXPECT_LT(levels.back().customerWaitingTime, levels.front().customerWaitingTime);
        if (r > 0) {
            // First is compared with first and last with last, so a restaurant may open with more
            // patience than the one before it ended with.
            EXPECT_LT(levels.front().customerWaitingTime, db()[r - 1].levelDB.front().customerWaitingTime);
            EXPECT_LT(levels.back().customerWaitingTime, db()[r - 1].levelDB.back().customerWaitingTime);
        }
    }
}

TEST_F(ShippedLevels, EverySecondHalfHasTimedNoBurnAndNobodyLeavesLevels) {
    for (std::size_t r = 0; r < db().size(); ++r) {
        SCOPED_TRACE("restaurant " + std::to_string(r + 1));
        std::set<int> types;
        for (const LevelDB& l : db()[r].levelDB) {
            // Levels 1 to 12 must be of type 1; types gathers only what the levels from 13 on use.
            if (l.LevelNumber < 13) {
                EXPECT_EQ(l.levelType, 1) << "level " << l.LevelNumber;
            } else {
                types.insert(l.levelType);
            }
            if (l.levelType == 2) {
                EXPECT_GE(l.levelTime, 90) << "level " << l.LevelNumber;
                EXPECT_LE(l.levelTime, 180) << "level " << l.LevelNumber;
            } else {
                EXPECT_EQ(l.levelTime, 0) << "level " << l.LevelNumber;
            }
        }
        // Set equality needs each of the four types at least once, type 1 included, and leaves no
        // room for another.
        EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4}));
    }
}

TEST_F(ShippedLevels, OrdersGrowFromOneDishEarlyToThreeLate) {
    for (std::size_t r = 0; r < db().size(); ++r) {
        SCOPED_TRACE("restaurant " + std::to_string(r + 1));
        const auto& levels = db()[r].levelDB;
        EXPECT_EQ(levels.front().maxDishesPerCustomer, 1);
        // Index 12 is level 13. Together with the check below that the value never falls, the
        // three fixed points leave 1 or 2 dishes for levels 2 to 12 and 2 or 3 for the levels
        // between 13 and the last.
        EXPECT_EQ(levels[12].maxDishesPerCustomer, 2);
        EXPECT_EQ(levels.back().maxDishesPerCustomer, 3);
        for (std::size_t l = 1; l < levels.size(); ++l) {
            EXPECT_GE(levels[l].maxDishesPerCustomer, levels[l - 1].maxDishesPerCustomer);
            EXPECT_GE(levels[l].maxFoodId, levels[l - 1].maxFoodId);
        }
    }
}

TEST_F(ShippedLevels, StarTargetsAreDistinctAndGemsSmallExceptAtMilestones) {
    for (std::size_t r = 0; r < db().size(); ++r) {
        for (const LevelDB& l : db()[r].levelDB) {
            SCOPED_TRACE("restaurant " + std::to_string(r + 1) + " level " + std::to_string(l.LevelNumber));
            EXPECT_LT(l.star1, l.star2);
            EXPECT_LT(l.star2, l.star3);
            // One star for an average run, three for a near-perfect one.
            const double ratio = static_cast<double>(l.star1) / l.star3;
            EXPECT_GT(ratio, 0.55);
            EXPECT_LT(ratio, 0.75);
            EXPECT_LE(l.gems, l.LevelNumber == 25 ? 5 : 3);
        }
        // Index 23 is level 24: if that gives 3 gems, the last level must give 4 or 5.
        EXPECT_GT(db()[r].levelDB.back().gems, db()[r].levelDB[23].gems);
    }
}

// A station arriving at level n: its dish is never ordered before n and always may be from n on.
TEST_F(ShippedLevels, DishesOfALaterStationAreHeldBackUntilItsUnlockLevel) {
    struct Station {
        int kitchen; // restaurant of the first kitchen using it; the same kitchen serves restaurant + 4
        const char* dish;
        int unlockLevel;
    };
    // SoupDish is listed twice because restaurants 2 and 3 take its unlock level from different
    // constants.
    const Station stations[] = {
        {1, "hotdogDish", GameConstant::hotdogUnlockLevel},
        {1, "FryDish", GameConstant::friesUnlockLevel},
        {2, "fishDish", GameConstant::salmonUnlockLevel},
        {2, "SoupDish", GameConstant::soupUnlockLevel},
        {3, "ChickenWingsDish", GameConstant::chickenWingsUnlockLevel},
        {3, "ShrimpsDish", GameConstant::shrimpsUnlockLevel},
        {3, "SoupDish", GameConstant::chineseSoupUnlockLevel},
        {4, "RoundWafflesDish", GameConstant::roundWaffleUnlockLevel},
    };
    for (const Station& s : stations) {
        for (int r : {s.kitchen, s.kitchen + 4}) {
            for (const LevelDB& l : db()[r - 1].levelDB) {
                SCOPED_TRACE(std::string(s.dish) + " in restaurant " + std::to_string(r) + " level " +
                             std::to_string(l.LevelNumber));
                // An entry with removeAllLevels false does not count, since it limits the dish
                // without taking it off the menu.
                const bool removed = std::any_of(l.ExcludedFood.begin(), l.ExcludedFood.end(), [&](auto& e) {
                    return e.DishName == s.dish && e.removeAllLevels;
                });
                // Equality tests both directions: with an unlock level of 3, levels 1 and 2 must
                // list the dish as removed and the levels from 3 on must not.
                EXPECT_EQ(removed, l.LevelNumber < s.unlockLevel);
            }
        }
    }
}

TEST_F(ShippedLevels, FromLevelSixEveryKitchenIsCompleteAndNothingIsHeldBack) {
    for (std::size_t r = 0; r < db().size(); ++r) {
        for (const LevelDB& l : db()[r].levelDB) {
            // The constant sets the bound, so the checked levels move with it. An empty list also
            // rules out entries that merely cap a dish.
            if (l.LevelNumber >= GameConstant::raspberryUnlockLevel) {
                EXPECT_TRUE(l.ExcludedFood.empty()) << "restaurant " << r + 1 << " level " << l.LevelNumber;
            }
        }
    }
}

} // namespace
