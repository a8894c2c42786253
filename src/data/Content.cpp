#include "data/Content.h"

#include "data/DeploymentSettings.h"
#include "platform/Localisation.h"
#include "upgrades/InteriorDatabase.h"

namespace {
// The shortest cooking time of any station; stands in for the stations' own times until the kitchen
// content exists, so that the tables bonus is already held to it.
constexpr float kShortestCookingSeconds = 3.0f;

struct State {
    bool loaded = false;
    std::string dir;
    std::vector<RestaurantDB> levels;
    std::vector<InteriorUpgrade> interior;
};
State& state() {
    static State s;
    return s;
}
} // namespace

bool Content::load(const std::string& dir, std::string& error) {
    std::vector<RestaurantDB> levels;
    std::vector<InteriorUpgrade> interior;
    if (!engine::Localisation::load(dir + "/localisation.json", error)) return false;
    if (!DeploymentSettings::load(dir + "/settings.json", error)) return false;
    if (!loadLevelDatabase(dir + "/levels.json", levels, error)) return false;
    const std::string interiorPath = dir + "/interior.json";
    if (!loadInteriorDatabase(interiorPath, interior, error)) return false;
    if (!checkInteriorCookingTimes(interior, kShortestCookingSeconds, interiorPath, error)) return false;
    State& s = state();
    s.levels = std::move(levels);
    s.interior = std::move(interior);
    s.dir = dir;
    s.loaded = true;
    return true;
}

bool Content::loaded() { return state().loaded; }
const std::string& Content::dir() { return state().dir; }
const std::vector<RestaurantDB>& Content::levels() { return state().levels; }
const std::vector<InteriorUpgrade>& Content::interiorUpgrades() { return state().interior; }
