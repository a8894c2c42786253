/*
 * Turns the interior bonus JSON into records and refuses a file that breaks the rules. The readers
 * nest like the data: readDatabase walks the restaurants, readItem the items, readRecord the
 * levels. Each passes down a Place that grows by one step, so a refusal can say where it happened.
 * checkInteriorCookingTimes is a separate step on the finished records, because it needs the
 * shortest cooking time, which comes from outside this database.
 */
#include "data/InteriorDatabase.h"

#include "data/ContentCheck.h"
#include "data/GameConstant.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace {

using check::count;
using check::json;
using check::number;
using check::onlyFields;
using check::Place;

// Level 0 has a record of its own, so three upgrades make 3 + 1 = 4 records per item.
constexpr std::size_t kLevels = GameConstant::maxInteriorUpgradeLevelPerItem + 1;
constexpr std::size_t kItems = std::size(kInteriorItemNames);

InteriorUpgradeInfo readRecord(const json& record, int level, const Place& at) {
    onlyFields(record,
               {"LevelNumber", "coins", "gems", "xp", "extracoins", "extratime", "tipamount", "waitingtime"},
               at);
    InteriorUpgradeInfo info;
    info.LevelNumber = count(record, "LevelNumber", at);
    // The number must agree with the record's place in the list, because the loaded records are
    // looked up by index.
    check::requirePosition(info.LevelNumber, "LevelNumber", level, at);
    info.coins = count(record, "coins", at);
    info.gems = count(record, "gems", at);
    info.xp = count(record, "xp", at);
    info.extracoins = check::countUpTo(record, "extracoins", check::limit::coins, "coins", at);
    info.extratime = check::amount(record, "extratime", at);
    info.tipamount = check::countUpTo(record, "tipamount", check::limit::coins, "coins", at);
    info.waitingtime = check::countUpTo(record, "waitingtime", check::limit::seconds, "s", at);
    return info;
}

/// A higher interior level never takes a bonus away.
void requireRising(const InteriorUpgradeInfo& below, const InteriorUpgradeInfo& here, int level,
                   const Place& at) {
    auto rising = [&](const char* field, double lower, double value) {
        // Equal values pass, so a bonus may stay flat between levels: 0, 2, 2, 3 is accepted,
        // while 0, 3, 2 is refused at level 2.
        at.require(value >= lower, std::string(field) + " (" + number(value) + ") is below level " +
                                       std::to_string(level - 1) + " (" + number(lower) + ")");
    };
    rising("extracoins", below.extracoins, here.extracoins);
    rising("extratime", below.extratime, here.extratime);
    rising("tipamount", below.tipamount, here.tipamount);
    rising("waitingtime", below.waitingtime, here.waitingtime);
}

InteriorUpgradeLevel readItem(const json& entry, const Place& restaurantAt, std::size_t index,
                              std::set<std::string>& seen) {
    // Until the name has been checked, a refusal can only point to the item by its position,
    // counted from 1. From itemAt on it uses the name.
    const Place at = restaurantAt.in("item " + std::to_string(index + 1));
    onlyFields(entry, {"InteriorName", "levelNumber"}, at);
    InteriorUpgradeLevel item;
    item.InteriorName = check::anyText(entry, "InteriorName", at);
    const bool known = std::find(std::begin(kInteriorItemNames), std::end(kInteriorItemNames),
                                 item.InteriorName) != std::end(kInteriorItemNames);
    at.require(known, "InteriorName \"" + item.InteriorName + "\" is not Aquarium, TV, Tables or Plants");
    // insert gives false for a name already in the set. With the exact item count checked in
    // readDatabase and the known-name check above, this leaves each of the four names present
    // exactly once.
    restaurantAt.require(seen.insert(item.InteriorName).second, item.InteriorName + " appears twice");

    const Place itemAt = restaurantAt.in(item.InteriorName);
    const json& levels = check::list(entry, "levelNumber", itemAt);
    check::requireSize(levels, kLevels, "levels", itemAt, "(0 to 3)");
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const Place levelAt = itemAt.in("level " + std::to_string(k));
        item.levelNumber.push_back(readRecord(levels[k], static_cast<int>(k), levelAt));
        // Level 0 has nothing below it, so comparing starts at k = 1. Both records are in the
        // vector by then, as the new one was pushed just before.
        if (k > 0) requireRising(item.levelNumber[k - 1], item.levelNumber[k], static_cast<int>(k), levelAt);
    }
    return item;
}

std::vector<InteriorUpgrade> readDatabase(const json& doc, const std::string& path) {
    const Place file(path);
    const json& restaurants = check::restaurantList(doc, "InteriorUpgrade", file);

    std::vector<InteriorUpgrade> db;
    for (std::size_t r = 0; r < restaurants.size(); ++r) {
        const json& entry = restaurants[r];
        const Place at = file.in("restaurant " + std::to_string(r + 1));
        onlyFields(entry, {"RestaurantNumber", "levelDB"}, at);
        InteriorUpgrade restaurant;
        restaurant.RestaurantNumber = check::anyText(entry, "RestaurantNumber", at);
        const json& items = check::list(entry, "levelDB", at);
        check::requireSize(items, kItems, "items", at, "(Aquarium, TV, Tables, Plants)");
        // A new set for each restaurant, since the same four names come back in every one.
        std::set<std::string> seen;
        for (std::size_t i = 0; i < items.size(); ++i)
            restaurant.levelDB.push_back(readItem(items[i], at, i, seen));
        db.push_back(std::move(restaurant));
    }
    return db;
}

} // namespace

bool loadInteriorDatabase(const std::string& path, std::vector<InteriorUpgrade>& out, std::string& error) {
    // readDatabase builds and returns a new vector and never touches out itself.
    return check::loadFile(path, out, error, readDatabase);
}

bool checkInteriorCookingTimes(const std::vector<InteriorUpgrade>& db, float shortestCookingSeconds,
                               const std::string& path, std::string& error) {
    for (std::size_t r = 0; r < db.size(); ++r)
        for (const InteriorUpgradeLevel& item : db[r].levelDB) {
            // Only the tables shorten cooking. An item without levels is skipped because the
            // search below starts from index 0.
            if (item.InteriorName != "Tables" || item.levelNumber.empty()) continue;
            std::size_t largest = 0;
            for (std::size_t k = 1; k < item.levelNumber.size(); ++k)
                if (item.levelNumber[k].extratime > item.levelNumber[largest].extratime) largest = k;
            const float cut = item.levelNumber[largest].extratime;
            // The comparison is strict, so a cut that leaves exactly one second is refused. With a
            // shortest time of 4 s, a cut of 2.5 s passes (3.5 < 4) and a cut of 3 s does not (4 <
            // 4).
            if (cut + 1.0f < shortestCookingSeconds) continue;
            const Place at(path, "restaurant " + std::to_string(r + 1) + " Tables level " +
                                     std::to_string(largest));
            error =
                at.line("extratime (" + number(cut) + ") plus 1 s is not below the shortest cooking time (" +
                        number(shortestCookingSeconds) + " s)");
            return false;
        }
    return true;
}
