#include "level/kitchen/DishesStates.h"

#include "data/GameConstant.h"
#include "level/kitchen/UnlockItem.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "profile/LevelsSet.h"

#include <algorithm>

using GC = GameConstant;

void DishesStates::start() {
    currentLevel = LevelsSet::getCurrentLevelRestaurant();
    const int r = LevelsSet::getCurrentRestaurant();
    if (r < 1 || r > GC::RestaurantsNumber) return;
    const bool second = r > 4;
    switch ((r - 1) % 4) {
    case 0:
        layoutBurgers(second);
        break;
    case 1:
        layoutPasta(second);
        break;
    case 2:
        layoutChinese(second);
        break;
    default:
        layoutWaffles(second);
        break;
    }
}

void DishesStates::unlock(const char* field, const Units& units, const std::string& key, bool show,
                          const Units* lockers) const {
    const int stored = engine::Prefs::GetInt(key);
    // A damaged profile may ask for more units than the scene holds: lay out what exists and say so.
    if (stored > static_cast<int>(units.size()))
        engine::Log::write("DishesStates: \"" + key + "\" is " + std::to_string(stored) + " but " + field +
                           " has " + std::to_string(units.size()) + " units");
    const size_t n = static_cast<size_t>(std::clamp(stored, 0, static_cast<int>(units.size())));
    for (size_t i = 0; i < n; ++i) {
        engine::Node* unit = units[i].get();
        if (!unit) continue;
        if (auto* u = unit->getComponent<UnlockItem>()) u->Unlocked = true;
        if (show) unit->setActive(true);
        if (lockers && i < lockers->size())
            if (engine::Node* lock = (*lockers)[i].get()) lock->setActive(false);
    }
}

void DishesStates::showFrom(const Single& object, int level) const {
    if (currentLevel >= level)
        if (engine::Node* n = object.get()) n->setActive(true);
}

void DishesStates::layoutBurgers(bool second) {
    const std::string s = second ? "1" : "";
    const int L = currentLevel;
    unlock("Coke", second ? Coke1 : Coke, "CokeMachine" + s + "Upgrade", true);
    unlock("BurgerPans", second ? BurgerPans1 : BurgerPans, "BurgerPan" + s + "Upgrade", true,
           second ? &BurgerPanLockers1 : &BurgerPanLockers);
    if (L >= GC::hotdogUnlockLevel) {
        unlock("HotDogPans", second ? HotDogPans1 : HotDogPans, "HotdogPan" + s + "Upgrade", true,
               second ? &HotDogPanLockers1 : &HotDogPanLockers);
        showFrom(second ? HotDogBunTap1 : HotDogBunTap, GC::hotdogUnlockLevel);
        showFrom(second ? HotDogSausageTap1 : HotDogSausageTap, GC::hotdogUnlockLevel);
    }
    if (L >= GC::friesUnlockLevel) {
        // From the third level on the fryer starts the level with its portions ready.
        unlock("Fries", second ? Fries1 : Fries, "Fry" + s + "Upgrade", L >= 3);
        showFrom(second ? FriedTap1 : FriedTap, GC::friesUnlockLevel);
    }
    showFrom(second ? Ketchup1 : Ketchup, GC::mustardAndKetchupUnlockLevel);
    showFrom(second ? Mustard1 : Mustard, GC::mustardAndKetchupUnlockLevel);
    showFrom(second ? Tomato1 : Tomato, GC::tomatoUnlockLevel);
    showFrom(second ? Salad1 : Salad, GC::lettuceUnlockLevel);
    showFrom(second ? Cookie1 : Cookie, GC::cookiesUnlockLevel);
}

void DishesStates::layoutPasta(bool second) {
    const std::string s = second ? "1" : "";
    const int L = currentLevel;
    unlock("Coffee", second ? Coffee1 : Coffee, "CoffeeMachine" + s + "Upgrade", true);
    unlock("PastaPans", second ? PastaPans1 : PastaPans, "PastaPan" + s + "Upgrade", true,
           second ? &PastaPanLockers1 : &PastaPanLockers);
    if (L >= GC::salmonUnlockLevel) {
        unlock("SalmonPans", second ? SalmonPans1 : SalmonPans, "SalmonPan" + s + "Upgrade", true,
               second ? &SalmonPanLockers1 : &SalmonPanLockers);
        showFrom(second ? SalmonMeatTap1 : SalmonMeatTap, GC::salmonUnlockLevel);
    }
    if (L >= GC::soupUnlockLevel) {
        unlock("SmallSoup", second ? SmallSoup1 : SmallSoup, "Soup" + s + "Upgrade", false);
        showFrom(second ? SoupTap1 : SoupTap, GC::soupUnlockLevel);
    }
    showFrom(second ? Cheese1 : Cheese, GC::cheeseUnlockLevel);
    showFrom(second ? Herbs1 : Herbs, GC::herbsUnlockLevel);
    showFrom(second ? Chilli1 : Chilli, GC::chilliUnlockLevel);
    showFrom(second ? CookieCake1 : CookieCake, GC::cookieCakeUnlockLevel);
    showFrom(second ? Lemon1 : Lemon, GC::lemonUnlockLevel);
    showFrom(second ? Mayo1 : Mayo, GC::mayoUnlockLevel);
}

void DishesStates::layoutChinese(bool second) {
    const std::string s = second ? "1" : "";
    const int L = currentLevel;
    unlock("Tea", second ? Tea1 : Tea, "Tea" + s + "Upgrade", true);
    unlock("SpringRollsPans", second ? SpringRollsPans1 : SpringRollsPans, "SpringRollsPan" + s + "Upgrade",
           true, second ? &SpringRollsPanLockers1 : &SpringRollsPanLockers);
    if (L >= GC::chickenWingsUnlockLevel) {
        unlock("ChickenWingsPans", second ? ChickenWingsPans1 : ChickenWingsPans,
               "ChickenWingsPan" + s + "Upgrade", true,
               second ? &ChickenWingsPanLockers1 : &ChickenWingsPanLockers);
        showFrom(second ? ChickenWingsTap1 : ChickenWingsTap, GC::chickenWingsUnlockLevel);
    }
    if (L >= GC::shrimpsUnlockLevel) {
        unlock("ShrimpsPans", second ? ShrimpsPans1 : ShrimpsPans, "ShrimpsPan" + s + "Upgrade", true,
               second ? &ShrimpsPanLockers1 : &ShrimpsPanLockers);
        showFrom(second ? ShrimpsTap1 : ShrimpsTap, GC::shrimpsUnlockLevel);
    }
    if (L >= GC::chineseSoupUnlockLevel) {
        unlock("SmallChineseSoup", second ? SmallChineseSoup1 : SmallChineseSoup,
               "ChineseSoup" + s + "Upgrade", false);
        showFrom(second ? ChineseSoupTap1 : ChineseSoupTap, GC::chineseSoupUnlockLevel);
    }
    showFrom(second ? Rice1 : Rice, GC::riceUnlockLevel);
    showFrom(second ? SoySauce1 : SoySauce, GC::soySauceUnlockLevel);
    showFrom(second ? Broccoli1 : Broccoli, GC::broccoliUnlockLevel);
    showFrom(second ? ChineseCookieCake1 : ChineseCookieCake, GC::chineseCookieCakeUnlockLevel);
    showFrom(second ? TomatoSauce1 : TomatoSauce, GC::tomatoSauceUnlockLevel);
    showFrom(second ? ChineseMayo1 : ChineseMayo, GC::chineseMayoUnlockLevel);
}

void DishesStates::layoutWaffles(bool second) {
    const std::string s = second ? "1" : "";
    const int L = currentLevel;
    unlock("Shake", second ? Shake1 : Shake, "ShakesMachine" + s + "Upgrade", true);
    showFrom(second ? ShakeBlender1 : ShakeBlender, 1);
    unlock("RectangledWafflesPans", second ? RectangledWafflesPans1 : RectangledWafflesPans,
           "RectangleWaffleGrillPan" + s + "Upgrade", true,
           second ? &RectangledWafflesPanLockers1 : &RectangledWafflesPanLockers);
    if (L >= GC::roundWaffleUnlockLevel) {
        unlock("RoundWafflesPans", second ? RoundWafflesPans1 : RoundWafflesPans,
               "RoundWaffleGrillPan" + s + "Upgrade", true,
               second ? &RoundWafflesPanLockers1 : &RoundWafflesPanLockers);
        showFrom(second ? RoundWafflesTap1 : RoundWafflesTap, GC::roundWaffleUnlockLevel);
    }
    showFrom(second ? CreamBlenderTap1 : CreamBlenderTap, GC::creamUnlockLevel);
    showFrom(second ? Strawberry1 : Strawberry, GC::strawberryUnlockLevel);
    showFrom(second ? Honey1 : Honey, GC::honeyUnlockLevel);
    showFrom(second ? AustralianCookieCake1 : AustralianCookieCake, GC::australianCookieCakeUnlockLevel);
    showFrom(second ? TubeCream1 : TubeCream, GC::tubeCreamUnlockLevel);
    showFrom(second ? Blueberry1 : Blueberry, GC::blueberryUnlockLevel);
    showFrom(second ? Raspberry1 : Raspberry, GC::raspberryUnlockLevel);
}
