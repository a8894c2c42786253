#include "profile/LevelsSet.h"

#include "data/GameLevelsDB.h"
#include "data/GameSetting.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "audio/SoundManager.h"
#include "level/kitchen/TutorialController.h"
#include "map/PrePlayPopup.h"

#include <cctype>

using engine::Prefs;

engine::Handle<LevelsSet> LevelsSet::instance;

namespace {
std::string currentKey(const std::string& suffix) {
    return "Restaurant" + std::to_string(LevelsSet::getCurrentRestaurant()) + suffix;
}
void addTo(const std::string& key, int amount) { Prefs::SetInt(key, Prefs::GetInt(key) + amount); }
} // namespace

int LevelsSet::getCurrentRestaurant() {
    int r = Prefs::GetInt("currentRestaurant");
    return r == 0 ? 1 : r;
}

int LevelsSet::getCurrentLevelRestaurant() {
    int l = Prefs::GetInt("currentRestaurantLevel");
    return l == 0 ? 1 : l;
}

void LevelsSet::SetCurrentRestaurantLevel(int CurrentLevel) {
    Prefs::SetInt("currentRestaurantLevel", CurrentLevel);
    Prefs::Save();
}

std::vector<int> LevelsSet::getCurrentLevelRestaurantArray() {
    return Prefs::GetIntArray(currentKey("_level_" + std::to_string(getCurrentLevelRestaurant())));
}

void LevelsSet::setCurrentLevelRestaurantArray() {
    Prefs::SetIntArray(currentKey("_level_" + std::to_string(getCurrentLevelRestaurant())),
                       {1, GameSetting::Current_Stars, GameSetting::Current_Coins, GameSetting::Current_XP,
                        GameSetting::Current_Gems, GameSetting::customersServed, GameSetting::dishesServed});
}

void LevelsSet::setStarsNbrLevels(int NbrStars) { addTo(currentKey("_Stars_" + std::to_string(NbrStars)), 1); }
int LevelsSet::getStarsNbrLevels(int NbrStars) { return Prefs::GetInt(currentKey("_Stars_" + std::to_string(NbrStars))); }
void LevelsSet::setNbrCompletedLevelsPerRestaurant() { addTo(currentKey("_NbrLevelsCompleted"), 1); }
int LevelsSet::getNbrCompletedLevelsPerRestaurant() { return Prefs::GetInt(currentKey("_NbrLevelsCompleted")); }
void LevelsSet::setTotalDishesServed(int totalDishes) { addTo(currentKey("_totalDishes"), totalDishes); }
int LevelsSet::getTotalDishesServed() { return Prefs::GetInt(currentKey("_totalDishes")); }
void LevelsSet::setTotalCustomersServed(int totalCustomers) { addTo(currentKey("_totalCustomers"), totalCustomers); }
int LevelsSet::getTotalCustomersServed() { return Prefs::GetInt(currentKey("_totalCustomers")); }

void LevelsSet::loadLevelGameplayInfo() {
    int r = getCurrentRestaurant();
    int l = getCurrentLevelRestaurant();
    GameSetting::Current_Coins = 0;
    GameSetting::Current_XP = 0;
    GameSetting::Current_Bonus = 0;
    GameSetting::customersServed = 0;
    GameSetting::dishesServed = 0;
    GameSetting::fastCookBoostActive = false;
    GameSetting::profitBoostActive = false;
    GameSetting::burnBoostActive = false;
    GameSetting::customerBuyTimeActivated = false;
    GameSetting::triggerHideCustomerBuyTime = false;
    GameSetting::NoMoreChances = false;
    GameSetting::currentRestaurant = r;
    const LevelDB& rec = GameLevelsDB::instance()->record(r, l);
    GameSetting::CUS_NUM = rec.customerNbr;
    GameSetting::Current_Gems = rec.gems;
    GameSetting::TIME_LEVEL = rec.levelTime;
    GameSetting::TIME_CUS = rec.customerWaitingTime;
    GameSetting::STAR1 = rec.star1;
    GameSetting::STAR2 = rec.star2;
    GameSetting::STAR3 = rec.star3;
    GameSetting::levelType = rec.levelType;
    GameSetting::currentLevel = l;
    GameSetting::maxFoodId = rec.maxFoodId;
    GameSetting::maxDishesPerCustomer = rec.maxDishesPerCustomer;
    GameSetting::excludedFood = rec.ExcludedFood;
    GameSetting::foodBurned = 0;
    GameSetting::customersLeftUnserved = 0;
    GameSetting::rollerActive = false;
}

int LevelsSet::restaurantNumberOf(const std::string& name) {
    size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    int n = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
        n = n * 10 + (name[i] - '0');
    return n;
}

void LevelsSet::SetTemporaryCurrentRestaurant() {
    if (engine::Node* m = MapRestaurant.get()) {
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
    if (GlobalFunctions::getUnlockedRestaurant() >= getTemporaryCurrentRestaurant()) return true;
    engine::World& w = world();
    if (engine::Node* popup = w.instantiate("Game/UnlockRestaurant", w.findWithTag("Canvas"))) popup->setActive(true);
    return false;
}

void LevelsSet::LoadUpgradesScene() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    SetTemporaryCurrentRestaurant();
    bool opened = checkIfRestaurantIsOpened();
    if (!opened) return;
    engine::World& w = world();
    if (Prefs::HasKey("AlreadyStarted")) {
        SetCurrentRestaurant();
        TutorialController* tut = TutorialController::instance.get();
        if (PrePlayPopup::instance || (tut && tut->isTutorial)) return;
        if (engine::Node* popup = w.instantiate("Game/PrePlay", w.findWithTag("Canvas"))) popup->setActive(true);
        return;
    }
    SetCurrentRestaurant();
    if (engine::Node* first = InitialLoading.get()) first->setActive(true);
}
