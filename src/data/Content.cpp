#include "data/Content.h"

#include "data/DeploymentSettings.h"
#include "data/InteriorDatabase.h"
#include "data/KitchenPriceDatabase.h"
#include "platform/DailyRewards.h"
#include "platform/Localisation.h"

namespace {
// The shortest cooking time of any station; stands in for the stations' own times until the kitchen
// content exists, so that the tables bonus is already held to it.
constexpr float kShortestCookingSeconds = 3.0f;

struct State {
    bool loaded = false;
    std::string dir;
    std::vector<RestaurantDB> levels;
    std::vector<InteriorUpgrade> interior;
    std::vector<KitchenUpgradeDB> kitchen;
    std::vector<Restaurant> dishes;
    std::vector<KitchenTutorial> tutorials;
};
State& state() {
    static State s;
    return s;
}
} // namespace

bool Content::load(const std::string& dir, std::string& error) {
    std::vector<RestaurantDB> levels;
    std::vector<InteriorUpgrade> interior;
    std::vector<KitchenUpgradeDB> kitchen;
    std::vector<Restaurant> dishes;
    std::vector<KitchenTutorial> tutorials;
    if (!engine::Localisation::load(dir + "/localisation.json", error)) return false;
    if (!DeploymentSettings::load(dir + "/settings.json", error)) return false;
    const std::string levelsPath = dir + "/levels.json";
    const std::string dishesPath = dir + "/dishes.json";
    const std::string interiorPath = dir + "/interior.json";
    if (!loadLevelDatabase(levelsPath, levels, error)) return false;
    if (!loadDishCatalogue(dishesPath, dishes, error)) return false;
    if (!checkDishesFitLevels(dishes, dishesPath, levels, levelsPath, error)) return false;
    if (!loadInteriorDatabase(interiorPath, interior, error)) return false;
    if (!checkInteriorCookingTimes(interior, kShortestCookingSeconds, interiorPath, error)) return false;
    if (!loadKitchenPriceDatabase(dir + "/kitchen_upgrades.json", kitchen, error)) return false;
    if (!loadTutorialSteps(dir + "/tutorials.json", tutorials, error)) return false;
    if (!engine::DailyRewards::loadPrizes(dir + "/daily_rewards.json", error)) return false;
    State& s = state();
    s.levels = std::move(levels);
    s.dishes = std::move(dishes);
    s.interior = std::move(interior);
    s.kitchen = std::move(kitchen);
    s.tutorials = std::move(tutorials);
    s.dir = dir;
    s.loaded = true;
    return true;
}

bool Content::loaded() { return state().loaded; }
const std::string& Content::dir() { return state().dir; }
const std::vector<RestaurantDB>& Content::levels() { return state().levels; }
const std::vector<InteriorUpgrade>& Content::interiorUpgrades() { return state().interior; }
const std::vector<KitchenUpgradeDB>& Content::kitchenPrices() { return state().kitchen; }
const std::vector<Restaurant>& Content::dishes() { return state().dishes; }
const std::vector<KitchenTutorial>& Content::tutorials() { return state().tutorials; }
