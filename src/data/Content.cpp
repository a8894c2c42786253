#include "data/Content.h"

#include "data/DeploymentSettings.h"
#include "platform/Localisation.h"

namespace {
struct State {
    bool loaded = false;
    std::string dir;
    std::vector<RestaurantDB> levels;
};
State& state() {
    static State s;
    return s;
}
} // namespace

bool Content::load(const std::string& dir, std::string& error) {
    std::vector<RestaurantDB> levels;
    if (!engine::Localisation::load(dir + "/localisation.json", error)) return false;
    if (!DeploymentSettings::load(dir + "/settings.json", error)) return false;
    if (!loadLevelDatabase(dir + "/levels.json", levels, error)) return false;
    State& s = state();
    s.levels = std::move(levels);
    s.dir = dir;
    s.loaded = true;
    return true;
}

bool Content::loaded() { return state().loaded; }
const std::string& Content::dir() { return state().dir; }
const std::vector<RestaurantDB>& Content::levels() { return state().levels; }
