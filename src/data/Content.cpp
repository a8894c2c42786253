#include "data/Content.h"

#include "data/ContentCheck.h"
#include "data/DeploymentSettings.h"
#include "data/InteriorDatabase.h"
#include "data/KitchenPriceDatabase.h"
#include "data/LevelReach.h"
#include "platform/DailyRewards.h"
#include "platform/Localisation.h"

#include <algorithm>
#include <future>
#include <iterator>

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

/// Every language must have the terms of the first, and no other: a term one lacks would show its raw name.
bool checkEveryLanguageHasEveryTerm(const std::string& path, std::string& error) {
    using L = engine::Localisation;
    const std::vector<std::string> languages = L::languages();
    const std::vector<std::string> first = L::terms(languages.front());
    for (std::size_t i = 1; i < languages.size(); ++i) {
        const std::vector<std::string> terms = L::terms(languages[i]);
        std::vector<std::string> missing;
        std::set_difference(first.begin(), first.end(), terms.begin(), terms.end(), std::back_inserter(missing));
        if (!missing.empty()) {
            error = path + ": language " + languages[i] + " has no term " + missing.front() + " (" +
                    languages.front() + " has it)";
            return false;
        }
        std::set_difference(terms.begin(), terms.end(), first.begin(), first.end(), std::back_inserter(missing));
        if (!missing.empty()) {
            error = path + ": language " + languages.front() + " has no term " + missing.front() + " (" +
                    languages[i] + " has it)";
            return false;
        }
    }
    return true;
}
/// A loader's verdict and its one line.
struct Loaded {
    bool ok = false;
    std::string error;
};

/// Runs load aside on a thread of its own where there are threads (the page has one): the files are
/// read side by side, each loader filling only its own result.
template <class F> std::future<Loaded> aside(F load) {
#ifdef __EMSCRIPTEN__
    const auto policy = std::launch::deferred;
#else
    const auto policy = std::launch::async;
#endif
    return std::async(policy, [load] {
        Loaded l;
        l.ok = load(l.error);
        return l;
    });
}

/// Takes a loader's result, as a call in its place would have given it.
bool take(std::future<Loaded>& job, std::string& error) {
    Loaded l = job.get();
    if (!l.ok) error = l.error;
    return l.ok;
}

} // namespace

bool Content::load(const std::string& dir, std::string& error) {
    std::vector<RestaurantDB> levels;
    std::vector<InteriorUpgrade> interior;
    std::vector<KitchenUpgradeDB> kitchen;
    std::vector<Restaurant> dishes;
    std::vector<KitchenTutorial> tutorials;
    const std::string localisationPath = dir + "/localisation.json";
    const std::string levelsPath = dir + "/levels.json";
    const std::string dishesPath = dir + "/dishes.json";
    const std::string interiorPath = dir + "/interior.json";
    const std::string kitchenPath = dir + "/kitchen_upgrades.json";
    // The databases take most of a start's loading and need nothing but their own file: they are read
    // while this thread reads the texts. Their verdicts are taken in the order below, so the first
    // problem said is the one a reading one after another would have met first.
    auto levelsJob = aside([&](std::string& e) { return loadLevelDatabase(levelsPath, levels, e); });
    auto dishesJob = aside([&](std::string& e) { return loadDishCatalogue(dishesPath, dishes, e); });
    auto interiorJob = aside([&](std::string& e) { return loadInteriorDatabase(interiorPath, interior, e); });
    auto kitchenJob =
        aside([&](std::string& e) { return loadKitchenPriceDatabase(kitchenPath, kitchen, e); });
    if (!engine::Localisation::load(localisationPath, error)) return false;
    if (!checkEveryLanguageHasEveryTerm(localisationPath, error)) return false;
    // The tutorials' texts are checked against the localisation, now read (and only read from here on).
    const std::string tutorialsPath = dir + "/tutorials.json";
    auto tutorialsJob = aside([&](std::string& e) { return loadTutorialSteps(tutorialsPath, tutorials, e); });
    if (!DeploymentSettings::load(dir + "/settings.json", error)) return false;
    if (!take(levelsJob, error)) return false;
    if (!take(dishesJob, error)) return false;
    if (!checkDishesFitLevels(dishes, dishesPath, levels, levelsPath, error)) return false;
    if (!take(interiorJob, error)) return false;
    if (!checkInteriorCookingTimes(interior, kShortestCookingSeconds, interiorPath, error)) return false;
    if (!checkStarTargets(levels, levelsPath, dishes, interior, error)) return false;
    if (!take(kitchenJob, error)) return false;
    if (!take(tutorialsJob, error)) return false;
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

std::vector<NamedPicture> Content::pictures() {
    std::vector<NamedPicture> out;
    const State& s = state();
    const std::string dishesPath = s.dir + "/dishes.json";
    for (std::size_t r = 0; r < s.dishes.size(); ++r)
        for (const Dish& d : s.dishes[r].dish)
            for (std::size_t k = 0; k < d.LevelsNumber.size(); ++k)
                for (std::size_t i = 0; i < d.LevelsNumber[k].FoodStages.size(); ++i) {
                    const check::Place at(dishesPath, "restaurant " + std::to_string(r + 1) + " " + d.DishName +
                                                          " dish level " + std::to_string(k + 1) + " stage " +
                                                          std::to_string(i + 1));
                    out.push_back({d.LevelsNumber[k].FoodStages[i].stageImage, at.line("stageImage")});
                }
    const auto& prizes = engine::DailyRewards::prizes();
    for (std::size_t i = 0; i < prizes.size(); ++i)
        out.push_back({prizes[i].picture, s.dir + "/daily_rewards.json: prize " + std::to_string(i + 1) + ": picture"});
    return out;
}
