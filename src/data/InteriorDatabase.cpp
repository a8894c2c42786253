#include "data/InteriorDatabase.h"
#include "data/JsonFile.h"

#include "data/GameConstant.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace {

using nlohmann::json;

constexpr std::size_t kLevels = GameConstant::maxInteriorUpgradeLevelPerItem + 1;
constexpr std::size_t kItems = std::size(kInteriorItemNames);

struct Refused {
    std::string line;
};

/// Where a check is, for the one-line message: "content/interior.json: restaurant 3 Tables level 2: ".
struct Place {
    std::string path;
    std::string where;

    [[noreturn]] void refuse(const std::string& what) const {
        throw Refused{path + ": " + where + (where.empty() ? "" : ": ") + what};
    }
    void require(bool holds, const std::string& what) const {
        if (!holds) refuse(what);
    }
    Place inside(const std::string& more) const { return {path, where.empty() ? more : where + " " + more}; }
};

std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

const json& member(const json& object, const char* field, const Place& at) {
    auto it = object.find(field);
    if (it == object.end()) at.refuse(std::string("missing field ") + field);
    return *it;
}

void onlyFields(const json& object, const std::set<std::string>& known, const Place& at) {
    for (const auto& [key, value] : object.items())
        if (!known.contains(key)) at.refuse("unknown field " + key);
}

int count(const json& object, const char* field, const Place& at) {
    const json& value = member(object, field, at);
    at.require(value.is_number_integer(), std::string(field) + " must be an integer");
    const auto n = value.get<long long>();
    at.require(n >= 0, std::string(field) + " (" + std::to_string(n) + ") is negative");
    at.require(n <= INT32_MAX, std::string(field) + " is out of range");
    return static_cast<int>(n);
}

float seconds(const json& object, const char* field, const Place& at) {
    const json& value = member(object, field, at);
    at.require(value.is_number(), std::string(field) + " must be a number");
    const double s = value.get<double>();
    at.require(s >= 0, std::string(field) + " (" + number(s) + ") is negative");
    at.require(std::isfinite(s) && s < 1e6, std::string(field) + " is out of range");
    return static_cast<float>(s);
}

InteriorUpgradeInfo readRecord(const json& record, int level, const Place& at) {
    at.require(record.is_object(), "must be an object");
    onlyFields(record,
               {"LevelNumber", "coins", "gems", "xp", "extracoins", "extratime", "tipamount", "waitingtime"},
               at);
    InteriorUpgradeInfo info;
    info.LevelNumber = count(record, "LevelNumber", at);
    at.require(info.LevelNumber == level, "LevelNumber (" + std::to_string(info.LevelNumber) +
                                              ") does not match its position " + std::to_string(level));
    info.coins = count(record, "coins", at);
    info.gems = count(record, "gems", at);
    info.xp = count(record, "xp", at);
    info.extracoins = count(record, "extracoins", at);
    info.extratime = seconds(record, "extratime", at);
    info.tipamount = count(record, "tipamount", at);
    info.waitingtime = count(record, "waitingtime", at);
    return info;
}

/// A higher interior level never takes a bonus away.
void requireRising(const InteriorUpgradeInfo& below, const InteriorUpgradeInfo& here, int level,
                   const Place& at) {
    auto rising = [&](const char* field, double lower, double value) {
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
    const Place at = restaurantAt.inside("item " + std::to_string(index + 1));
    at.require(entry.is_object(), "must be an object");
    onlyFields(entry, {"InteriorName", "levelNumber"}, at);
    InteriorUpgradeLevel item;
    const json& name = member(entry, "InteriorName", at);
    at.require(name.is_string(), "InteriorName must be a text");
    item.InteriorName = name.get<std::string>();
    const bool known = std::find(std::begin(kInteriorItemNames), std::end(kInteriorItemNames),
                                 item.InteriorName) != std::end(kInteriorItemNames);
    at.require(known, "InteriorName \"" + item.InteriorName + "\" is not Aquarium, TV, Tables or Plants");
    restaurantAt.require(seen.insert(item.InteriorName).second, item.InteriorName + " appears twice");

    const Place itemAt = restaurantAt.inside(item.InteriorName);
    const json& levels = member(entry, "levelNumber", itemAt);
    itemAt.require(levels.is_array(), "levelNumber must be a list");
    itemAt.require(levels.size() == kLevels, std::to_string(levels.size()) + " levels, expected " +
                                                 std::to_string(kLevels) + " (0 to 3)");
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const Place levelAt = itemAt.inside("level " + std::to_string(k));
        item.levelNumber.push_back(readRecord(levels[k], static_cast<int>(k), levelAt));
        if (k > 0) requireRising(item.levelNumber[k - 1], item.levelNumber[k], static_cast<int>(k), levelAt);
    }
    return item;
}

std::vector<InteriorUpgrade> readDatabase(const json& doc, const std::string& path) {
    const Place file{path, ""};
    file.require(doc.is_object(), "must be an object with a list \"InteriorUpgrade\"");
    onlyFields(doc, {"InteriorUpgrade"}, file);
    const json& restaurants = member(doc, "InteriorUpgrade", file);
    file.require(restaurants.is_array(), "InteriorUpgrade must be a list");
    file.require(restaurants.size() == GameConstant::RestaurantsNumber,
                 std::to_string(restaurants.size()) + " restaurants, expected " +
                     std::to_string(GameConstant::RestaurantsNumber));

    std::vector<InteriorUpgrade> db;
    for (std::size_t r = 0; r < restaurants.size(); ++r) {
        const json& entry = restaurants[r];
        const Place at = file.inside("restaurant " + std::to_string(r + 1));
        at.require(entry.is_object(), "must be an object");
        onlyFields(entry, {"RestaurantNumber", "levelDB"}, at);
        InteriorUpgrade restaurant;
        const json& name = member(entry, "RestaurantNumber", at);
        at.require(name.is_string(), "RestaurantNumber must be a text");
        restaurant.RestaurantNumber = name.get<std::string>();
        const json& items = member(entry, "levelDB", at);
        at.require(items.is_array(), "levelDB must be a list");
        at.require(items.size() == kItems, std::to_string(items.size()) + " items, expected " +
                                               std::to_string(kItems) + " (Aquarium, TV, Tables, Plants)");
        std::set<std::string> seen;
        for (std::size_t i = 0; i < items.size(); ++i)
            restaurant.levelDB.push_back(readItem(items[i], at, i, seen));
        db.push_back(std::move(restaurant));
    }
    return db;
}

} // namespace

bool loadInteriorDatabase(const std::string& path, std::vector<InteriorUpgrade>& out, std::string& error) {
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

bool checkInteriorCookingTimes(const std::vector<InteriorUpgrade>& db, float shortestCookingSeconds,
                               const std::string& path, std::string& error) {
    for (std::size_t r = 0; r < db.size(); ++r)
        for (const InteriorUpgradeLevel& item : db[r].levelDB) {
            if (item.InteriorName != "Tables" || item.levelNumber.empty()) continue;
            std::size_t largest = 0;
            for (std::size_t k = 1; k < item.levelNumber.size(); ++k)
                if (item.levelNumber[k].extratime > item.levelNumber[largest].extratime) largest = k;
            const float cut = item.levelNumber[largest].extratime;
            if (cut + 1.0f < shortestCookingSeconds) continue;
            error = path + ": restaurant " + std::to_string(r + 1) + " Tables level " +
                    std::to_string(largest) + ": extratime (" + number(cut) +
                    ") plus 1 s is not below the shortest cooking time (" + number(shortestCookingSeconds) +
                    " s)";
            return false;
        }
    return true;
}
