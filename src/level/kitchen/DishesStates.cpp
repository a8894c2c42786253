/*
 * Lays out a kitchen when the component starts: it takes the current restaurant's table and walks
 * the drinks, pan rows, portion stations, toppings and side treat, showing or unlocking what the
 * level number and the stored upgrades allow. Names that were not registered gather in missing_,
 * which is emptied before the walk and reported as one log line after it, so registration has to
 * be complete before start runs.
 */
#include "level/kitchen/DishesStates.h"

#include "level/kitchen/KitchenLayout.h"
#include "level/kitchen/UnlockItem.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "profile/LevelsSet.h"

#include <algorithm>

using namespace KitchenLayout;

void DishesStates::start() {
    currentLevel = LevelsSet::getCurrentLevelRestaurant();
    restaurant_ = LevelsSet::getCurrentRestaurant();
    const Kitchen* k = KitchenLayout::of(restaurant_);
    if (!k) return;
    missing_.clear();
    // Cups pass kFromStart for both levels, so the stored upgrade alone decides how many are
    // unlocked and shown.
    unlock(k->drinks.cups, k->drinks.upgrade, kFromStart, kFromStart);
    showFrom(k->drinks.machine, k->drinks.machineFromLevel);
    for (const PanRow& row : k->pans) {
        unlock(row.pans, row.upgrade, row.fromLevel, row.fromLevel, row.lockers);
        for (const Source& s : row.taps)
            showFrom(s.name, s.fromLevel);
    }
    for (const PortionStation& p : k->portions) {
        // Portions carry two levels: between fromLevel and readyFromLevel, or on every level with
        // kNever, they are unlocked but stay hidden.
        unlock(p.units, p.upgrade, p.fromLevel, p.readyFromLevel);
        showFrom(p.station, p.fromLevel);
    }
    for (const Ingredient& in : k->ingredients)
        showFrom(in.name, in.fromLevel);
    showFrom(k->side.name, k->side.fromLevel);
    if (missing_.empty()) return;
    std::string names;
    for (const std::string& n : missing_)
        names += (names.empty() ? "\"" : ", \"") + n + "\"";
    engine::Log::write("DishesStates: the scene holds no " + names + " of restaurant " +
                       std::to_string(restaurant_) + "'s kitchen to lay out");
}

bool DishesStates::reached(int level) const {
    return level == kFromStart || currentLevel >= level;
}

const DishesStates::Units* DishesStates::findUnits(const char* name) {
    auto it = units_.find(name);
    if (it != units_.end()) return &it->second;
    missing_.emplace_back(name);
    return nullptr;
}

void DishesStates::unlock(const char* name, const char* upgrade, int fromLevel, int shownFrom,
                          const char* lockers) {
    // Both lookups run before the level test, so an unregistered name is reported even on levels
    // that do not reach the station yet.
    const Units* units = findUnits(name);
    const Units* locks = lockers ? findUnits(lockers) : nullptr;
    if (!units || !reached(fromLevel)) return;
    const std::string key = upgradeKey(upgrade, restaurant_);
    const int stored = engine::Prefs::GetInt(key);
    // A damaged profile may ask for more units than the scene holds: lay out what exists and say so.
    if (stored > static_cast<int>(units->size()))
        engine::Log::write("DishesStates: \"" + key + "\" is " + std::to_string(stored) + " but " + name +
                           " has " + std::to_string(units->size()) + " units");
    // With three units, a stored 5 gives 3 and a stored -1 gives 0, which keeps the index below
    // inside the list.
    const size_t n = static_cast<size_t>(std::clamp(stored, 0, static_cast<int>(units->size())));
    const bool show = reached(shownFrom);
    for (size_t i = 0; i < n; ++i) {
        engine::Node* unit = (*units)[i].get();
        if (!unit) continue;
        if (auto* u = unit->getComponent<UnlockItem>()) u->Unlocked = true;
        if (show) unit->setActive(true);
        if (locks && i < locks->size())
            if (engine::Node* lock = (*locks)[i].get()) lock->setActive(false);
    }
}

void DishesStates::showFrom(const char* name, int level) {
    // What is there from the start is built shown; the layout leaves it be.
    if (level == kFromStart) return;
    // Searches with find rather than the index operator, which would add an empty entry and hide
    // that the name was never registered.
    auto it = singles_.find(name);
    if (it == singles_.end()) {
        missing_.emplace_back(name);
        return;
    }
    if (currentLevel >= level)
        if (engine::Node* n = it->second.get()) n->setActive(true);
}
