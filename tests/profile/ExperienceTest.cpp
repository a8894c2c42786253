// Experience: the level curve, one step per check, and the level-up popup that is owed in the
// restaurant and shown on the map, paying every level risen since the last popup.
#include "ProfileFixture.h"

#include "level/customers/StarEffect.h"
#include "profile/GlobalFunctions.h"

#include <climits>

using engine::Prefs;

namespace {

using Experience = ProfileFixture;
using ExperienceFile = ProfileFileFixture;
using ExperienceFlights = ProfileFixture;

void setExperience(int total, int level) {
    Prefs::SetInt("Current_Player_XP", total);
    Prefs::SetInt("Current_Player_XP_LEVEL", level);
}

TEST(ExperienceCurve, EachLevelIsLeftAbove125TimesItsSquare) {
    const std::pair<int, int> cases[] = {{1, 125}, {2, 500}, {3, 1125}, {4, 2000}, {10, 12500}, {100, 1250000}};
    for (auto [level, total] : cases) EXPECT_EQ(GlobalFunctions::threshold(level), total) << level;
}

TEST_F(Experience, AFreshProfileIsAtLevelOneWithNoPoints) {
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), 1);
    EXPECT_EQ(Prefs::GetInt("Current_Player_XP_LEVEL"), 1) << "the level is written back as 1";
    EXPECT_EQ(GlobalFunctions::GetGameXpText(), "0/125");
    EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 0);

    for (int stored : {0, -3}) {
        Prefs::SetInt("Current_Player_XP_LEVEL", stored);
        EXPECT_EQ(GlobalFunctions::ComputeExperiencePoints(), 125);
        EXPECT_EQ(Prefs::GetInt("Current_Player_XP_LEVEL"), 1);
    }
    setExperience(130, 2);
    EXPECT_EQ(GlobalFunctions::GetGameXpText(), "130/500");
}

TEST_F(Experience, OneCheckRisesOneLevelOnlyWhenTheThresholdIsExceeded) {
    struct Case {
        int total, level, after;
    };
    const Case cases[] = {
        {125, 1, 1}, {126, 1, 2}, {500, 2, 2}, {501, 2, 3}, {5000, 1, 2}, {0, 4, 4}, {2000, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " points at level " + std::to_string(c.level));
        Prefs::DeleteAll();
        setExperience(c.total, c.level);
        EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), c.after);
        EXPECT_EQ(Prefs::GetInt("Current_Player_XP_LEVEL"), c.after);
        EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), c.after > c.level ? 1 : 0);
    }
}

TEST_F(Experience, SixHundredPointsAtLevelOneRiseToTwoThenTheNextCheckToThree) {
    GlobalFunctions::AddGameXP(600);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), 600);
    EXPECT_EQ(Prefs::GetInt("Current_Player_XP_LEVEL"), 2);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), 3);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), 3);
    EXPECT_EQ(GlobalFunctions::GetGameXpText(), "600/1125");
}

TEST_F(Experience, TheTotalNeverGoesBelowZeroNorWrapsAndTheLevelNeverDrops) {
    setExperience(300, 2);
    GlobalFunctions::AddGameXP(-1000);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), 0);
    EXPECT_EQ(Prefs::GetInt("Current_Player_XP_LEVEL"), 2);

    setExperience(10, 2);
    GlobalFunctions::AddGameXP(INT_MAX);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), INT_MAX);
}

TEST_F(Experience, TheMapBarShowsTheLevelAndTheProgressOfThatSameLevel) {
    setExperience(600, 2);
    TopMenuMap* bar = addMapTopBar();
    bar->updateCoinsGemsXp(); // its refresh checks the level first
    EXPECT_EQ(textAt(bar->node(), "XpContainer/XpLevel"), "3");
    EXPECT_EQ(textAt(bar->node(), "XpContainer/XpText"), "600/1125");
    EXPECT_EQ(canvas->find("LevelUp"), nullptr) << "a refresh raises the level without the popup";
    EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 1);
}

TEST_F(Experience, ALevelWonInTheRestaurantOwesThePopupUntilExperienceIsAddedOnTheMap) {
    Prefs::SetInt("GlobalCoins", 1000);
    Prefs::SetInt("GlobalGems", 15);
    GlobalFunctions::AddGameXP(130); // the win screen, with no map bar
    EXPECT_EQ(Prefs::GetInt("Current_Player_XP_LEVEL"), 2);
    EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 1);
    EXPECT_EQ(canvas->find("LevelUp"), nullptr);
    GlobalFunctions::showLevelUp();
    EXPECT_EQ(canvas->find("LevelUp"), nullptr) << "no popup without the map bar";
    EXPECT_EQ(GlobalFunctions::GetCoins(), 1000);
    EXPECT_EQ(GlobalFunctions::GetGems(), 15);

    addMapTopBar();
    GlobalFunctions::AddGameXP(5); // an achievement claimed on the map
    engine::Node* popup = canvas->find("LevelUp");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeInHierarchy());
    EXPECT_EQ(textAt(popup, "Level/LevelNbr"), "2");
    EXPECT_EQ(GlobalFunctions::GetCoins(), 1200);
    EXPECT_EQ(GlobalFunctions::GetGems(), 17);
    EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 0);
    EXPECT_EQ(playsOf("Sound/soundCollectGem"), 1);

    popup->destroy();
    GlobalFunctions::AddGameXP(5);
    GlobalFunctions::showLevelUp();
    EXPECT_EQ(canvas->find("LevelUp"), nullptr) << "nothing owed, nothing shown";
    EXPECT_EQ(GlobalFunctions::GetCoins(), 1200);
}

TEST_F(Experience, ThePopupPaysEveryLevelRisenSinceTheLastOneAndShowsTheLevelReached) {
    struct Case {
        const char* what;
        int paidBefore; ///< 0: no popup paid yet (the key is absent)
        int level;
        int coins, gems;
    };
    const Case cases[] = {
        {"first popup at level 2", 0, 2, 200, 2},
        {"from 1 to 3 before any popup", 0, 3, 500, 5},
        {"from 2 to 3", 2, 3, 300, 3},
        {"from 3 to 5", 3, 5, 900, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        Prefs::SetInt("GlobalCoins", 1000);
        Prefs::SetInt("GlobalGems", 15);
        setExperience(GlobalFunctions::threshold(c.level), c.level); // no further rise
        Prefs::SetInt("ShowLevelUp", 1);
        if (c.paidBefore) Prefs::SetInt("LevelUpPaidLevel", c.paidBefore);
        TopMenuMap* bar = addMapTopBar();

        GlobalFunctions::showLevelUp();
        engine::Node* popup = canvas->find("LevelUp");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textAt(popup, "Level/LevelNbr"), std::to_string(c.level));
        EXPECT_EQ(textAt(popup, "Coins/CoinsValue"), std::to_string(c.coins));
        EXPECT_EQ(textAt(popup, "Gems/GemsValue"), std::to_string(c.gems));
        EXPECT_EQ(GlobalFunctions::GetCoins(), 1000 + c.coins);
        EXPECT_EQ(GlobalFunctions::GetGems(), 15 + c.gems);
        EXPECT_EQ(Prefs::GetInt("LevelUpPaidLevel"), c.level);
        EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 0);
        EXPECT_EQ(textAt(bar->node(), "CoinsContainer/CoinsText"),
                  GlobalFunctions::FormatAmount(1000 + c.coins)) << "the bar follows the payment";
        popup->destroy();
        bar->node()->destroy();
    }
}

TEST_F(Experience, RisingFromOneToThreeInTheRestaurantPaysBothLevelsOnTheMap) {
    GlobalFunctions::AddGameXP(600); // level 2 in the restaurant
    TopMenuMap* bar = addMapTopBar();
    world.step(1 / 60.f); // the bar's first refresh on the map rises to 3, silently
    EXPECT_EQ(Prefs::GetInt("Current_Player_XP_LEVEL"), 3);
    EXPECT_EQ(canvas->find("LevelUp"), nullptr);

    GlobalFunctions::AddGameXP(10);
    engine::Node* popup = canvas->find("LevelUp");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textAt(popup, "Level/LevelNbr"), "3");
    EXPECT_EQ(textAt(popup, "Coins/CoinsValue"), "500");
    EXPECT_EQ(textAt(popup, "Gems/GemsValue"), "5");
    EXPECT_EQ(GlobalFunctions::GetCoins(), 500);
    EXPECT_EQ(GlobalFunctions::GetGems(), 5);
    EXPECT_EQ(textAt(bar->node(), "XpContainer/XpText"), "610/1125");
}

TEST_F(Experience, ALevelRisenWhileThePopupPaysIsStillOwed) {
    addMapTopBar();
    // 600 points on the map: the check rises to 2, and the bar's refresh during the payment to 3.
    GlobalFunctions::AddGameXP(600);
    EXPECT_EQ(Prefs::GetInt("Current_Player_XP_LEVEL"), 3);
    engine::Node* first = canvas->find("LevelUp");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textAt(first, "Level/LevelNbr"), "2");
    EXPECT_EQ(GlobalFunctions::GetCoins(), 200);
    EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 1) << "the popup for level 3 is still owed";
    first->destroy();

    GlobalFunctions::AddGameXP(1);
    engine::Node* second = canvas->find("LevelUp");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(textAt(second, "Level/LevelNbr"), "3");
    EXPECT_EQ(textAt(second, "Coins/CoinsValue"), "300");
    EXPECT_EQ(GlobalFunctions::GetCoins(), 500);
    EXPECT_EQ(GlobalFunctions::GetGems(), 5);
    EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 0);
}

TEST_F(ExperienceFile, APaidPopupIsNotPaidAgainAfterARestart) {
    setExperience(600, 3);
    Prefs::SetInt("ShowLevelUp", 1);
    Prefs::SetInt("LevelUpPaidLevel", 2);
    addMapTopBar();
    GlobalFunctions::showLevelUp();
    ASSERT_EQ(GlobalFunctions::GetCoins(), 300);

    reopen(); // the game is killed right after the popup: nothing else was committed
    EXPECT_EQ(GlobalFunctions::GetCoins(), 300) << "the payment was committed";
    EXPECT_EQ(GlobalFunctions::GetGems(), 3);
    EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 0) << "and so was the popup having been shown";
    GlobalFunctions::AddGameXP(1);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 300);
    EXPECT_EQ(GlobalFunctions::GetGems(), 3);
}

} // namespace

TEST_F(ExperienceFlights, TheRewardsOfTheLevelUpFlyToTheWalletOfTheMapBar) {
    GlobalFunctions::AddGameXP(130); // level 2, owed
    TopMenuMap* bar = addMapTopBar();
    engine::Node* coinsImg = world.createNode("CoinsImg", bar->node()->find("CoinsContainer"));
    engine::Node* gemsImg = world.createNode("GemsImg", bar->node()->find("GemsContainer"));
    GlobalFunctions::AddGameXP(1);
    ASSERT_NE(canvas->find("LevelUp"), nullptr);
    engine::Node* coinFlight = canvas->find("CoinEffect");
    engine::Node* gemFlight = canvas->find("GemsEffect");
    ASSERT_NE(coinFlight, nullptr);
    ASSERT_NE(gemFlight, nullptr);
    auto targetOf = [](engine::Node* flight) {
        return flight->children().front()->getComponent<StarEffect>()->_target.get();
    };
    EXPECT_EQ(targetOf(coinFlight), coinsImg);
    EXPECT_EQ(targetOf(gemFlight), gemsImg);
    EXPECT_NEAR(coinFlight->worldPosition().x, canvas->find("LevelUp/Coins/CoinsValue")->worldPosition().x, 1e-4)
        << "the coins start from their label on the popup";
    for (int i = 0; i < 90; ++i) world.step(1 / 60.f);
    EXPECT_EQ(canvas->find("CoinEffect"), nullptr) << "a flight ends at its target";
}
