// Plates built item by item against a small catalogue, and the lookups that orders make in it.
#include "data/DishCatalogue.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Stages keep the order they are listed in. The tests depend on it: put takes the first stage that
// matches, while a ready-made plate ends up with the last one.
Levels level(int number, int coins, std::vector<std::pair<std::string, std::string>> stages) {
    Levels l{number, false, coins, {}};
    for (auto& [combo, picture] : stages)
        l.FoodStages.push_back({combo, picture, false});
    return l;
}

// A burger built patty first: level 2 has a full-path stage (TomatoPatty) and item-only stages (Salad,
// Onion); level 3 has one full-path stage and two item-only ones.
std::vector<Restaurant> makeCatalogue() {
    // Each level has its own coin value (10, 14, 18), so a check of levelCoins also tells which
    // level was matched.
    Dish burger{"burgerDish",
                Dish::FoodType::Food,
                {level(1, 10, {{"Patty", "p/patty"}}),
                 level(2, 14, {{"TomatoPatty", "p/tomato"}, {"Salad", "p/salad"}, {"Onion", "p/onion"}}),
                 level(3, 18,
                       {{"SaladTomatoPatty", "p/tomatoSalad"},
                        {"Tomato", "p/saladTomato"},
                        {"Salad", "p/tomatoSalad2"}})}};
    Dish cola{"ColaDish", Dish::FoodType::Drink, {level(1, 8, {{"ColaDish", "p/cola"}})}};
    // Both levels hold a stage named like the dish, with different pictures and coins, so the
    // result shows which of the two was kept.
    Dish twice{"Twice",
               Dish::FoodType::CompletedFood,
               {level(1, 5, {{"Twice", "p/twice1"}}), level(2, 7, {{"Twice", "p/twice2"}})}};
    Dish cookie{"CookieDish", Dish::FoodType::CookieType, {level(1, 5, {{"CookieDish", "p/cookie"}})}};
    // It shares its name with the first restaurant's burger but starts with Bun and pays 12, so a
    // lookup in the wrong restaurant gives a visibly different result.
    Dish otherBurger{"burgerDish", Dish::FoodType::Food, {level(1, 12, {{"Bun", "q/bun"}})}};
    // The positions matter: the fixture binds dish 0 and dish 1 of the first entry, and the side
    // order is expected at dish 3. Add new dishes at the end.
    return {Restaurant{"Restaurant1", {burger, cola, twice, cookie}},
            Restaurant{"Restaurant2", {otherBurger}}};
}

class PlateAssembly : public ::testing::Test {
protected:
    // This has to be declared before burger and cola, because members are initialised in
    // declaration order and both references point into it. Being const, the vector never
    // reallocates, so the addresses the tests compare stay valid.
    const std::vector<Restaurant> catalogue = makeCatalogue();
    const Dish& burger = catalogue[0].dish[0];
    const Dish& cola = catalogue[0].dish[1];

    DishPlate plate(const std::string& foodID = "burgerDish") const {
        DishPlate p;
        p.foodID = foodID;
        return p;
    }
    // Restaurants are counted from 1 here, so restaurant 1 is catalogue[0]. The plate is changed
    // in place.
    PlateResult put(DishPlate& p, const std::string& item, int restaurant = 1) const {
        return putOnPlate(catalogue, restaurant, item, p);
    }
    /// A plate that has taken the items in order, each of which must be taken.
    DishPlate built(const Strings& items) const {
        // The loop uses EXPECT_EQ because an ASSERT macro returns without a value, which does not
        // compile in a function that returns a plate. A refused item is therefore reported and the
        // remaining ones are still tried.
        DishPlate p = plate();
        for (const std::string& item : items)
            EXPECT_EQ(put(p, item), PlateResult::Taken) << item;
        return p;
    }
};

TEST_F(PlateAssembly, AFreshPlateTakesItsFirstItemAndBecomesDishLevelOne) {
    DishPlate p = plate();
    ASSERT_EQ(put(p, "Patty"), PlateResult::Taken);
    // The list starts with an empty string, so its size is one more than the number of items
    // taken, and that size is also the number of the next level to look at.
    EXPECT_EQ(p.lastLevelComboName, (Strings{"", "Patty"}));
    EXPECT_EQ(p.levelNumber, 1);
    EXPECT_TRUE(p.levelComplete);
    EXPECT_EQ(p.levelCoins, 10);
    // The plate refers to the catalogue's own records, which serving compares.
    EXPECT_EQ(p.dish, &burger);
    EXPECT_EQ(p.foodStage, &burger.LevelsNumber[0].FoodStages[0]);
}

TEST_F(PlateAssembly, TheComboListRecordsTheFullPathOrTheItemAloneAsTheStageIsAuthored) {
    // The full path is the new item written in front of the last combo name: Tomato + Patty gives
    // "TomatoPatty", which level 2 has, so that name is recorded.
    DishPlate tomato = built({"Patty", "Tomato"});
    EXPECT_EQ(tomato.lastLevelComboName, (Strings{"", "Patty", "TomatoPatty"}));
    EXPECT_EQ(tomato.foodStage->stageImage, "p/tomato");
    EXPECT_EQ(tomato.levelNumber, 2);
    EXPECT_EQ(tomato.levelCoins, 14);

    // "SaladPatty" is no stage of level 2, so the stage named "Salad" matches and the item alone
    // is recorded.
    DishPlate salad = built({"Patty", "Salad"});
    EXPECT_EQ(salad.lastLevelComboName, (Strings{"", "Patty", "Salad"}));
    EXPECT_EQ(salad.foodStage->stageImage, "p/salad");

    // At level 3 the full-path stage comes first in the catalogue, so it is the one taken.
    DishPlate full = built({"Patty", "Tomato", "Salad"});
    // Salad in front of "TomatoPatty" gives "SaladTomatoPatty". Level 3 also has a plain "Salad"
    // stage with the picture p/tomatoSalad2, so the picture tells the two apart.
    EXPECT_EQ(full.lastLevelComboName, (Strings{"", "Patty", "TomatoPatty", "SaladTomatoPatty"}));
    EXPECT_EQ(full.foodStage->stageImage, "p/tomatoSalad");
    EXPECT_EQ(full.levelNumber, 3);

    // The same three items in another order end in another picture: the list ends in "Salad", no
    // level-3 stage has Tomato in front of that, and the plain "Tomato" stage matches.
    DishPlate other = built({"Patty", "Salad", "Tomato"});
    EXPECT_EQ(other.foodStage->stageImage, "p/saladTomato");
}

TEST_F(PlateAssembly, AnItemOfAKindAlreadyOnThePlateIsRefusedAndLeavesThePlateAsItWas) {
    struct Case {
        const char* what;
        Strings before;
        std::string item;
    };
    // Level 3 has stages named "Salad" and "Tomato", so without the check for repeated items both
    // would be taken. The result must be AlreadyAdded and not NotTaken.
    const std::vector<Case> cases = {
        {"the same item again", {"Patty", "Salad"}, "Salad"},
        {"an item named inside the last combo name", {"Patty", "Tomato"}, "Tomato"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DishPlate p = built(c.before);
        // The copy is taken before put, which works on the plate in place.
        const DishPlate before = p;
        EXPECT_EQ(put(p, c.item), PlateResult::AlreadyAdded);
        EXPECT_EQ(p.lastLevelComboName, before.lastLevelComboName);
        EXPECT_EQ(p.levelNumber, before.levelNumber);
        EXPECT_EQ(p.foodStage, before.foodStage);
    }
}

TEST_F(PlateAssembly, OnlyTheNextDishLevelIsConsidered) {
    // Onion is a level-2 stage only; a plate holding two items looks at level 3 alone.
    DishPlate two = built({"Patty", "Tomato"});
    EXPECT_EQ(put(two, "Onion"), PlateResult::NotTaken);
    EXPECT_EQ(two.lastLevelComboName.size(), 3u);
    EXPECT_EQ(two.levelNumber, 2);

    // A plate already at the level its combo list points to, or more than one level behind it, is refused.
    DishPlate authoredAtOne = plate();
    // The list {""} points to level 1 and the plate says it is there already, so Patty is refused
    // although it is the right first item.
    authoredAtOne.levelNumber = 1;
    EXPECT_EQ(put(authoredAtOne, "Patty"), PlateResult::NotTaken);
    DishPlate behind = plate();
    // Two entries point to level 2, but levelNumber still has its starting value. Tomato is
    // refused even though "TomatoPatty" is a level-2 stage, so the list and the number must be set
    // together.
    behind.lastLevelComboName = {"", "Patty"};
    EXPECT_EQ(put(behind, "Tomato"), PlateResult::NotTaken);
    // An item that is no stage of the next level at all.
    DishPlate fresh = plate();
    EXPECT_EQ(put(fresh, "Tomato"), PlateResult::NotTaken);
    EXPECT_EQ(fresh.lastLevelComboName, (Strings{""})) << "the list still starts with the empty string";
}

TEST_F(PlateAssembly, APlateIsMatchedInTheCatalogueEntryOfTheCurrentRestaurantOnly) {
    DishPlate unknownDish = plate("pizzaDish");
    EXPECT_EQ(put(unknownDish, "Patty"), PlateResult::NotTaken);
    DishPlate noEntry = plate();
    EXPECT_EQ(put(noEntry, "Patty", 3), PlateResult::NotTaken);

    DishPlate second = plate();
    // Patty belongs to the burger of restaurant 1 only. The refusal leaves the plate usable, and
    // the same plate takes Bun next.
    EXPECT_EQ(put(second, "Patty", 2), PlateResult::NotTaken);
    ASSERT_EQ(put(second, "Bun", 2), PlateResult::Taken);
    EXPECT_EQ(second.dish, &catalogue[1].dish[0]);
    EXPECT_EQ(second.levelCoins, 12);
}

TEST_F(PlateAssembly, AReadyMadePlateTakesTheStageNamedLikeItsDish) {
    DishPlate cup = plate("ColaDish");
    // The result comes back in two ways: the plate's fields are filled in, and the returned
    // pointer gives the picture to show.
    const std::string* picture = setReadyMadeStage(catalogue, 1, cup);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(*picture, "p/cola");
    EXPECT_EQ(cup.dish, &cola);
    EXPECT_EQ(cup.foodStage, &cola.LevelsNumber[0].FoodStages[0]);
    EXPECT_EQ(cup.levelNumber, 1);
    EXPECT_EQ(cup.levelCoins, 8);
    EXPECT_TRUE(cup.levelComplete);
    EXPECT_TRUE(cup.lastLevelComboName.empty()) << "a ready-made plate has no combo path";
}

TEST_F(PlateAssembly, ACupThatAlreadyHoldsItsDrinkKeepsItsOwnPicture) {
    DishPlate cup = plate("ColaDish");
    // With the dish already set, null means that the picture need not change. It does not mean
    // that nothing was found, since the stage and coins are still filled in.
    cup.dish = &cola;
    EXPECT_EQ(setReadyMadeStage(catalogue, 1, cup), nullptr);
    EXPECT_EQ(cup.foodStage, &cola.LevelsNumber[0].FoodStages[0]);
    EXPECT_EQ(cup.levelCoins, 8);
}

TEST_F(PlateAssembly, WhenSeveralStagesAreNamedLikeTheDishTheLastOneWins) {
    DishPlate p = plate("Twice");
    const std::string* picture = setReadyMadeStage(catalogue, 1, p);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(*picture, "p/twice2");
    EXPECT_EQ(p.levelNumber, 2);
    EXPECT_EQ(p.levelCoins, 7);
}

TEST_F(PlateAssembly, AReadyMadePlateWithNoStageNamedLikeItsDishIsLeftAsItWas) {
    // Restaurant 1 has the burger but no stage called "burgerDish", and restaurant 3 has no
    // catalogue entry. Both must end the same way.
    for (int restaurant : {1, 3}) {
        DishPlate p = plate("burgerDish");
        // No burger level has the number 4, so a write to this field would show.
        p.levelNumber = 4;
        EXPECT_EQ(setReadyMadeStage(catalogue, restaurant, p), nullptr);
        EXPECT_EQ(p.levelNumber, 4);
        EXPECT_EQ(p.dish, nullptr);
        EXPECT_FALSE(p.levelComplete);
    }
}

TEST_F(PlateAssembly, OrdersPickAmongDishesWithEnoughLevelsThatAreNeitherSideOrdersNorRemoved) {
    const Restaurant& r = catalogue[0];
    // The names keep the order of the result, so the comparisons below check catalogue order as
    // well as membership.
    auto names = [](const std::vector<const Dish*>& dishes) {
        Strings out;
        for (const Dish* d : dishes)
            out.push_back(d->DishName);
        return out;
    };
    EXPECT_EQ(names(orderCandidates(r, 1, {})), (Strings{"burgerDish", "ColaDish", "Twice"}));
    // The second argument is the number of levels a dish must have, and only the burger has three.
    EXPECT_EQ(names(orderCandidates(r, 3, {})), (Strings{"burgerDish"}));
    // Removal counts even when the entry's other limits are 0; a cap alone removes nothing.
    const std::vector<ExcludedFood> excluded = {{"ColaDish", true, 0, 0}, {"Twice", false, 1, 0}};
    EXPECT_EQ(names(orderCandidates(r, 1, excluded)), (Strings{"burgerDish", "Twice"}));
    EXPECT_TRUE(orderCandidates(r, 3, {{"burgerDish", true, 0, 0}}).empty());

    EXPECT_EQ(sideDish(r), &r.dish[3]);
    EXPECT_EQ(sideDish(catalogue[1]), nullptr);
    EXPECT_EQ(dishForOrder(r, "burgerDish", 3), &r.dish[0]);
    EXPECT_EQ(dishForOrder(r, "burgerDish", 4), nullptr);
    EXPECT_EQ(restaurantNamed(catalogue, 2), &catalogue[1]);
    EXPECT_EQ(restaurantNamed(catalogue, 3), nullptr);
}

// An exclusion holds the dish name, whether it is removed, the highest dish level and the stage
// limit. A 0 in either number sets no limit.
TEST_F(PlateAssembly, ExclusionsCapTheDishLevelAndLimitTheStagesDrawn) {
    struct Case {
        const char* what;
        int dishLevel;
        std::vector<ExcludedFood> excluded;
        int expectedLevel;
        int expectedStages;
    };
    const std::vector<Case> cases = {
        {"no exclusion", 2, {}, 2, 3},
        {"a stage limit", 2, {{"burgerDish", false, 0, 2}}, 2, 2},
        {"a stage limit above the stages there are", 2, {{"burgerDish", false, 0, 9}}, 2, 3},
        {"a cap below the level drawn", 3, {{"burgerDish", false, 1, 0}}, 1, 1},
        {"a cap above the level drawn", 2, {{"burgerDish", false, 3, 0}}, 2, 3},
        {"another dish's entry", 2, {{"ColaDish", false, 1, 1}}, 2, 3},
        {"each cap before the first stage limit applies, nothing after it",
         3,
         {{"burgerDish", false, 2, 0}, {"burgerDish", false, 0, 1}, {"burgerDish", false, 1, 0}},
         2,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Trace of the last case: level 3 is capped to 2, the limit of 1 then cuts that level's
        // three stages to 1, and the later cap of 1 is not looked at. Stages are counted on the
        // capped level, so a cap from 3 to 1 leaves one stage.
        const OrderChoice choice = orderChoice(burger, c.dishLevel, c.excluded);
        EXPECT_EQ(choice.dishLevel, c.expectedLevel);
        EXPECT_EQ(choice.stages, c.expectedStages);
    }
}

} // namespace
