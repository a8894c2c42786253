// Which ordered icon a handed-over plate serves, as a plain function: the stage and picture must both
// match, a universal plate serves the first open icon, and equal dishes are served one icon at a time.
#include "level/customers/PlateMatch.h"

#include <gtest/gtest.h>

namespace {

struct PlateMatch : ::testing::Test {
    ItemStage soup{"", "soup", false}, soupHot{"", "soupHot", false}, burger{"", "burger", false},
        cookie{"", "cookie", false};
    Dish soupDish{"soup", Dish::FoodType::Food, {}}, burgerDish{"burger", Dish::FoodType::Food, {}},
        cookieDish{"cookie", Dish::FoodType::CookieType, {}};

    OrderIcon open(const ItemStage& s) { return {&s, s.stageImage, false}; }
    OrderIcon served(const ItemStage& s) { return {&s, "Images/done_order", true}; }
    PlateOffer plate(const Dish& d, const ItemStage& s) { return {&d, &s, s.stageImage, false}; }
};

TEST_F(PlateMatch, APlateServesTheFirstIconAskingForWhatItHoldsAndShows) {
    // The customer ordered a soup and a burger, the burger in the banner's second slot.
    const OpenOrder order{{&soupDish, &burgerDish}, {&soup, &burger}, {open(soup), open(burger)}};
    struct Case {
        const char* story;
        PlateOffer plate;
        int icon;
    };
    const Case cases[] = {
        {"the burger", plate(burgerDish, burger), 1},
        {"the soup", plate(soupDish, soup), 0},
        {"the soup at a stage nobody ordered", plate(soupDish, soupHot), -1},
        {"a soup plate still showing its last stage", {&soupDish, &soup, "soupHot", false}, -1},
        {"a burger stage on a dish nobody ordered", plate(cookieDish, burger), -1},
        {"the side order's cookie", plate(cookieDish, cookie), -1},
        {"an empty plate", {&soupDish, nullptr, "", false}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plateServes(order, c.plate), c.icon) << c.story;
}

TEST_F(PlateMatch, AUniversalPlateServesTheFirstOpenIconWhateverItShows) {
    const PlateOffer any{&cookieDish, nullptr, "anything", true};
    EXPECT_EQ(plateServes({{&soupDish, &burgerDish}, {&soup, &burger}, {open(soup), open(burger)}}, any), 0);
    EXPECT_EQ(plateServes({{&burgerDish}, {&burger}, {served(soup), open(burger)}}, any), 1);
    EXPECT_EQ(plateServes({{&burgerDish}, {&burger}, {{}, open(burger)}}, any), 1) << "a slot not in use";
    EXPECT_EQ(plateServes({{}, {}, {served(soup), served(burger)}}, any), -1) << "nothing left open";
}

TEST_F(PlateMatch, TwoEqualDishesAreServedOneIconAtATime) {
    const PlateOffer soupPlate = plate(soupDish, soup);
    EXPECT_EQ(plateServes({{&soupDish, &soupDish}, {&soup, &soup}, {open(soup), open(soup)}}, soupPlate), 0);
    // The first icon shows it was served, and its stage has left the order.
    EXPECT_EQ(plateServes({{&soupDish}, {&soup}, {served(soup), open(soup)}}, soupPlate), 1);
    EXPECT_EQ(plateServes({{}, {}, {served(soup), served(soup)}}, soupPlate), -1);
}

} // namespace
