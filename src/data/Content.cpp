#include "data/Content.h"

#include "data/DeploymentSettings.h"
#include "platform/Localisation.h"

namespace {
struct State {
    bool loaded = false;
    std::string dir;
    std::vector<RestaurantDB> levels;
    std::vector<Restaurant> dishes;
};
State& state() {
    static State s;
    return s;
}
} // namespace

bool Content::load(const std::string& dir, std::string& error) {
    std::vector<RestaurantDB> levels;
    std::vector<Restaurant> dishes;
    if (!engine::Localisation::load(dir + "/localisation.json", error)) return false;
    if (!DeploymentSettings::load(dir + "/settings.json", error)) return false;
    const std::string levelsPath = dir + "/levels.json";
    const std::string dishesPath = dir + "/dishes.json";
    if (!loadLevelDatabase(levelsPath, levels, error)) return false;
    if (!loadDishCatalogue(dishesPath, dishes, error)) return false;
    if (!checkDishesFitLevels(dishes, dishesPath, levels, levelsPath, error)) return false;
    State& s = state();
    s.levels = std::move(levels);
    s.dishes = std::move(dishes);
    s.dir = dir;
    s.loaded = true;
    return true;
}

bool Content::loaded() { return state().loaded; }
const std::string& Content::dir() { return state().dir; }
const std::vector<RestaurantDB>& Content::levels() { return state().levels; }
const std::vector<Restaurant>& Content::dishes() { return state().dishes; }
