/*
 * Turns the kitchen price JSON into records that are found by position alone: restaurant, then
 * level, then item. KitchenStems::of supplies the expected items of each restaurant, and
 * readDatabase hands that list down through readLevel to readRecord, which compares every record's
 * name with it. Changing the order or number of stems therefore means changing the price file in
 * the same way.
 */
#include "data/KitchenPriceDatabase.h"

#include "data/ContentCheck.h"
#include "data/KitchenStems.h"

namespace {

using check::count;
using check::json;
using check::onlyFields;
using check::Place;

KitchenDishUpgradeDB readRecord(const json& record, const std::string& stem, const Place& at) {
    onlyFields(record, {"dishName", "coins", "gems", "xp"}, at);
    KitchenDishUpgradeDB price;
    price.dishName = check::text(record, "dishName", at);
    // Lookups go by position; a name that disagrees means the records were shifted by hand.
    at.require(price.dishName == stem, "dishName \"" + price.dishName + "\" is not \"" + stem + "\"");
    price.coins = count(record, "coins", at);
    price.gems = count(record, "gems", at);
    price.xp = count(record, "xp", at);
    return price;
}

KitchenLevelUpgradeDB readLevel(const json& entry, int level, const std::vector<std::string>& stems,
                                const Place& at) {
    onlyFields(entry, {"LevelNumber", "KitchenDishUpgradeDB"}, at);
    KitchenLevelUpgradeDB out;
    out.LevelNumber = check::integer(entry, "LevelNumber", at);
    check::requirePosition(out.LevelNumber, "LevelNumber", level, at);
    const json& records = check::list(entry, "KitchenDishUpgradeDB", at);
    // The equal size lets the loop below use one index for both lists, so record i is always held
    // against stem i.
    check::requireSize(records, stems.size(), "items", at);
    for (std::size_t i = 0; i < records.size(); ++i)
        out.KitchenDishUpgradeDB.push_back(readRecord(records[i], stems[i], at.in(stems[i])));
    return out;
}

std::vector<KitchenUpgradeDB> readDatabase(const json& doc, const std::string& path) {
    const Place file(path);
    const json& restaurants = check::restaurantList(doc, "KitchenUpgradeDB", file);
    std::vector<KitchenUpgradeDB> db;
    for (std::size_t r = 0; r < restaurants.size(); ++r) {
        const int restaurant = static_cast<int>(r) + 1;
        const json& entry = restaurants[r];
        const Place at = file.in("restaurant " + std::to_string(restaurant));
        onlyFields(entry, {"RestaurantNumber", "levelDB"}, at);
        KitchenUpgradeDB out;
        out.RestaurantNumber = check::integer(entry, "RestaurantNumber", at);
        check::requirePosition(out.RestaurantNumber, "RestaurantNumber", restaurant, at);
        const json& levels = check::list(entry, "levelDB", at);
        check::requireSize(levels, kKitchenUpgradeMaxLevel, "levels", at, "(1 to 3)");
        // The expected item count varies by restaurant: 3 and 7 have seven stems, the others six.
        // Restaurant 7 must name its first record "Tea1", not "Tea".
        const std::vector<std::string> stems = KitchenStems::of(restaurant);
        for (std::size_t l = 0; l < levels.size(); ++l) {
            const int level = static_cast<int>(l) + 1;
            out.levelDB.push_back(readLevel(levels[l], level, stems, at.in("level " + std::to_string(level))));
        }
        db.push_back(std::move(out));
    }
    return db;
}

} // namespace

bool loadKitchenPriceDatabase(const std::string& path, std::vector<KitchenUpgradeDB>& out, std::string& error) {
    // The records are collected in a vector of readDatabase's own, so a refusal halfway through
    // leaves no partly read restaurants in out.
    return check::loadFile(path, out, error, readDatabase);
}
