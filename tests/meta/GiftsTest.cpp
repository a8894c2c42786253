// Gift bags, the skin announcement and the video reward on the map: each pays what it shows, once, in the
// same commit as its flag; an advert pays only when it was watched to the end.
#include "meta/GiftsFixture.h"

#include "meta/GiftBag.h"
#include "meta/GiftSkinPopup.h"
#include "meta/SettingsLanguage.h"
#include "meta/WatchVideo.h"
#include "platform/Image.h"
#include "platform/Localisation.h"
#include "services/AdsManager.h"
#include "services/HouseAdvert.h"

#include <map>
#include <set>

namespace {

// Covers three ways the map gives something away: gift bags, the announcement of a skin, and the
// rewarded video. Bags and announcements are decided when the map loads or a bag wakes, so tests
// first set the stored position and flags, then load the scene and step a frame. The video goes
// through the popup's button and a HouseAdvert, which has to be closed by its own button after its
// delay. Payment is judged by the difference from a balance read just before.
struct Gifts : GiftsFixture {
    /// A bag of its own on the canvas of the map, run through its first frame.
    GiftBag* bag(int T, int L, int coins, int gems) {
        engine::Node* n = world->findWithTag("Canvas")->addChild("TestBag");
        GiftBag* b = nullptr;
        // The fields are filled inside the callback, before the node wakes, so the bag has its
        // level and amounts by the time its own code first runs.
        world->buildThenWake(n, [&] {
            b = n->addComponent<GiftBag>();
            b->RestaurantNbrToFinish = T;
            b->LevelToFinish = L;
            b->RewardedCoins = coins;
            b->RewardedGems = gems;
        });
        return b;
    }
    /// Taps the video popup's watch button and watches the advert to its end; false when none showed.
    bool watchToEnd() {
        if (!tap("Canvas/WatchVideo/Panel/ShowRewardedVideo")) return false;
        auto* advert = world->findObjectOfType<HouseAdvert>();
        if (!advert) return false;
        // Runs just past closeDelay, since closing sooner counts as not watched.
        run(HouseAdvert::closeDelay + 0.1);
        world->tapNode(advert->Close.get());
        frame();
        // Puts the reward popup away so that the next call can tap the watch button again. True
        // means that an advert was watched; whether it paid is for the caller to check.
        if (shown("Canvas/WatchVideo/RewardedPopup")) tap("Canvas/WatchVideo/RewardedPopup/Panel/Ok");
        return true;
    }
    /// The red channel of the watch button's picture: below 1 when greyed.
    float buttonShade() const {
        engine::Node* b = world->find("Canvas/WatchVideo/Panel/ShowRewardedVideo");
        auto* img = b ? b->getComponent<engine::Image>() : nullptr;
        // -1 stands for a missing node or picture.
        return img ? img->color.r : -1.f;
    }
    // The result of the first tap is not checked; the second must succeed. Opening again shows
    // what the popup reads from the stored count, not what it had on screen.
    void reopenVideo() {
        tap("Canvas/WatchVideo/Panel/closePopup");
        ASSERT_TRUE(tap("Canvas/WatchVideoBtn"));
    }
};

} // namespace

// Bags of the test's own are used, so that the target, the position and the amounts can be varied
// freely.
TEST_F(Gifts, ABagHandsOutItsGiftOnceItsLevelIsWon) {
    const struct {
        int T, L, R, C;
        bool opens;
        const char* levelText;
    } cases[] = {{1, 5, 1, 6, true, "Level 5"},   {1, 5, 1, 5, false, ""},   {2, 3, 2, 4, true, "Level 28"},
                 {1, 20, 2, 1, true, "Level 20"}, {3, 10, 2, 25, false, ""}, {2, 10, 8, 1, true, "Level 35"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("bag T=" + std::to_string(c.T) + " L=" + std::to_string(c.L) +
                     " at R=" + std::to_string(c.R) + " C=" + std::to_string(c.C));
        freshRun(world, 1);
        mapAt(c.R, c.C);
        for (const char* own : {"Canvas/GiftRewardPopup", "Canvas/GiftSkin", "Canvas/PrePlay"})
            for (engine::Node* p = world->find(own); p; p = world->find(own))
                p->destroy(), frame(); // the map's own arrival popups, which the bag's would wait for
        // The restaurant popup of arrival may have moved the player to a level he has not won.
        engine::Prefs::SetInt("currentRestaurant", c.R);
        engine::Prefs::SetInt("currentRestaurantLevel", c.C);
        // Read after the map's own bags have had their turn, so their payments are not counted as
        // this bag's.
        const int coins0 = coins(), gems0 = gems();
        const std::string flag = "RewardedGift_" + std::to_string(c.T) + "_" + std::to_string(c.L);
        // The map has a bag for level 1-5 too, and on arrival at level 6 it has already stored
        // this same flag. Left in place, the flag would make the test's bag hide without paying.
        engine::Prefs::DeleteKey(flag);
        // A handle rather than a pointer, because a bag that pays destroys itself and the test has
        // to ask afterwards whether it is gone.
        engine::Handle<GiftBag> b(bag(c.T, c.L, 120, 3));
        frame();
        EXPECT_EQ(shown("Canvas/GiftRewardPopup"), c.opens);
        EXPECT_EQ(coins(), coins0 + (c.opens ? 120 : 0));
        EXPECT_EQ(gems(), gems0 + (c.opens ? 3 : 0));
        EXPECT_EQ(engine::Prefs::GetInt(flag), c.opens ? 1 : 0);
        EXPECT_EQ(b.get() == nullptr, c.opens) << "a bag that handed out goes";
        if (!c.opens) continue;
        EXPECT_EQ(text("Canvas/GiftRewardPopup/Panel/LevelFinished"), c.levelText);
        EXPECT_EQ(text("Canvas/GiftRewardPopup/Panel/Coins/CoinsTxt"), "120");
        EXPECT_EQ(text("Canvas/GiftRewardPopup/Panel/Gems/GemsTxt"), "3");
        // Closed here so that the popup check on the second bag can only see a new one.
        ASSERT_TRUE(tap("Canvas/GiftRewardPopup/Panel/CloseBtn"));

        // The next visit finds the flag: the bag hides and pays nothing more.
        engine::Handle<GiftBag> again(bag(c.T, c.L, 120, 3));
        frame();
        ASSERT_TRUE(again.get());
        EXPECT_FALSE(again->node()->activeSelf());
        EXPECT_EQ(coins(), coins0 + 120);
        EXPECT_FALSE(shown("Canvas/GiftRewardPopup"));
    }
}

TEST_F(Gifts, TheMapsFirstBagPaysOnArrivalAfterLevelFiveAndNeverAgainAfterAKill) {
    mapAt(1, 5);
    EXPECT_TRUE(shown("Canvas/World1/GiftBag_1_5"));
    const int coins0 = coins(), gems0 = gems();
    // Moved to the file before the gift is due. The test commits nothing after this, so a gift
    // found after the kill was committed by the game.
    useProfileFile();
    engine::Prefs::SetInt("currentRestaurantLevel", 6);
    world->loadScene("Map");
    frame();
    ASSERT_TRUE(shown("Canvas/GiftRewardPopup"));
    // The bag that has just paid is removed from the scene, while on the later visit it is only
    // required not to show.
    EXPECT_EQ(world->find("Canvas/World1/GiftBag_1_5"), nullptr);

    killAndReopen(); // the gift and its flag were committed together
    EXPECT_EQ(coins(), coins0 + 100);
    EXPECT_EQ(gems(), gems0 + 2);
    EXPECT_EQ(engine::Prefs::GetInt("RewardedGift_1_5"), 1);
    world->loadScene("Map");
    frame();
    EXPECT_FALSE(shown("Canvas/GiftRewardPopup"));
    EXPECT_FALSE(shown("Canvas/World1/GiftBag_1_5"));
    EXPECT_EQ(coins(), coins0 + 100);
}

// Both bags become due in the same map load. Their popups must queue, and a bag must not pay until
// its own popup is up.
TEST_F(Gifts, BagsDueTogetherShowTheirPopupsOneAfterTheOtherEachPayingAsItShows) {
    mapAt(1, 1);
    const int coins0 = coins(), gems0 = gems();
    mapAt(3, 11); // the bags of levels 1-5 and 3-10 are both due
    auto popups = [&] {
        int n = 0;
        // Counts among the direct children of the canvas, as a lookup by path would give one popup
        // even if two were there.
        for (auto& r : world->findWithTag("Canvas")->children())
            n += r->alive() && r->activeInHierarchy() && r->name == "GiftRewardPopup";
        return n;
    };
    // Amounts by the level text of the popup, so the test does not depend on which bag comes
    // first. Level 10 of restaurant 3 reads 2 * 25 + 10 = 60.
    const std::map<std::string, std::pair<int, int>> paid = {{"Level 5", {100, 2}}, {"Level 60", {300, 4}}};
    std::set<std::string> seen;
    int coinsPaid = 0, gemsPaid = 0;
    // Two popups are due; the limit of three lets a surplus one show up as a failure without
    // looping on if popups keep coming.
    for (int closed = 0; closed < 3 && popups() > 0; ++closed) {
        EXPECT_EQ(popups(), 1) << "one gift popup at a time";
        const std::string level = text("Canvas/GiftRewardPopup/Panel/LevelFinished");
        seen.insert(level);
        // Must stop the test here, since paid.at below throws for a level that is not in the
        // table.
        ASSERT_TRUE(paid.count(level)) << level;
        coinsPaid += paid.at(level).first;
        gemsPaid += paid.at(level).second;
        // If level 5 comes first, the credit is 100 after the first popup and 400 after the
        // second; in the other order it is 300, then 400.
        EXPECT_EQ(coins(), coins0 + coinsPaid) << "paid as its popup shows, the next one not yet";
        EXPECT_EQ(gems(), gems0 + gemsPaid);
        ASSERT_TRUE(tap("Canvas/GiftRewardPopup/Panel/CloseBtn"));
        frame();
    }
    EXPECT_EQ(popups(), 0);
    EXPECT_EQ(seen, (std::set<std::string>{"Level 5", "Level 60"})) << "each gift is shown once it is its turn";
    EXPECT_EQ(coins(), coins0 + 100 + 300);
}

// At level 6 the map's own bag of level 5 pays on arrival, which sets off the effects looked for
// here.
TEST_F(Gifts, TheGiftFliesItsCoinsAndGemsToTheTopBar) {
    mapAt(1, 6);
    ASSERT_TRUE(shown("Canvas/GiftRewardPopup"));
    EXPECT_TRUE(world->find("Canvas/CoinEffect")) << "coins fly";
    EXPECT_TRUE(world->find("Canvas/GemsEffect")) << "gems fly";
    EXPECT_EQ(text("Canvas/TopMenuMap/CoinsContainer/CoinsText"), std::to_string(coins()))
        << "the bar shows the credit";
}

// At level 3 the bag is visible but not due: a tap may explain, but must leave both the coins and
// the flag alone.
TEST_F(Gifts, ABagTappedBeforeItsLevelSaysWhichLevelToWin) {
    mapAt(1, 3);
    const auto before = coins();
    ASSERT_TRUE(tap("Canvas/World1/GiftBag_1_5"));
    ASSERT_TRUE(shown("Canvas/FinishLevelPopupReward"));
    EXPECT_NE(text("Canvas/FinishLevelPopupReward/Panel/Message").find("5"), std::string::npos);
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(engine::Prefs::HasKey("RewardedGift_1_5"));
    EXPECT_TRUE(shown("Canvas/World1/GiftBag_1_5"));
}

TEST_F(Gifts, ASkinIsAnnouncedOnceWhenItsLevelIsPassedAndNeverWhenOwned) {
    const struct {
        int R, C, won;
        bool owned, announced;
    } cases[] = {{1, 20, 0, false, false},
                 {2, 1, 0, false, false},
                 {1, 21, 0, false, true},
                 {3, 22, 0, false, true},
                 {1, 21, 0, true, false},
                 {1, 3, 21, false, true}}; // passed before, an earlier level selected now
    for (const auto& c : cases) {
        SCOPED_TRACE("R=" + std::to_string(c.R) + " C=" + std::to_string(c.C) + " won=" + std::to_string(c.won) +
                     (c.owned ? " owned" : ""));
        freshRun(world, 1);
        // Set before the map loads, since that is when it is decided whether to announce the skin.
        if (c.owned) engine::Prefs::SetInt("PlayerSkinUnlocked3", 1);
        // The gift bags of the map, handed out before: their popups would come before the announcement.
        for (const char* bag : {"1_5", "3_10", "4_10", "5_10", "7_10"})
            engine::Prefs::SetInt(std::string("RewardedGift_") + bag, 1);
        mapAt(c.R, c.C);
        if (c.won) {
            won(1, c.won);
            // The first load ran without the wins, so the map has to load again to judge them.
            mapAt(c.R, c.C);
        }
        EXPECT_EQ(shown("Canvas/GiftSkin"), c.announced);
        // This key records that the skin was announced. It is separate from PlayerSkinUnlocked3,
        // which records ownership, so a skin already owned leaves it unset.
        EXPECT_EQ(engine::Prefs::GetInt("PlayerSkinUnlockedGift3"), c.announced ? 1 : 0);
        EXPECT_EQ(world->find("Canvas/SkinGift3"), nullptr) << "the skin object goes in every case";
        if (!c.announced) continue;
        auto* popup = world->find("Canvas/GiftSkin")->getComponent<GiftSkinPopup>();
        ASSERT_TRUE(popup && popup->mainCharacter);
        EXPECT_EQ(popup->mainCharacter->skin(), "skin3");
        ASSERT_TRUE(tap("Canvas/GiftSkin/Panel/closePopup"));
        world->loadScene("Map");
        frame();
        EXPECT_FALSE(shown("Canvas/GiftSkin")) << "announced once";
    }
}

TEST_F(Gifts, AVideoPaysOnlyWhenWatchedToTheEndAndEachWatchPaysAgain) {
    mapAt(1, 1);
    ASSERT_TRUE(tap("Canvas/WatchVideoBtn"));
    ASSERT_TRUE(shown("Canvas/WatchVideo"));
    EXPECT_EQ(text("Canvas/WatchVideo/Panel/Coins/CoinsValue"), "100");
    EXPECT_EQ(text("Canvas/WatchVideo/Panel/Gems/GemsValue"), "1");
    const int coins0 = coins(), gems0 = gems();

    for (int watch = 1; watch <= 2; ++watch) {
        ASSERT_TRUE(tap("Canvas/WatchVideo/Panel/ShowRewardedVideo"));
        auto* advert = world->findObjectOfType<HouseAdvert>();
        ASSERT_TRUE(advert);
        // While the advert is on screen, only earlier watches are paid: nothing extra in the first
        // pass, 100 in the second.
        EXPECT_EQ(coins(), coins0 + 100 * (watch - 1)) << "shown is not watched";
        run(HouseAdvert::closeDelay + 0.1);
        ASSERT_TRUE(advert->Close->activeInHierarchy());
        world->tapNode(advert->Close.get());
        frame();
        EXPECT_EQ(coins(), coins0 + 100 * watch);
        EXPECT_EQ(gems(), gems0 + watch);
        EXPECT_TRUE(shown("Canvas/WatchVideo/RewardedPopup"));
        EXPECT_TRUE(engine::Log::contains("Video completed - Offer a reward to the player"));
        // Has to be closed before the next pass, which taps the watch button of the popup beneath.
        ASSERT_TRUE(tap("Canvas/WatchVideo/RewardedPopup/Panel/Ok"));
    }
    EXPECT_TRUE(shown("Canvas/WatchVideo")) << "the popup stays for another watch";
}

TEST_F(Gifts, AnAdvertClosedEarlyOrMissingPaysNothingAndSaysSo) {
    mapAt(1, 1);
    ASSERT_TRUE(tap("Canvas/WatchVideoBtn"));
    const int coins0 = coins(), gems0 = gems();

    ASSERT_TRUE(tap("Canvas/WatchVideo/Panel/ShowRewardedVideo"));
    auto* advert = world->findObjectOfType<HouseAdvert>();
    ASSERT_TRUE(advert);
    // One second, then a direct call to close(), so the advert ends without having run its time.
    run(1);
    advert->close(); // gone before its full time
    frame();
    EXPECT_EQ(coins(), coins0);
    EXPECT_EQ(gems(), gems0);
    EXPECT_FALSE(shown("Canvas/WatchVideo/RewardedPopup"));
    EXPECT_EQ(text("Canvas/WatchVideo/Panel/Message"),
              engine::Localisation::translate("VideoRewardNotWatched"));

    // An advert taken off the screen by something else than its close button was not watched either.
    ASSERT_TRUE(tap("Canvas/WatchVideo/Panel/ShowRewardedVideo"));
    advert = world->findObjectOfType<HouseAdvert>();
    ASSERT_TRUE(advert);
    run(HouseAdvert::closeDelay + 0.1);
    EXPECT_EQ(text("Canvas/WatchVideo/Panel/Message"), "");
    // The full delay has passed this time, but the node is destroyed without its close button
    // being used. Time alone must not pay.
    advert->node()->destroy();
    frame();
    EXPECT_EQ(coins(), coins0);
    EXPECT_FALSE(shown("Canvas/WatchVideo/RewardedPopup"));
    EXPECT_EQ(text("Canvas/WatchVideo/Panel/Message"),
              engine::Localisation::translate("VideoRewardNotWatched"));

    // This setting is static; the fixture's TearDown makes adverts ready again for the tests that
    // follow.
    engine::Adverts::setReady("all", false);
    AdsManager::instance()->RequestInterstitial(); // the next loads find nothing
    ASSERT_TRUE(tap("Canvas/WatchVideo/Panel/ShowRewardedVideo"));
    EXPECT_EQ(world->findObjectOfType<HouseAdvert>(), nullptr);
    EXPECT_EQ(text("Canvas/WatchVideo/Panel/Message"),
              engine::Localisation::translate("VideoRewardNoAdvert"));
    EXPECT_EQ(coins(), coins0);
}

TEST_F(Gifts, TheVideoRewardPaysItsDailyLimitAndAClockSetBackOpensNoMore) {
    mapAt(1, 1);
    ASSERT_TRUE(tap("Canvas/WatchVideoBtn"));
    const std::string label = "Canvas/WatchVideo/Panel/ShowRewardedVideo/BtnTxt";
    // Built while English is in use. After the switch to French the expected text is formatted
    // anew, and this one serves again once English is back.
    const std::string limitSaid =
        engine::Localisation::format("VideoRewardLimitReached", {std::to_string(WatchVideo::dailyLimit)});
    const int coins0 = coins();
    for (int watch = 1; watch <= WatchVideo::dailyLimit; ++watch) {
        EXPECT_EQ(text(label), engine::Localisation::translate("VideoRewardWatch"))
            << "before watch " << watch;
        ASSERT_TRUE(watchToEnd()) << "watch " << watch;
    }
    EXPECT_EQ(coins(), coins0 + 100 * WatchVideo::dailyLimit);
    EXPECT_EQ(text(label), engine::Localisation::translate("VideoRewardLimitButton"));
    EXPECT_EQ(text("Canvas/WatchVideo/Panel/Message"), limitSaid);
    EXPECT_LT(buttonShade(), 1.f) << "greyed";
    ASSERT_TRUE(LeanLocPrefab::switchTo("French"));
    EXPECT_EQ(text(label), engine::Localisation::translate("VideoRewardLimitButton"));
    EXPECT_EQ(
        text("Canvas/WatchVideo/Panel/Message"),
        engine::Localisation::format("VideoRewardLimitReached", {std::to_string(WatchVideo::dailyLimit)}));
    ASSERT_TRUE(LeanLocPrefab::switchTo("English"));

    // Past the limit the button shows no advert and pays nothing, on this opening or the next.
    EXPECT_FALSE(watchToEnd());
    reopenVideo();
    EXPECT_EQ(text(label), engine::Localisation::translate("VideoRewardLimitButton"));
    EXPECT_FALSE(watchToEnd());
    EXPECT_EQ(text("Canvas/WatchVideo/Panel/Message"), limitSaid);

    // A clock set back a few days is still today as far as the count goes.
    clock().advance(-3 * 86400.0);
    reopenVideo();
    EXPECT_FALSE(watchToEnd());
    EXPECT_EQ(coins(), coins0 + 100 * WatchVideo::dailyLimit);

    // The day after the latest one seen brings a fresh count.
    clock().advance(4 * 86400.0);
    reopenVideo();
    EXPECT_EQ(text(label), engine::Localisation::translate("VideoRewardWatch"));
    EXPECT_EQ(buttonShade(), 1.f);
    EXPECT_EQ(WatchVideo::videosLeftToday(), WatchVideo::dailyLimit);
    ASSERT_TRUE(watchToEnd());
    // The full limit from the first day plus one watch on the new day; the old payments stay and
    // the count begins again.
    EXPECT_EQ(coins(), coins0 + 100 * (WatchVideo::dailyLimit + 1));
    EXPECT_EQ(WatchVideo::videosLeftToday(), WatchVideo::dailyLimit - 1);
}
