/*
 * Builds the dish catalogue from its JSON file and answers questions about it: which dishes can be
 * ordered at a dish level, how exclusions narrow an order, and what a plate becomes when an item
 * is added. Reading goes top down from readCatalogue to readStage and ends at the first refusal.
 * checkDishesFitLevels then compares a finished catalogue with the levels and the tutorial orders.
 * Lookups and plates hold plain pointers into the catalogue, so its vectors must not be changed or
 * replaced while those are in use.
 */
#include "data/DishCatalogue.h"

#include "data/ContentCheck.h"
#include "data/GameConstant.h"
#include "data/TutorialOrders.h"
#include "platform/JsonFile.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using check::integer;
using check::json;
using check::member;
using check::onlyFields;
using check::Place;
using check::text;

// Spellings are matched exactly, case included. The refusal in readDish lists them by hand, so a
// new type has to be added there as well.
const std::map<std::string, Dish::FoodType> foodTypes = {
    {"Food", Dish::FoodType::Food},
    {"Drink", Dish::FoodType::Drink},
    {"CompletedFood", Dish::FoodType::CompletedFood},
    {"CookieType", Dish::FoodType::CookieType},
};

ItemStage readStage(const json& entry, const Place& at) {
    onlyFields(entry, {"comboName", "stageImage", "stageCompleted"}, at);
    ItemStage s;
    s.comboName = text(entry, "comboName", at);
    s.stageImage = text(entry, "stageImage", at);
    s.stageCompleted = check::optionalFlag(entry, "stageCompleted", at);
    return s;
}

Levels readLevel(const json& entry, int position, const Place& at) {
    onlyFields(entry, {"levelNumber", "levelComplete", "levelCoins", "FoodStages"}, at);
    Levels l;
    l.levelNumber = integer(entry, "levelNumber", at);
    // Other code reaches dish level k as LevelsNumber[k - 1], which holds only because the numbers
    // must run 1, 2, 3 in file order.
    check::requirePosition(l.levelNumber, "levelNumber", position, at);
    l.levelComplete = check::optionalFlag(entry, "levelComplete", at);
    l.levelCoins = integer(entry, "levelCoins", at);
    // Read with integer rather than count, so that 0 and -5 are refused with the same message.
    at.require(l.levelCoins > 0, check::valueOf("levelCoins", l.levelCoins) + " must be above 0");
    check::requireAtMost(l.levelCoins, "levelCoins", check::limit::coins, "coins", at);
    const json& stages = check::filledList(entry, "FoodStages", at);
    // Maps each combo name to the number, from 1, of the stage that used it first. For names A, B,
    // A the third emplace fails and leaves the entry A -> 1, so stage 3 is refused as repeating
    // stage 1.
    std::map<std::string, std::size_t> combos;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const Place stageAt = at.in("stage " + std::to_string(i + 1));
        l.FoodStages.push_back(readStage(stages[i], stageAt));
        auto [seen, fresh] = combos.emplace(l.FoodStages.back().comboName, i + 1);
        // A later stage with the same combo name could never be reached.
        stageAt.require(fresh, "comboName " + seen->first + " is already the combo name of stage " +
                                   std::to_string(seen->second));
    }
    return l;
}

Dish readDish(const json& entry, const Place& restaurantAt, std::size_t position) {
    // Refusals name the dish by its position until DishName has been read, and by that name
    // afterwards.
    const Place numbered = restaurantAt.in("dish " + std::to_string(position));
    onlyFields(entry, {"DishName", "foodType", "LevelsNumber"}, numbered);
    Dish d;
    d.DishName = text(entry, "DishName", numbered);
    const Place at = restaurantAt.in(d.DishName);
    const json& type = member(entry, "foodType", at);
    // get<std::string>() on another JSON type would throw json's own exception, which
    // check::refusing does not catch. Treating a non-string as not found leads it to the same
    // refusal as an unknown name.
    auto known = type.is_string() ? foodTypes.find(type.get<std::string>()) : foodTypes.end();
    at.require(known != foodTypes.end(),
               "foodType " + type.dump() + " is not Food, Drink, CompletedFood or CookieType");
    d.foodType = known->second;

    const json& levels = check::filledList(entry, "LevelsNumber", at);
    // Declared outside the loop so that it spans all levels of the dish: a picture from dish level
    // 1 may not return in dish level 3. Separate dishes may share one, since each call starts with
    // an empty map.
    std::map<std::string, std::string> pictures; // picture -> where it is used first
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const Place levelAt = at.in("dish level " + std::to_string(k + 1));
        d.LevelsNumber.push_back(readLevel(levels[k], static_cast<int>(k + 1), levelAt));
        const auto& stages = d.LevelsNumber.back().FoodStages;
        for (std::size_t s = 0; s < stages.size(); ++s) {
            const std::string here =
                "dish level " + std::to_string(k + 1) + " stage " + std::to_string(s + 1);
            auto [seen, fresh] = pictures.emplace(stages[s].stageImage, here);
            // Served plates are matched to their order by picture.
            levelAt.in("stage " + std::to_string(s + 1))
                .require(fresh, "stageImage " + seen->first + " is already the picture of " + seen->second);
        }
    }
    const bool readyMade = d.foodType == Dish::FoodType::Drink || d.foodType == Dish::FoodType::CookieType;
    // Cups and side-order items set themselves up from the stage named like their dish.
    at.require(!readyMade || d.LevelsNumber[0].FoodStages[0].comboName == d.DishName,
               "the first stage of dish level 1 must have the combo name " + d.DishName +
                   ", which its ready-made plate takes");
    return d;
}

Restaurant readRestaurant(const json& entry, int r, const std::string& path) {
    const Place at(path, "restaurant " + std::to_string(r));
    onlyFields(entry, {"RestaurantName", "dish"}, at);
    Restaurant restaurant;
    restaurant.RestaurantName = text(entry, "RestaurantName", at);
    // Some lookups go by this name (restaurantNamed, setReadyMadeStage) and others by index r - 1
    // (checkTutorialOrders, checkLevels). Tying the name to the position keeps both on the same
    // record.
    const std::string expected = "Restaurant" + std::to_string(r);
    at.require(restaurant.RestaurantName == expected,
               "RestaurantName " + restaurant.RestaurantName + " must be " + expected);
    const json& dishes = check::filledList(entry, "dish", at);
    std::set<std::string> names;
    const Dish* side = nullptr;
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        restaurant.dish.push_back(readDish(dishes[i], at, i + 1));
        const Dish& d = restaurant.dish.back();
        // Lookups by name, such as dishForOrder, return the first match, so a second dish of the
        // same name would be out of their reach.
        at.require(names.insert(d.DishName).second, "DishName " + d.DishName + " appears twice");
        if (d.foodType != Dish::FoodType::CookieType) continue;
        // Only the first side-order dish is ever ordered.
        at.require(!side, "a second side-order dish " + d.DishName + " (foodType CookieType) after " +
                              (side ? side->DishName : ""));
        side = &d;
    }
    // Because of this, sideDish finds a dish in every restaurant of a loaded catalogue.
    at.require(side, "has no side-order dish (foodType CookieType)");
    return restaurant;
}

std::vector<Restaurant> readCatalogue(const json& doc, const std::string& path) {
    const Place file(path);
    onlyFields(doc, {"Restaurants"}, file);
    const json& restaurants = check::list(doc, "Restaurants", file);
    check::requireSize(restaurants, GameConstant::RestaurantsNumber, "restaurants", file);
    std::vector<Restaurant> catalogue;
    for (std::size_t r = 0; r < restaurants.size(); ++r)
        catalogue.push_back(readRestaurant(restaurants[r], static_cast<int>(r + 1), path));
    return catalogue;
}

// Checks that each tutorial order naming a dish can be met by the catalogue; rows with a null
// dishName are passed over.
void checkTutorialOrders(const std::vector<Restaurant>& dishes, const std::string& path) {
    for (const TutorialOrder& row : tutorialOrders()) {
        if (!row.dishName) continue;
        // Each row is checked against two restaurants: kitchen 2 stands for restaurants 2 and 6.
        // Numbers past the end of the catalogue are skipped before dishes[r - 1] is read.
        for (int r : {row.kitchen, row.kitchen + 4}) {
            if (r > static_cast<int>(dishes.size())) continue;
            const Place at(path, "restaurant " + std::to_string(r));
            const Restaurant& restaurant = dishes[r - 1];
            const std::string order = "the tutorial order of level " + std::to_string(row.firstLevel) + " (" +
                                      row.dishName + ", dish level " + std::to_string(row.dishLevel) +
                                      ", stage " + std::to_string(row.stageIndex + 1) + ")";
            const Dish* dish = dishForOrder(restaurant, row.dishName, row.dishLevel);
            if (!dish) {
                // dishForOrder returns null both for an unknown name and for a dish with too few
                // levels; this second search by name alone decides which of the two is reported.
                const bool named = std::any_of(restaurant.dish.begin(), restaurant.dish.end(),
                                               [&](const Dish& d) { return d.DishName == row.dishName; });
                at.refuse(order + (named ? ": the dish has no such dish level" : ": no such dish"));
            }
            // The index is in range because dishForOrder returns a dish only when dishLevel is at
            // least 1 and the dish has that many levels.
            const auto& stages = dish->LevelsNumber[row.dishLevel - 1].FoodStages;
            // stageIndex counts from 0, while the message shows it from 1: index 2 needs three
            // stages and is reported as stage 3.
            at.require(row.stageIndex < static_cast<int>(stages.size()),
                       order + ": the dish level has no such stage");
        }
    }
}

// Pairs levels and dishes by restaurant index and checks two things for each game level: that
// every excluded name is a dish of that restaurant, and that the exclusions still leave something
// to order.
void checkLevels(const std::vector<Restaurant>& dishes, const std::string& dishesPath,
                 const std::vector<RestaurantDB>& levels, const std::string& levelsPath) {
    for (std::size_t r = 0; r < levels.size() && r < dishes.size(); ++r) {
        const Restaurant& restaurant = dishes[r];
        for (const LevelDB& level : levels[r].levelDB) {
            const Place at(levelsPath, "restaurant " + std::to_string(r + 1) + " level " +
                                           std::to_string(level.LevelNumber));
            for (std::size_t e = 0; e < level.ExcludedFood.size(); ++e) {
                const std::string& name = level.ExcludedFood[e].DishName;
                const bool known = std::any_of(restaurant.dish.begin(), restaurant.dish.end(),
                                               [&](const Dish& d) { return d.DishName == name; });
                at.then("ExcludedFood " + std::to_string(e + 1))
                    .require(known, "DishName " + name + " is not a dish of " + restaurant.RestaurantName +
                                        " in " + dishesPath);
            }
            // With maxFoodId 3, dish levels 1, 2 and 3 each need at least one candidate. A dish
            // with two levels helps for 1 and 2 but not for 3; a maxFoodId of 0 asks for nothing.
            for (int k = 1; k <= level.maxFoodId; ++k)
                at.require(!orderCandidates(restaurant, k, level.ExcludedFood).empty(),
                           "maxFoodId (" + std::to_string(level.maxFoodId) + "): no dish of " + dishesPath +
                               " can be ordered at dish level " + std::to_string(k));
        }
    }
}

// A plain substring search, so an empty needle is found in every text.
bool contains(const std::string& haystack, const std::string& needle) {
    return haystack.find(needle) != std::string::npos;
}

} // namespace

bool loadDishCatalogue(const std::string& path, std::vector<Restaurant>& out, std::string& error) {
    json doc;
    if (!engine::readJsonFile(path, doc, error)) return false;
    // out is assigned only after the whole catalogue has been read, so a refusal leaves it as it
    // was. A success replaces its contents, and pointers into the former records must be dropped.
    return check::refusing(error, [&] { out = readCatalogue(doc, path); });
}

bool checkDishesFitLevels(const std::vector<Restaurant>& dishes, const std::string& dishesPath,
                          const std::vector<RestaurantDB>& levels, const std::string& levelsPath,
                          std::string& error) {
    // Level faults are reported against levelsPath and tutorial faults against dishesPath; only
    // the first fault found reaches error, the levels being checked first.
    return check::refusing(error, [&] {
        checkLevels(dishes, dishesPath, levels, levelsPath);
        checkTutorialOrders(dishes, dishesPath);
    });
}

// Searches by name, so a number without a restaurant, 0 for instance, gives null and not a bad
// index.
const Restaurant* restaurantNamed(const std::vector<Restaurant>& catalogue, int r) {
    const std::string name = "Restaurant" + std::to_string(r);
    for (const Restaurant& restaurant : catalogue)
        if (restaurant.RestaurantName == name) return &restaurant;
    return nullptr;
}

const Dish* sideDish(const Restaurant& restaurant) {
    for (const Dish& d : restaurant.dish)
        if (d.foodType == Dish::FoodType::CookieType) return &d;
    return nullptr;
}

// A non-null result promises that LevelsNumber[dishLevel - 1] exists. Asking for level 3 of a dish
// with two levels gives null, just as an unknown name does.
const Dish* dishForOrder(const Restaurant& restaurant, const std::string& dishName, int dishLevel) {
    for (const Dish& d : restaurant.dish)
        if (d.DishName == dishName && dishLevel >= 1 && static_cast<int>(d.LevelsNumber.size()) >= dishLevel)
            return &d;
    return nullptr;
}

// Returns, in catalogue order, the dishes that have the asked level, without the side-order type.
// The result may be empty; checkLevels refuses content where that would happen for a dish level up
// to maxFoodId.
std::vector<const Dish*> orderCandidates(const Restaurant& restaurant, int dishLevel,
                                         const std::vector<ExcludedFood>& excluded) {
    std::vector<const Dish*> candidates;
    for (const Dish& d : restaurant.dish) {
        if (static_cast<int>(d.LevelsNumber.size()) < dishLevel || d.foodType == Dish::FoodType::CookieType)
            continue;
        // Only an entry with removeAllLevels takes a dish out. One that merely limits levels or
        // stages leaves it a candidate, and orderChoice applies the limit.
        const bool removed = std::any_of(excluded.begin(), excluded.end(), [&](const ExcludedFood& e) {
            return e.DishName == d.DishName && e.removeAllLevels;
        });
        if (!removed) candidates.push_back(&d);
    }
    return candidates;
}

// Lowers the dish level to the limits met and pairs it with the number of stages open there.
// dishLevel must lie between 1 and the dish's level count, because stagesOf indexes without a
// check. Example: asked for level 3, a first entry with maxLevelNumber 2 and no stage limit gives
// k = 2; a second with maxFoodStageNumber 5, where level 2 has 3 stages, returns {2, 3}.
OrderChoice orderChoice(const Dish& dish, int dishLevel, const std::vector<ExcludedFood>& excluded) {
    int k = dishLevel;
    auto stagesOf = [&](int level) {
        return static_cast<int>(dish.LevelsNumber[level - 1].FoodStages.size());
    };
    for (const ExcludedFood& e : excluded) {
        if (e.DishName != dish.DishName) continue;
        // A limit below 1 means none is set, and a level limit can only lower k, so the smallest
        // one met so far counts.
        if (e.maxLevelNumber >= 1 && e.maxLevelNumber < k) k = e.maxLevelNumber;
        // The first stage limit ends the walk: later entries for the dish are not looked at.
        if (e.maxFoodStageNumber >= 1) return {k, std::min(e.maxFoodStageNumber, stagesOf(k))};
    }
    return {k, stagesOf(k)};
}

// Tries to add itemName to the plate as its next dish level, and changes the level, coins and
// stage only when a matching stage takes it. Example: an empty plate takes Bun at level 1 and its
// names become "", "Bun". Cheese then looks in level 2 for a stage named "Cheese" or "CheeseBun".
PlateResult putOnPlate(const std::vector<Restaurant>& catalogue, int currentRestaurant,
                       const std::string& itemName, DishPlate& plate) {
    auto& combos = plate.lastLevelComboName;
    // The empty first name makes back() valid and makes the size of combos equal the number of the
    // next dish level: 1 for an empty plate. It stays even when the item is not taken.
    if (combos.empty()) combos.emplace_back();
    const Restaurant* restaurant = restaurantNamed(catalogue, currentRestaurant);
    if (!restaurant) return PlateResult::NotTaken;

    // last refers into combos, and the push_back below may move its elements, so last must not be
    // read after that. path is a copy of its own and remains valid.
    const std::string& last = combos.back();
    const std::string path = itemName + last;
    for (const Dish& dish : restaurant->dish) {
        if (dish.DishName != plate.foodID) continue;
        for (const Levels& level : dish.LevelsNumber) {
            // Only the next dish level: a plate holding k items may become dish level k + 1.
            if (level.levelNumber != static_cast<int>(combos.size()) ||
                level.levelNumber == plate.levelNumber || plate.levelNumber - level.levelNumber < -1)
                continue;
            for (const ItemStage& stage : level.FoodStages) {
                if (stage.comboName != itemName && stage.comboName != path) continue;
                // The item may stand alone in the list or be part of a combined name: "Cheese" is
                // found inside "CheeseBun". This is reached only once a stage has matched, so a
                // repeated item that no stage of the next level names gives NotTaken instead.
                const bool onPlate = std::find(combos.begin(), combos.end(), itemName) != combos.end() ||
                                     contains(last, itemName);
                if (onPlate) return PlateResult::AlreadyAdded;
                // The name that matched is stored, because the next item is joined to it: after
                // "CheeseBun" the next path is the item followed by "CheeseBun".
                combos.push_back(stage.comboName == path ? path : itemName);
                plate.levelComplete = true;
                plate.levelNumber = level.levelNumber;
                plate.levelCoins = level.levelCoins;
                plate.dish = &dish;
                plate.foodStage = &stage;
                return PlateResult::Taken;
            }
        }
    }
    return PlateResult::NotTaken;
}

// Fills the plate from the stage whose combo name equals its foodID, without any items being
// added. For Drink and CookieType dishes readDish guarantees such a stage; if none matches, the
// plate is left unchanged and the result is null.
const std::string* setReadyMadeStage(const std::vector<Restaurant>& catalogue, int currentRestaurant,
                                     DishPlate& plate) {
    const std::string name = "Restaurant" + std::to_string(currentRestaurant);
    const std::string* picture = nullptr;
    for (const Restaurant& restaurant : catalogue) {
        if (restaurant.RestaurantName != name) continue;
        for (const Dish& dish : restaurant.dish) {
            if (dish.DishName != plate.foodID) continue;
            for (const Levels& level : dish.LevelsNumber) {
                for (const ItemStage& stage : level.FoodStages) {
                    // The walk does not stop at a match, so if several dish levels have a stage of
                    // this name, the plate ends with the values of the last one.
                    if (stage.comboName != plate.foodID) continue;
                    plate.levelComplete = true;
                    plate.levelNumber = level.levelNumber;
                    plate.levelCoins = level.levelCoins;
                    // A cup keeps its own picture, which shows it filling.
                    if (!plate.dish || plate.dish->foodType != Dish::FoodType::Drink)
                        picture = &stage.stageImage;
                    // The picture test above reads the dish the plate had before this match, so
                    // this assignment has to stay after it.
                    plate.dish = &dish;
                    plate.foodStage = &stage;
                }
            }
        }
    }
    // Null does not always mean that nothing matched: a plate already holding its Drink dish is
    // filled in and still gets null. Otherwise the pointer leads to the stage's own text in the
    // catalogue.
    return picture;
}
