#pragma once
// The dish catalogue: what each restaurant serves and how each dish is built up on a plate, item by
// item. Read-only once loaded; plates and orders point at its records for the whole run.
#include "data/LevelDatabase.h"

#include <string>
#include <vector>

/// One food stage: a variant of a dish at one dish level.
struct ItemStage {
    std::string comboName;  ///< object names of the items on the plate, newest first
    std::string stageImage; ///< picture path; a served plate is matched to its order by it
    bool stageCompleted = false;
};

/// One dish level: level k has k items on the plate.
struct Levels {
    int levelNumber = 0; ///< 1-based, equal to its index + 1
    bool levelComplete = false;
    int levelCoins = 0; ///< price of the dish at this level
    std::vector<ItemStage> FoodStages;
};

struct Dish {
    enum class FoodType : int { Food = 0, Drink = 1, CompletedFood = 2, CookieType = 3 };

    std::string DishName;
    FoodType foodType = FoodType::Food;
    std::vector<::Levels> LevelsNumber; ///< dish level k at index k - 1
};

struct Restaurant {
    std::string RestaurantName; ///< "Restaurant" + its number
    std::vector<Dish> dish;     ///< in catalogue order
};

/// Reads and checks the catalogue (restaurant r at index r - 1). On failure `out` is left unchanged and
/// `error` holds one line naming the file, the restaurant, dish, dish level or stage, and the rule.
bool loadDishCatalogue(const std::string& path, std::vector<Restaurant>& out, std::string& error);

/// Checks that the catalogue and the level database fit together: every dish level up to a level's
/// maxFoodId can be ordered, every excluded dish exists, every scripted tutorial order exists.
bool checkDishesFitLevels(const std::vector<Restaurant>& dishes, const std::string& dishesPath,
                          const std::vector<RestaurantDB>& levels, const std::string& levelsPath,
                          std::string& error);

/// The plate fields the catalogue reads and writes; the plate component carries them.
struct DishPlate {
    std::vector<std::string> lastLevelComboName; ///< starts with "", then one entry per item taken
    std::string foodID;                          ///< DishName of the dish the plate builds
    int levelNumber = 0;
    bool levelComplete = false;
    int levelCoins = 0;
    const Dish* dish = nullptr;
    const ItemStage* foodStage = nullptr;
};

enum class PlateResult {
    Taken,        ///< the plate advanced one dish level and shows foodStage->stageImage
    AlreadyAdded, ///< an item of that kind is on the plate already (the caller logs "Already Added")
    NotTaken,     ///< no stage of the plate's next dish level takes the item
};

/// Puts the item named itemName on the plate, matching it against the plate's dish in the catalogue
/// entry named for currentRestaurant.
PlateResult putOnPlate(const std::vector<Restaurant>& catalogue, int currentRestaurant,
                       const std::string& itemName, DishPlate& plate);

/// Sets a ready-made plate (drink, portion, side order) to the stage whose combo name is its foodID; the
/// last such stage wins. Returns the picture the plate is to show, or nullptr when it keeps its own
/// (no stage matched, or the plate already held a drink).
const std::string* setReadyMadeStage(const std::vector<Restaurant>& catalogue, int currentRestaurant,
                                     DishPlate& plate);

/// The first catalogue entry named "Restaurant" + r, or nullptr.
const Restaurant* restaurantNamed(const std::vector<Restaurant>& catalogue, int r);

/// The restaurant's side-order dish: its first CookieType dish, or nullptr.
const Dish* sideDish(const Restaurant& restaurant);

/// The first dish named dishName with at least dishLevel dish levels (a scripted order), or nullptr.
const Dish* dishForOrder(const Restaurant& restaurant, const std::string& dishName, int dishLevel);

/// The dishes a random order may pick for dishLevel: enough dish levels, not a side order, not removed
/// by the level's exclusions; in catalogue order.
std::vector<const Dish*> orderCandidates(const Restaurant& restaurant, int dishLevel,
                                         const std::vector<ExcludedFood>& excluded);

/// What a random order of dishLevel may show of dish after the level's exclusions: the dish level it
/// is capped to and how many of that level's first stages may be drawn.
struct OrderChoice {
    int dishLevel = 0;
    int stages = 0;
};
OrderChoice orderChoice(const Dish& dish, int dishLevel, const std::vector<ExcludedFood>& excluded);
