/*
 * Plays wins, a final loss and a press of the advert control in a loaded restaurant scene, then
 * reads which placements AdsManager has shown. Opening a level stores its number, loads the scene
 * and only then clears the list, so what remains comes from the action under test.
 */
#include "ServicesFixture.h"

#include "level/customers/RestaurantManager.h"

namespace {

/// A restaurant scene playing the stored level, with the start scene's managers and the SDK on.
struct LevelAdverts : ServicesFixture {
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::Services::social().setInitializedForTests(true);
        ads();
    }
    void open(int restaurant, int level) {
        // An advert left by the previous row would make a row that expects none fail.
        if (engine::Node* advert = world->find("HouseAdvert")) advert->destroy();
        engine::Prefs::SetInt("currentRestaurant", restaurant);
        engine::Prefs::SetInt("currentRestaurantLevel", level);
        world->loadScene("Restaurant" + std::to_string(restaurant));
        frame();
        AdsManager::clearShownAdverts();
    }
};

TEST_F(LevelAdverts, AWinShowsAnInterstitialOnEvenLevelsFromLevelFourOfTheFirstRestaurant) {
    struct Row {
        int restaurant, level;
        bool advert;
    };
    // Level 2 of restaurant 1 is even but below 4, and level 3 is odd, so neither shows an advert;
    // restaurant 2 has no such lower limit, so its level 2 does.
    for (const Row& row :
         {Row{1, 2, false}, Row{1, 3, false}, Row{1, 4, true}, Row{2, 2, true}, Row{2, 3, false}}) {
        const std::string name =
            "Restaurant" + std::to_string(row.restaurant) + "Level" + std::to_string(row.level);
        SCOPED_TRACE(name);
        open(row.restaurant, row.level);
        RestaurantManager::instance->showGameWinPopup();
        // 84 frames here and 12 more below put the opening of the win screen between 1.4 and 1.6
        // seconds.
        run(1.4);
        EXPECT_TRUE(eventNames().empty() || eventNames().back() != name) << "not before the win screen";
        run(0.2);
        ASSERT_TRUE(RestaurantManager::instance->_gameWin->activeInHierarchy());
        EXPECT_EQ(AdsManager::shownAdverts().size(), row.advert ? 1u : 0u);
        EXPECT_EQ(shown("HouseAdvert"), row.advert);
        ASSERT_FALSE(eventNames().empty());
        EXPECT_EQ(eventNames().back(), name);
    }
    EXPECT_EQ(eventNames().size(), 5u) << "one level event per win";
}

TEST_F(LevelAdverts, EveryFinalLossShowsAnInterstitial) {
    open(1, 1);
    GS.NoMoreChances = true;
    RestaurantManager::instance->showGameLosePopup();
    run(1.6);
    ASSERT_TRUE(RestaurantManager::instance->_gameLose->activeInHierarchy());
    EXPECT_EQ(AdsManager::shownAdverts(), std::vector<std::string>{"interstitial1"});
}

TEST_F(LevelAdverts, TheAdvertControlShowsTheDefaultPlacementOnlyWhenReady) {
    open(1, 1);
    RestaurantManager::instance->showAds();
    // Only this placement is switched off, so the second call must log a line and leave the list
    // at one entry.
    engine::Adverts::setReady("video", false);
    RestaurantManager::instance->showAds();
    EXPECT_EQ(AdsManager::shownAdverts(), std::vector<std::string>{"video"});
    EXPECT_EQ(count("Advert not ready: video"), 1);
}

} // namespace
