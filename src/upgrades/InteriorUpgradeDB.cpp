/*
 * Looks up the price and bonus record of an interior item at a given level. The constructor copies
 * the loaded content, so the content must be there before an instance is made. getInteriorUpgrade
 * picks the current restaurant's table, finds the item by name and reads it through recordAt; bad
 * input leads to a fallback record, not a failure.
 */
#include "upgrades/InteriorUpgradeDB.h"

#include "data/Content.h"
#include "platform/Log.h"
#include "platform/Persistent.h"
#include "profile/LevelsSet.h"

#include <algorithm>

engine::Handle<InteriorUpgradeDB> InteriorUpgradeDB::instance;

namespace {

/// Record k of an item, with k held inside the records present: a stored level from a damaged
/// profile must not read past the table.
InteriorUpgradeInfo recordAt(const InteriorUpgradeLevel& item, int level) {
    if (item.levelNumber.empty()) return {};
    const int last = static_cast<int>(item.levelNumber.size()) - 1;
    // With records 0 to 3, level 7 reads record 3 and level -1 reads record 0.
    const int k = std::clamp(level, 0, last);
    if (k != level)
        engine::Log::write("InteriorUpgradeDB: level " + std::to_string(level) + " of " + item.InteriorName +
                           " is outside 0 to " + std::to_string(last) + ", using " + std::to_string(k));
    return item.levelNumber[static_cast<size_t>(k)];
}

} // namespace

InteriorUpgradeDB::InteriorUpgradeDB() : InteriorUpgrade(Content::interiorUpgrades()) {}

InteriorUpgradeDB& InteriorUpgradeDB::findOrCreate(engine::World& w) {
    return *engine::findOrCreatePersistent(
        instance, w, engine::persistentOnOwnNode<InteriorUpgradeDB>("InteriorUpgradeDB"));
}

InteriorUpgradeInfo InteriorUpgradeDB::getInteriorUpgrade(const std::string& InteriorName,
                                                          int currentInteriorUpgradeLevel) const {
    const int r = LevelsSet::getCurrentRestaurant();
    // Checked before the subtraction below: restaurant 0 would otherwise turn into a huge unsigned
    // index.
    if (r < 1 || r > static_cast<int>(InteriorUpgrade.size())) {
        engine::Log::write("InteriorUpgradeDB: no interior records for restaurant " + std::to_string(r));
        return {};
    }
    const std::vector<InteriorUpgradeLevel>& items = InteriorUpgrade[static_cast<size_t>(r - 1)].levelDB;
    for (const InteriorUpgradeLevel& item : items)
        if (item.InteriorName == InteriorName) return recordAt(item, currentInteriorUpgradeLevel);
    // The requested level is ignored in this fallback.
    return items.empty() ? InteriorUpgradeInfo{} : recordAt(items.front(), 1);
}

void InteriorUpgradeDB::awake() {
    engine::keepFirstPersistent(instance, *this);
}

void InteriorUpgradeDB::onEnable() {
    // A later copy that awake has destroyed must not take the handle from the first instance.
    if (alive()) instance = this;
}
