#pragma once
// The four kitchens as data: the drink machine, the pan stations, the portion station, the toppings and
// the side-order treat of each, what their objects are called and drawn with, from which level each
// is shown and which stored upgrade unlocks its units. The kitchen scene builds from it in table order
// (front row: drinks, pans, portions; back row: the pans' sources, the toppings, the treat) and
// DishesStates lays the kitchen out from it, so each name is written once. Restaurants 5 to 8 have the
// kitchens of 1 to 4 with their own stored upgrades: the keys with "1" after the stem.
#include <string>
#include <vector>

namespace KitchenLayout {

/// Units of every station: cups, pans and portions, as many as the highest kitchen upgrade level.
constexpr int kUnits = 3;
/// A fromLevel for what is there from the start: built shown and left alone by the layout.
constexpr int kFromStart = 0;
/// A readyFromLevel for portions that wait hidden for the station's first batch on every level.
constexpr int kNever = 1 << 30;

/// A source of raw food on the back row; taps on it put food on its row's free pans.
struct Source {
    const char* name;
    const char* picture;
    int fromLevel;
};

struct Drinks {
    const char* cups;    ///< the cups' name; unit i is called cups + i (from 1)
    const char* upgrade; ///< stem of the stored upgrade that unlocks the cups
    const char* machine; ///< the machine's name
    const char* machinePicture;
    int machineFromLevel;
    const char* cup;   ///< pictures cup + "_Filling", "_Full"
    const char* drink; ///< the dish a full cup is
};

struct PanRow {
    const char* pans;
    const char* lockers; ///< lock overlays over the pans, one per pan, shown while the pan is locked
    const char* upgrade;
    int fromLevel;
    const char* station; ///< name and picture of the grill or stove under the pans
    const char* pan;     ///< picture of an empty pan
    const char* food;    ///< pictures food + "_Raw", "_Done", "_Burned"
    const char* item;    ///< the cooked item's name in the catalogue's combo names
    const char* dish;    ///< the dish an empty hand becomes when the item lands in it
    float seconds;       ///< cooking time of one phase
    std::vector<Source> taps;
};

struct PortionStation {
    const char* station; ///< the station's name
    const char* units;   ///< the portions' name
    const char* upgrade;
    int fromLevel;
    int readyFromLevel; ///< from this level the unlocked portions are shown when the level starts
    const char* picture;
    const char* bowl; ///< picture of an empty portion
    const char* dish;
    bool fryer; ///< a fryer starts with a free portion; a pot only when every portion is free
    float seconds;
};

/// A topping on the back row, or the side-order treat (a ready-made plate whose item is its dish).
struct Ingredient {
    const char* name;
    const char* picture;
    const char* item; ///< the topping's name in the combo names, or the treat's dish
    int fromLevel;
};

struct Kitchen {
    std::string folder;    ///< "Kitchen/KitchenN/", where its pictures are
    const char* handPlate; ///< what the chef holds a carried plate on
    Drinks drinks;
    std::vector<PanRow> pans;
    std::vector<PortionStation> portions;
    std::vector<Ingredient> ingredients;
    Ingredient side;
};

/// The kitchen of restaurant 1 to 8, or null for any other number.
const Kitchen* of(int restaurant);
/// The stored key of an upgrade stem in that restaurant ("BurgerPanUpgrade", "BurgerPan1Upgrade").
std::string upgradeKey(const char* stem, int restaurant);

} // namespace KitchenLayout
