#include "data/LevelDatabase.h"
#include "data/JsonFile.h"

#include "data/GameConstant.h"

#include <nlohmann/json.hpp>
#include <cstdint>
#include <set>

namespace {

using nlohmann::json;

/// Where a check is, for the one-line message: "restaurant 3 level 12: ".
struct Place {
    std::string path;
    std::string where;

    std::string say(const std::string& what) const { return path + ": " + where + what; }
};

struct Refused {
    std::string line;
};

const json& member(const json& object, const char* field, const Place& at) {
    auto it = object.find(field);
    if (it == object.end()) throw Refused{at.say(std::string("missing field ") + field)};
    return *it;
}

int integer(const json& object, const char* field, const Place& at) {
    const json& value = member(object, field, at);
    if (!value.is_number_integer()) throw Refused{at.say(std::string(field) + " must be an integer")};
    const auto n = value.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) throw Refused{at.say(std::string(field) + " is out of range")};
    return static_cast<int>(n);
}

void onlyFields(const json& object, const std::set<std::string>& known, const Place& at) {
    for (const auto& [key, value] : object.items())
        if (!known.contains(key)) throw Refused{at.say("unknown field " + key)};
}

void require(bool holds, const Place& at, const std::string& what) {
    if (!holds) throw Refused{at.say(what)};
}

std::string valueOf(const char* field, int value) { return std::string(field) + " (" + std::to_string(value) + ")"; }

ExcludedFood readExcluded(const json& entry, const Place& at) {
    require(entry.is_object(), at, "must be an object");
    onlyFields(entry, {"DishName", "removeAllLevels", "maxLevelNumber", "maxFoodStageNumber"}, at);
    ExcludedFood e;
    const json& name = member(entry, "DishName", at);
    require(name.is_string(), at, "DishName must be a text");
    e.DishName = name.get<std::string>();
    require(!e.DishName.empty(), at, "DishName is empty");
    const json& all = member(entry, "removeAllLevels", at);
    require(all.is_boolean(), at, "removeAllLevels must be true or false");
    e.removeAllLevels = all.get<bool>();
    e.maxLevelNumber = integer(entry, "maxLevelNumber", at);
    require(e.maxLevelNumber >= 0, at, valueOf("maxLevelNumber", e.maxLevelNumber) + " is negative");
    e.maxFoodStageNumber = integer(entry, "maxFoodStageNumber", at);
    require(e.maxFoodStageNumber >= 0, at, valueOf("maxFoodStageNumber", e.maxFoodStageNumber) + " is negative");
    return e;
}

LevelDB readLevel(const json& record, int level, const Place& at) {
    require(record.is_object(), at, "must be an object");
    onlyFields(record,
               {"LevelNumber", "gems", "customerNbr", "maxFoodId", "levelType", "customerWaitingTime", "levelTime",
                "star1", "star2", "star3", "maxDishesPerCustomer", "ExcludedFood"},
               at);
    LevelDB l;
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

    require(l.LevelNumber == level, at,
            valueOf("LevelNumber", l.LevelNumber) + " does not match its position " + std::to_string(level));
    require(l.gems >= 0, at, valueOf("gems", l.gems) + " is negative");
    require(l.levelType >= 1 && l.levelType <= 4, at, valueOf("levelType", l.levelType) + " is not 1 to 4");
    require(l.levelTime >= 0, at, valueOf("levelTime", l.levelTime) + " is negative");
    require(l.levelType != 2 || l.levelTime > 0, at, "levelTime (0) must be above 0 on a timed level (levelType 2)");
    if (l.levelTime == 0)
        require(l.customerNbr >= 1, at, valueOf("customerNbr", l.customerNbr) + " must be at least 1");
    else
        require(l.customerNbr >= 0, at, valueOf("customerNbr", l.customerNbr) + " is negative");
    require(l.customerWaitingTime > 0, at, valueOf("customerWaitingTime", l.customerWaitingTime) + " must be above 0");
    require(l.maxFoodId >= 1, at, valueOf("maxFoodId", l.maxFoodId) + " must be at least 1");
    require(l.maxDishesPerCustomer >= 1 && l.maxDishesPerCustomer <= 3, at,
            valueOf("maxDishesPerCustomer", l.maxDishesPerCustomer) + " is not 1 to 3");
    require(l.star1 > 0, at, valueOf("star1", l.star1) + " must be above 0");
    require(l.star2 >= l.star1, at, valueOf("star2", l.star2) + " is below " + valueOf("star1", l.star1));
    require(l.star3 >= l.star2, at, valueOf("star3", l.star3) + " is below " + valueOf("star2", l.star2));

    const json& excluded = member(record, "ExcludedFood", at);
    require(excluded.is_array(), at, "ExcludedFood must be a list");
    for (std::size_t i = 0; i < excluded.size(); ++i) {
        Place entryAt{at.path, at.where + "ExcludedFood " + std::to_string(i + 1) + ": "};
        l.ExcludedFood.push_back(readExcluded(excluded[i], entryAt));
    }
    return l;
}

std::vector<RestaurantDB> readDatabase(const json& doc, const std::string& path) {
    Place file{path, ""};
    require(doc.is_object(), file, "must be an object with a list \"restaurants\"");
    onlyFields(doc, {"restaurants"}, file);
    const json& restaurants = member(doc, "restaurants", file);
    require(restaurants.is_array(), file, "restaurants must be a list");
    require(restaurants.size() == GameConstant::RestaurantsNumber, file,
            std::to_string(restaurants.size()) + " restaurants, expected " +
                std::to_string(GameConstant::RestaurantsNumber));

    std::vector<RestaurantDB> db;
    for (std::size_t r = 0; r < restaurants.size(); ++r) {
        const json& entry = restaurants[r];
        Place at{path, "restaurant " + std::to_string(r + 1) + ": "};
        require(entry.is_object(), at, "must be an object");
        onlyFields(entry, {"RestaurantName", "levelDB"}, at);
        RestaurantDB restaurant;
        const json& name = member(entry, "RestaurantName", at);
        require(name.is_string(), at, "RestaurantName must be a text");
        restaurant.RestaurantName = name.get<std::string>();
        const json& levels = member(entry, "levelDB", at);
        require(levels.is_array(), at, "levelDB must be a list");
        const int expected = GameConstant::RESTAURANT_MAX_LEVELS[r];
        require(levels.size() == static_cast<std::size_t>(expected), at,
                std::to_string(levels.size()) + " levels, expected " + std::to_string(expected));
        for (std::size_t l = 0; l < levels.size(); ++l) {
            Place levelAt{path, "restaurant " + std::to_string(r + 1) + " level " + std::to_string(l + 1) + ": "};
            restaurant.levelDB.push_back(readLevel(levels[l], static_cast<int>(l + 1), levelAt));
        }
        db.push_back(std::move(restaurant));
    }
    return db;
}

} // namespace

bool loadLevelDatabase(const std::string& path, std::vector<RestaurantDB>& out, std::string& error) {
    json doc;
    if (!readJsonFile(path, doc, error)) return false;
    try {
        out = readDatabase(doc, path);
    } catch (const Refused& refused) {
        error = refused.line;
        return false;
    }
    return true;
}
