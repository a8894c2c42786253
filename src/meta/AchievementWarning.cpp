/*
 * Measures the player's stored progress against a table of thresholds and lights a sign while a
 * reached achievement waits to be claimed. A table row says what to measure; progress() reads that
 * figure from the profile, target() gives the figure to reach, and holds() compares them. check()
 * moves an index from Open to Reached in the stored state and leaves saving to its caller. The
 * sign is refreshed at start and after a claim announced by Achievements, which is what turns
 * Reached into Claimed.
 */
#include "meta/AchievementWarning.h"

#include "data/GameConstant.h"
#include "meta/Achievements.h"
#include "platform/Node.h"
#include "platform/ProfileStore.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"

using engine::Prefs;

engine::Handle<AchievementWarning> AchievementWarning::instance;

namespace {

// Names the source of a figure. progress() needs a case for each kind, as one without a case would
// fall through to 0.
enum class Kind { LevelsWon, OverallLevel, Customers, Dishes, Restaurants, Coins, Gems, Interior, Kitchen };

// A row's position in kRows is the achievement's number in the stored keys and in the handlers at
// the end, so inserting or reordering rows would attach saved states to other achievements.
struct Row {
    Kind kind;
    int figure; ///< the threshold, or the restaurant of an upgrade counter
    // Set for the interior rows, where the counter must equal the maximum; the other rows accept a
    // figure at or above the target.
    bool exact = false;
};

// Level 30 lies in the second restaurant, so the level achievements count every restaurant's levels.
const Row kRows[AchievementWarning::count] = {
    {Kind::LevelsWon, 1},
    {Kind::OverallLevel, 10},
    {Kind::OverallLevel, 20},
    {Kind::OverallLevel, 30},
    {Kind::Customers, 100},
    {Kind::Customers, 200},
    {Kind::Customers, 300},
    {Kind::Dishes, 200},
    {Kind::Dishes, 400},
    {Kind::Dishes, 600},
    {Kind::Restaurants, GameConstant::RestaurantsNumber},
    {Kind::Coins, 500},
    {Kind::Coins, 3000},
    {Kind::Coins, 6000},
    {Kind::Gems, 20},
    {Kind::Gems, 50},
    {Kind::Gems, 100},
    {Kind::Interior, 1, true},
    {Kind::Interior, 2, true},
    {Kind::Interior, 3, true},
    {Kind::Kitchen, 1},
    {Kind::Kitchen, 2},
    {Kind::Kitchen, 3},
};

// Reads a running total of restaurant 1, such as "Restaurant1_totalCoins"; other restaurants'
// totals do not count.
int firstRestaurant(const char* total) {
    return Prefs::GetInt(std::string("Restaurant1_") + total);
}

std::string upgradeKey(int restaurant, const char* what) {
    return "RESTAURANT_" + std::to_string(restaurant) + "_MAX_" + what + "_UPGRADES";
}

bool valid(int i) {
    return i >= 0 && i < AchievementWarning::count;
}

} // namespace

int AchievementWarning::state(int i) {
    return Prefs::GetInt(key(i));
}

// Searches backwards from the last level of the last restaurant, so the first win found is the
// highest and unwon levels below it do not matter. If a restaurant had 20 levels, a win at
// restaurant 2, level 3 would give (2 - 1) * 20 + 3 = 23.
int AchievementWarning::highestLevelWon() {
    const int levels = GameConstant::RESTAURANT_MAX_LEVELS_OVERALL;
    for (int r = GameConstant::RestaurantsNumber; r >= 1; --r)
        for (int l = levels; l >= 1; --l) {
            std::vector<int> record =
                Prefs::GetIntArray("Restaurant" + std::to_string(r) + "_level_" + std::to_string(l));
            // An empty record is ruled out before its first element is read; a first element of 1
            // marks a win.
            if (!record.empty() && record[0] == 1) return (r - 1) * levels + l;
        }
    return 0;
}

int AchievementWarning::progress(int i) {
    if (!valid(i)) return 0;
    const Row& row = kRows[i];
    switch (row.kind) {
    case Kind::LevelsWon:
        return highestLevelWon();
    case Kind::OverallLevel:
        // With level 9 as the highest won this gives 10, so the row with figure 10 is reached by
        // winning level 9.
        return highestLevelWon() + 1; // the level to be played next
    case Kind::Customers:
        return firstRestaurant("totalCustomers");
    case Kind::Dishes:
        return firstRestaurant("totalDishes");
    case Kind::Restaurants:
        return GlobalFunctions::getUnlockedRestaurant();
    case Kind::Coins:
        return firstRestaurant("totalCoins");
    case Kind::Gems:
        return firstRestaurant("totalGems");
    case Kind::Interior:
        return Prefs::GetInt(upgradeKey(row.figure, "INTERIOR"));
    case Kind::Kitchen:
        return Prefs::GetInt(upgradeKey(row.figure, "KITCHEN"));
    }
    return 0;
}

int AchievementWarning::target(int i) {
    if (!valid(i)) return 0;
    const Row& row = kRows[i];
    // Restaurants count from 1 and the upgrade arrays from 0, so restaurant 2 reads element 1. The
    // index is used for the two upgrade kinds only.
    const auto r = static_cast<size_t>(row.figure - 1);
    if (row.kind == Kind::Interior) return GameConstant::RESTAURANT_MAX_INTERIOR_UPGRADES[r];
    if (row.kind == Kind::Kitchen) return GameConstant::RESTAURANT_MAX_KITCHEN_UPGRADES[r];
    return row.figure;
}

bool AchievementWarning::holds(int i) {
    if (!valid(i)) return false;
    return kRows[i].exact ? progress(i) == target(i) : progress(i) >= target(i);
}

// Returns true only when it wrote Reached, which tells the caller that a save is due. Testing the
// state first means a figure that falls later cannot reopen an achievement.
bool AchievementWarning::check(int i) {
    if (state(i) != Open || !holds(i)) return false;
    Prefs::SetInt(key(i), Reached);
    return true;
}

bool AchievementWarning::checkForNewAchievements() {
    bool changed = false;
    // check(i) stands left of the ||; the other way round, the first change would short-circuit
    // the checks of the remaining indices.
    for (int i = 0; i < count; ++i)
        changed = check(i) || changed;
    if (changed) Prefs::Save();
    // A second pass is needed because an achievement reached earlier and still unclaimed counts as
    // no change above, yet must light the sign.
    for (int i = 0; i < count; ++i)
        if (state(i) == Reached) return true;
    return false;
}

void AchievementWarning::onEnable() {
    instance = this;
    currentRestaurant = LevelsSet::getCurrentRestaurant();
    currentRestaurantLevel = LevelsSet::getCurrentLevelRestaurant();
}

void AchievementWarning::start() {
    // A claim on the screen may leave nothing to claim.
    Achievements::claimed.connect(this, [this] { refresh(); });
    refresh();
}

// The checks run as the argument of setActive, so without a sign node this call neither checks nor
// saves.
void AchievementWarning::refresh() {
    if (engine::Node* sign = achievementWarning.get()) sign->setActive(checkForNewAchievements());
}

void AchievementWarning::hideWarningSign() {
    if (engine::Node* sign = achievementWarning.get()) sign->setActive(false);
}

// From here to the end, each handler checks one fixed row of kRows, from 0 for the first win to 22
// for the third restaurant's kitchen. It saves only on a change and leaves the sign as it is until
// the next refresh.
void AchievementWarning::firstLevelFinish() {
    if (check(0)) Prefs::Save();
}
void AchievementWarning::LevelTenFinish() {
    if (check(1)) Prefs::Save();
}
void AchievementWarning::LevelTwentyFinish() {
    if (check(2)) Prefs::Save();
}
void AchievementWarning::LevelThirtyFinish() {
    if (check(3)) Prefs::Save();
}
void AchievementWarning::hundredCustomerServedFinish() {
    if (check(4)) Prefs::Save();
}
void AchievementWarning::twoHundredCustomerServedFinish() {
    if (check(5)) Prefs::Save();
}
void AchievementWarning::threeHundredCustomerServedFinish() {
    if (check(6)) Prefs::Save();
}
void AchievementWarning::twoHundredDishesServedFinish() {
    if (check(7)) Prefs::Save();
}
void AchievementWarning::fourHundredDishesServedFinish() {
    if (check(8)) Prefs::Save();
}
void AchievementWarning::sixHundredDishesServedFinish() {
    if (check(9)) Prefs::Save();
}
void AchievementWarning::unlockAllRestaurants() {
    if (check(10)) Prefs::Save();
}
void AchievementWarning::getFiveHundredCoins() {
    if (check(11)) Prefs::Save();
}
void AchievementWarning::getThreeThousandCoins() {
    if (check(12)) Prefs::Save();
}
void AchievementWarning::getSixThousandCoins() {
    if (check(13)) Prefs::Save();
}
void AchievementWarning::getTwentyGems() {
    if (check(14)) Prefs::Save();
}
void AchievementWarning::getFiftyGems() {
    if (check(15)) Prefs::Save();
}
void AchievementWarning::getOneHundredGems() {
    if (check(16)) Prefs::Save();
}
void AchievementWarning::fullyUpgradeRestOneInterior() {
    if (check(17)) Prefs::Save();
}
void AchievementWarning::fullyUpgradeRestTwoInterior() {
    if (check(18)) Prefs::Save();
}
void AchievementWarning::fullyUpgradeRestThreeInterior() {
    if (check(19)) Prefs::Save();
}
void AchievementWarning::fullyUpgradeRestOneKitchen() {
    if (check(20)) Prefs::Save();
}
void AchievementWarning::fullyUpgradeRestTwoKitchen() {
    if (check(21)) Prefs::Save();
}
void AchievementWarning::fullyUpgradeRestThreeKitchen() {
    if (check(22)) Prefs::Save();
}
