/*
 * Turns the level JSON into one record per level and refuses values the game could not play with.
 * readDatabase walks the restaurants, readLevel reads and checks one level, and readExcluded reads
 * each dish exclusion in it. Only rules that can be judged from this file alone are applied here.
 * Whether the dishes exist in the catalogue is left to checkDishesFitLevels, which is given both
 * databases.
 */
#include "data/LevelDatabase.h"

#include "data/ContentCheck.h"
#include "data/GameConstant.h"

namespace {

using check::integer;
using check::json;
using check::onlyFields;
using check::Place;
using check::valueOf;

ExcludedFood readExcluded(const json& entry, const Place& at) {
    onlyFields(entry, {"DishName", "removeAllLevels", "maxLevelNumber", "maxFoodStageNumber"}, at);
    ExcludedFood e;
    e.DishName = check::text(entry, "DishName", at);
    e.removeAllLevels = check::flag(entry, "removeAllLevels", at);
    e.maxLevelNumber = integer(entry, "maxLevelNumber", at);
    // Zero is accepted for both limits; only negative values are refused.
    at.require(e.maxLevelNumber >= 0, valueOf("maxLevelNumber", e.maxLevelNumber) + " is negative");
    e.maxFoodStageNumber = integer(entry, "maxFoodStageNumber", at);
    at.require(e.maxFoodStageNumber >= 0,
               valueOf("maxFoodStageNumber", e.maxFoodStageNumber) + " is negative");
    return e;
}

LevelDB readLevel(const json& record, int level, const Place& at) {
    onlyFields(record,
               {"LevelNumber", "gems", "customerNbr", "maxFoodId", "levelType", "customerWaitingTime",
                "levelTime", "star1", "star2", "star3", "maxDishesPerCustomer", "ExcludedFood"},
               at);
    LevelDB l;
    // Every number is read before any is judged, so an unreadable field is refused before the
    // ranges are looked at, and the checks below can compare fields with each other in any order.
    l.LevelNumber = integer(record, "LevelNumber", at);
    l.gems = integer(record, "gems", at);
    l.customerNbr = integer(record, "customerNbr", at);
    l.maxFoodId = integer(record, "maxFoodId", at);
    l.levelType = integer(record, "levelType", at);
    l.customerWaitingTime = integer(record, "customerWaitingTime", at);
    l.levelTime = integer(record, "levelTime", at);
    l.star1 = integer(record, "star1", at);
    l.star2 = integer(record, "star2", at);
    l.star3 = integer(record, "star3", at);
    l.maxDishesPerCustomer = integer(record, "maxDishesPerCustomer", at);

    // Levels are looked up by index, so a record whose number disagrees with its place would give
    // a level the wrong settings.
    check::requirePosition(l.LevelNumber, "LevelNumber", level, at);
    at.require(l.gems >= 0, valueOf("gems", l.gems) + " is negative");
    check::requireAtMost(l.gems, "gems", check::limit::gems, "gems", at);
    at.require(l.levelType >= 1 && l.levelType <= 4, valueOf("levelType", l.levelType) + " is not 1 to 4");
    at.require(l.levelTime >= 0, valueOf("levelTime", l.levelTime) + " is negative");
    check::requireAtMost(l.levelTime, "levelTime", check::limit::seconds, "s", at);
    // The other level types may keep 0, which means that the level ends by customer count.
    at.require(l.levelType != 2 || l.levelTime > 0,
               "levelTime (0) must be above 0 on a timed level (levelType 2)");
    // A timed level needs customers too: with none, any check of its end (a burned item before anyone came)
    // finds every customer come and gone and ends it.
    at.require(l.customerNbr >= 1, valueOf("customerNbr", l.customerNbr) + " must be at least 1");
    check::requireAtMost(l.customerNbr, "customerNbr", check::limit::customers, "customers", at);
    at.require(l.customerWaitingTime > 0,
               valueOf("customerWaitingTime", l.customerWaitingTime) + " must be above 0");
    check::requireAtMost(l.customerWaitingTime, "customerWaitingTime", check::limit::seconds, "s", at);
    at.require(l.maxFoodId >= 1, valueOf("maxFoodId", l.maxFoodId) + " must be at least 1");
    at.require(l.maxDishesPerCustomer >= 1 && l.maxDishesPerCustomer <= 3,
               valueOf("maxDishesPerCustomer", l.maxDishesPerCustomer) + " is not 1 to 3");
    at.require(l.star1 > 0, valueOf("star1", l.star1) + " must be above 0");
    // Neighbouring star limits may be equal but may not fall: 100, 100, 150 passes, while 100, 90,
    // 150 is refused at star2. As star1 is above 0, all three end up positive.
    at.require(l.star2 >= l.star1, valueOf("star2", l.star2) + " is below " + valueOf("star1", l.star1));
    at.require(l.star3 >= l.star2, valueOf("star3", l.star3) + " is below " + valueOf("star2", l.star2));

    const json& excluded = check::list(record, "ExcludedFood", at);
    // An empty list is valid and leaves the level without exclusions. Messages count the entries
    // from 1, so index 0 is reported as "ExcludedFood 1".
    for (std::size_t i = 0; i < excluded.size(); ++i)
        l.ExcludedFood.push_back(readExcluded(excluded[i], at.then("ExcludedFood " + std::to_string(i + 1))));
    return l;
}

std::vector<RestaurantDB> readDatabase(const json& doc, const std::string& path) {
    const Place file(path);
    const json& restaurants = check::restaurantList(doc, "restaurants", file);

    std::vector<RestaurantDB> db;
    for (std::size_t r = 0; r < restaurants.size(); ++r) {
        const json& entry = restaurants[r];
        const Place at = file.in("restaurant " + std::to_string(r + 1));
        onlyFields(entry, {"RestaurantName", "levelDB"}, at);
        RestaurantDB restaurant;
        restaurant.RestaurantName = check::anyText(entry, "RestaurantName", at);
        const json& levels = check::list(entry, "levelDB", at);
        // The table has eight entries, so indexing it with r relies on restaurantList having let
        // through no more than eight restaurants. The exact size matters because
        // GameLevelsDB::record throws for a level that has no record.
        check::requireSize(levels, static_cast<std::size_t>(GameConstant::RESTAURANT_MAX_LEVELS[r]), "levels",
                           at);
        for (std::size_t l = 0; l < levels.size(); ++l)
            restaurant.levelDB.push_back(
                readLevel(levels[l], static_cast<int>(l + 1), at.in("level " + std::to_string(l + 1))));
        db.push_back(std::move(restaurant));
    }
    return db;
}

} // namespace

bool loadLevelDatabase(const std::string& path, std::vector<RestaurantDB>& out, std::string& error) {
    // readDatabase returns a complete new vector or none, and does not write to out.
    return check::loadFile(path, out, error, readDatabase);
}
