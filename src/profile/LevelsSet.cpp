/*
 * Keeps the selected restaurant and level in the profile and builds the keys of all per-restaurant
 * records from that selection, so what is selected decides which record a call reads or writes.
 * Before a level, loadLevelGameplayInfo fills the shared level state GS; afterwards
 * setCurrentLevelRestaurantArray stores results from it. A tap on the map first stores a temporary
 * restaurant, checks that it is unlocked, and only then makes it the current one.
 */
#include "profile/LevelsSet.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "data/GameLevelsDB.h"
#include "data/GameSetting.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/PlayGate.h"

#include <algorithm>
#include <cctype>

using engine::Prefs;

// Refers to the object enabled last, since onEnable overwrites it.
engine::Handle<LevelsSet> LevelsSet::instance;

namespace {
// With restaurant 3 selected, the suffix "_Stars_2" gives "Restaurant3_Stars_2". Saved profiles
// depend on this spelling.
std::string currentKey(const std::string& suffix) {
    return "Restaurant" + std::to_string(LevelsSet::getCurrentRestaurant()) + suffix;
}
void addTo(const std::string& key, int amount) { Prefs::AddInt(key, amount); }

/// The stored value of key, 0 read as 1, brought into [1, last]. A value out of range (an edited or
/// damaged profile) is logged once, and the playable value stored in its place, so that every later
/// read agrees and the next commit mends the file.
int playable(const char* key, int last) {
    const int stored = Prefs::GetInt(key);
    // Leaves before the mending, so 0 is neither logged nor overwritten. With last 40, a stored 55
    // becomes 40 and -3 becomes 1, and both are written back.
    if (stored == 0) return 1;
    if (stored >= 1 && stored <= last) return stored;
    const int mended = std::clamp(stored, 1, last);
    engine::Log::write(std::string("profile: ") + key + " " + std::to_string(stored) + " is out of range, " +
                       std::to_string(mended) + " is played");
    Prefs::SetInt(key, mended);
    return mended;
}

} // namespace

int LevelsSet::getCurrentRestaurant() {
    return playable("currentRestaurant", GameConstant::RestaurantsNumber);
}

int LevelsSet::getCurrentLevelRestaurant() {
    // The limit depends on the restaurant, which is numbered from 1 while the table starts at 0.
    // After a move to a restaurant with fewer levels, the first read here lowers the stored level
    // to its last one.
    return playable("currentRestaurantLevel",
                    GameConstant::RESTAURANT_MAX_LEVELS[static_cast<size_t>(getCurrentRestaurant() - 1)]);
}

void LevelsSet::SetCurrentRestaurantLevel(int CurrentLevel) {
    // Stored unchecked; getCurrentLevelRestaurant brings it into range when it is next read.
    Prefs::SetInt("currentRestaurantLevel", CurrentLevel);
    Prefs::Save();
}

std::vector<int> LevelsSet::getCurrentLevelRestaurantArray() {
    return Prefs::GetIntArray(currentKey("_level_" + std::to_string(getCurrentLevelRestaurant())));
}

void LevelsSet::setCurrentLevelRestaurantArray() {
    // Readers of getCurrentLevelRestaurantArray get these seven values by position, so the order
    // must stay. The leading 1 is fixed and does not come from the level.
    Prefs::SetIntArray(currentKey("_level_" + std::to_string(getCurrentLevelRestaurant())),
                       {1, GS.Current_Stars, GS.Current_Coins, GS.Current_XP,
                        GS.Current_Gems, GS.customersServed, GS.dishesServed});
}

// Counts one more level won with this number of stars. Calling it twice for the same level counts
// it twice, so the caller must decide when a result is new.
void LevelsSet::setStarsNbrLevels(int NbrStars) { addTo(currentKey("_Stars_" + std::to_string(NbrStars)), 1); }
int LevelsSet::getStarsNbrLevels(int NbrStars) { return Prefs::GetInt(currentKey("_Stars_" + std::to_string(NbrStars))); }
void LevelsSet::setNbrCompletedLevelsPerRestaurant() { addTo(currentKey("_NbrLevelsCompleted"), 1); }
int LevelsSet::getNbrCompletedLevelsPerRestaurant() { return Prefs::GetInt(currentKey("_NbrLevelsCompleted")); }
void LevelsSet::setTotalDishesServed(int totalDishes) { addTo(currentKey("_totalDishes"), totalDishes); }
int LevelsSet::getTotalDishesServed() { return Prefs::GetInt(currentKey("_totalDishes")); }
void LevelsSet::setTotalCustomersServed(int totalCustomers) { addTo(currentKey("_totalCustomers"), totalCustomers); }
int LevelsSet::getTotalCustomersServed() { return Prefs::GetInt(currentKey("_totalCustomers")); }

void LevelsSet::loadLevelGameplayInfo() {
    // Both reads come first because they may mend the profile, and the record lookup needs values
    // in range.
    int r = getCurrentRestaurant();
    int l = getCurrentLevelRestaurant();
    GS.Current_Coins = 0;
    GS.Current_XP = 0;
    GS.Current_Bonus = 0;
    GS.customersServed = 0;
    GS.dishesServed = 0;
    GS.fastCookBoostActive = false;
    GS.profitBoostActive = false;
    GS.burnBoostActive = false;
    GS.customerBuyTimeActivated = false;
    GS.triggerHideCustomerBuyTime = false;
    GS.NoMoreChances = false;
    GS.currentRestaurant = r;
    const LevelDB& rec = GameLevelsDB::instance()->record(r, l);
    GS.CUS_NUM = rec.customerNbr;
    // Unlike coins and experience, the gems start at the record's amount and not at 0;
    // setCurrentLevelRestaurantArray later stores what this field then holds.
    GS.Current_Gems = rec.gems;
    GS.TIME_LEVEL = rec.levelTime;
    GS.TIME_CUS = rec.customerWaitingTime;
    GS.STAR1 = rec.star1;
    GS.STAR2 = rec.star2;
    GS.STAR3 = rec.star3;
    GS.levelType = rec.levelType;
    GS.currentLevel = l;
    GS.maxFoodId = rec.maxFoodId;
    GS.maxDishesPerCustomer = rec.maxDishesPerCustomer;
    GS.excludedFood = rec.ExcludedFood;
    GS.foodBurned = 0;
    GS.customersLeftUnserved = 0;
    GS.rollerActive = false;
}

int LevelsSet::restaurantNumberOf(const std::string& name) {
    // For "Map12b3" this stops at the 1; the loop below then makes 1 and 12 and ends at the b, so
    // the 3 is ignored. The casts are needed because isdigit is undefined for negative char
    // values.
    size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    int n = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
        n = n * 10 + (name[i] - '0');
    return n;
}

void LevelsSet::SetTemporaryCurrentRestaurant() {
    if (engine::Node* m = MapRestaurant.get()) {
        // A name without digits stores 0, which getTemporaryCurrentRestaurant reads as 1. Without
        // a map node nothing is stored and the earlier choice remains.
        Prefs::SetInt("TemporaryCurrentRestaurant", restaurantNumberOf(m->name));
        Prefs::Save();
    }
}

void LevelsSet::SetCurrentRestaurant() {
    if (engine::Node* m = MapRestaurant.get()) {
        Prefs::SetInt("currentRestaurant", restaurantNumberOf(m->name));
        Prefs::Save();
    }
}

int LevelsSet::getTemporaryCurrentRestaurant() const {
    int r = Prefs::GetInt("TemporaryCurrentRestaurant");
    return r == 0 ? 1 : r;
}

bool LevelsSet::checkIfRestaurantIsOpened() {
    // The unlocked number is the highest one, so all below it are open too: with 3 unlocked,
    // restaurant 2 passes and 4 brings up the popup.
    if (GlobalFunctions::getUnlockedRestaurant() >= getTemporaryCurrentRestaurant()) return true;
    engine::World& w = world();
    if (engine::Node* popup = w.instantiate("Game/UnlockRestaurant", w.findWithTag("Canvas"))) popup->setActive(true);
    return false;
}

void LevelsSet::LoadUpgradesScene() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    // Must precede the check, which reads the temporary restaurant. A tap on a locked one thus
    // changes only that value, and the current restaurant stays selected.
    SetTemporaryCurrentRestaurant();
    bool opened = checkIfRestaurantIsOpened();
    if (!opened) return;
    engine::World& w = world();
    if (Prefs::HasKey("AlreadyStarted")) {
        SetCurrentRestaurant();
        // The selection is already committed here, so it holds even when play is blocked and no
        // popup opens.
        if (PlayGate::blocked()) return;
        if (engine::Node* popup = w.instantiate("Game/PrePlay", w.findWithTag("Canvas"))) popup->setActive(true);
        return;
    }
    // Without the AlreadyStarted key the PlayGate test and the popup are skipped, and the
    // InitialLoading node is switched on instead.
    SetCurrentRestaurant();
    if (engine::Node* first = InitialLoading.get()) first->setActive(true);
}
