#pragma once
// The authored content of the game, loaded once at start from the content folder and checked as a
// whole. A broken file is refused with one line naming the file, the record and the field.
#include "data/DishCatalogue.h"
#include "data/LevelDatabase.h"
#include "data/TutorialSteps.h"

#include <string>
#include <vector>

struct InteriorUpgrade;
struct KitchenUpgradeDB;

/// A picture a content file names, and the field that names it.
struct NamedPicture {
    std::string picture; ///< path under the assets, without its extension
    std::string field;   ///< "PATH: restaurant 1 burgerDish dish level 2 stage 1: stageImage"
};

class Content {
public:
    /// Loads and checks every content file of dir; false with one line in error when any is broken.
    static bool load(const std::string& dir, std::string& error);
    static bool loaded();
    static const std::string& dir();
    static const std::vector<RestaurantDB>& levels();
    /// Interior bonus records, restaurant r at index r - 1.
    static const std::vector<InteriorUpgrade>& interiorUpgrades();
    /// Kitchen price records, restaurant r at index r - 1.
    static const std::vector<KitchenUpgradeDB>& kitchenPrices();
    /// The dish catalogue; its records stay where they are for the whole run.
    static const std::vector<Restaurant>& dishes();
    /// The authored level tutorial steps, per kitchen.
    static const std::vector<KitchenTutorial>& tutorials();
    /// Every picture the loaded content names (dish stages, daily prizes), each with its field.
    static std::vector<NamedPicture> pictures();
};
