#pragma once
// The kitchen layout of a restaurant scene: on the level's first frame it shows the sources and
// stations the level number allows and unlocks as many units of each station as the player's kitchen
// upgrade level for it. Restaurants 5 to 8 lay out the kitchens of 1 to 4 through the fields ending
// in "1", with their own stored levels. The layout only shows objects, hides lock overlays and unlocks
// units; everything is authored hidden, locked, with its overlay shown.
#include "platform/Component.h"

#include <string>
#include <vector>

class DishesStates : public engine::Component {
public:
    using Units = std::vector<engine::Handle<engine::Node>>;
    using Single = engine::Handle<engine::Node>;

    // Restaurants 1 and 5.
    Units Coke, BurgerPans, HotDogPans, Fries, BurgerPanLockers, HotDogPanLockers;
    Single FriedTap, Ketchup, Mustard, Tomato, Salad, Cookie, HotDogBunTap, HotDogSausageTap;
    Units Coke1, BurgerPans1, HotDogPans1, Fries1, BurgerPanLockers1, HotDogPanLockers1;
    Single FriedTap1, Ketchup1, Mustard1, Tomato1, Salad1, Cookie1, HotDogBunTap1, HotDogSausageTap1;

    // Restaurants 2 and 6.
    Units Coffee, PastaPans, SalmonPans, SmallSoup, PastaPanLockers, SalmonPanLockers;
    Single SoupTap, Cheese, Chilli, Herbs, CookieCake, SalmonMeatTap, Lemon, Mayo;
    Units Coffee1, PastaPans1, SalmonPans1, SmallSoup1, PastaPanLockers1, SalmonPanLockers1;
    Single SoupTap1, Cheese1, Chilli1, Herbs1, CookieCake1, SalmonMeatTap1, Lemon1, Mayo1;

    // Restaurants 3 and 7.
    Units Tea, SpringRollsPans, ChickenWingsPans, ShrimpsPans, SmallChineseSoup;
    Units SpringRollsPanLockers, ChickenWingsPanLockers, ShrimpsPanLockers;
    Single ChineseSoupTap, ChineseCookieCake, ChickenWingsTap, ShrimpsTap, Rice, Broccoli, SoySauce,
        TomatoSauce, ChineseMayo;
    Units Tea1, SpringRollsPans1, ChickenWingsPans1, ShrimpsPans1, SmallChineseSoup1;
    Units SpringRollsPanLockers1, ChickenWingsPanLockers1, ShrimpsPanLockers1;
    Single ChineseSoupTap1, ChineseCookieCake1, ChickenWingsTap1, ShrimpsTap1, Rice1, Broccoli1, SoySauce1,
        TomatoSauce1, ChineseMayo1;

    // Restaurants 4 and 8.
    Units Shake, RectangledWafflesPans, RoundWafflesPans, RectangledWafflesPanLockers, RoundWafflesPanLockers;
    Single ShakeBlender, RoundWafflesTap, AustralianCookieCake, CreamBlenderTap, Strawberry, Raspberry,
        Blueberry, Honey, TubeCream;
    Units Shake1, RectangledWafflesPans1, RoundWafflesPans1, RectangledWafflesPanLockers1,
        RoundWafflesPanLockers1;
    Single ShakeBlender1, RoundWafflesTap1, AustralianCookieCake1, CreamBlenderTap1, Strawberry1, Raspberry1,
        Blueberry1, Honey1, TubeCream1;

    /// The level being played within the restaurant; read on the first frame.
    int currentLevel = 0;

    void start() override;

private:
    void layoutBurgers(bool second);
    void layoutPasta(bool second);
    void layoutChinese(bool second);
    void layoutWaffles(bool second);
    /// Unlocks units 1..stored level of units (shown when show), hiding as many lock overlays.
    void unlock(const char* field, const Units& units, const std::string& key, bool show,
                const Units* lockers = nullptr) const;
    void showFrom(const Single& object, int level) const;
};
