// Opening restaurants: the map's arrival after the last level of a restaurant, the lock popup's advert
// and gem ways, and that an unlock with its payment lands in the profile file as one transaction.
#include "MapFixture.h"

#include "platform/Localisation.h"

#include "map/PrePlayPopup.h"
#include "map/UnlockRestaurant.h"
#include "platform/Adverts.h"
#include "services/AdsManager.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"

#include <filesystem>
#include <unistd.h>

using engine::Prefs;

namespace {

struct Unlocking : MapFixture {
    void TearDown() override {
        engine::Adverts::setReady("all", true);
        MapFixture::TearDown();
    }
    /// A profile that stands at level l of restaurant r with restaurants up to unlocked open.
    static void standAt(int r, int l, int unlocked) {
        Prefs::SetInt("currentRestaurant", r);
        Prefs::SetInt("currentRestaurantLevel", l);
        Prefs::SetInt("UnlockedRestaurant", unlocked);
        Prefs::SetInt("AlreadyStarted", 1);
        for (int k = 1; k < l; ++k) // every level before the current one won, as play leaves it
            Prefs::SetIntArray("Restaurant" + std::to_string(r) + "_level_" + std::to_string(k), {1, 3, 100, 10, 0, 5, 5});
        // The map's gift bags handed out on earlier visits: a due one's popup would come before the card.
        for (const char* bag : {"1_5", "3_10", "4_10", "5_10", "7_10"})
            Prefs::SetInt(std::string("RewardedGift_") + bag, 1);
    }
    /// The lock popup as a tap on restaurant r opens it, after its first frame.
    UnlockRestaurant* openLock(int r) {
        Prefs::SetInt("TemporaryCurrentRestaurant", r);
        engine::Node* n = world.instantiate("Game/UnlockRestaurant", canvas);
        n->setActive(true);
        frames(1);
        return n->getComponent<UnlockRestaurant>();
    }
    /// Whether restaurant r shows its lock on its map page (the page itself may be turned away).
    /// Asks the lock for an advert and watches it to its end (its close button shows after its full time).
    void watchAdvert(UnlockRestaurant* lock) {
        lock->AdsWatch();
        for (int i = 0; i < 60 * 10 && !closeOfAdvert(); ++i) frames(1);
        ASSERT_NE(closeOfAdvert(), nullptr) << "no advert to watch";
        world.tapNode(closeOfAdvert());
        frames(1);
    }
    engine::Node* closeOfAdvert() {
        engine::Node* close = world.find("HouseAdvert/Close");
        return close && close->activeInHierarchy() ? close : nullptr;
    }
    bool mapLockShown(int r) const {
        std::string page = r <= 3 ? "World1" : "World2";
        engine::Node* n = canvas->find(page + "/Restaurants/Restaurant" + std::to_string(r) + "/Lock");
        return n && n->activeSelf() && n->parent()->activeSelf();
    }
    engine::Node* lockPopup() const { return canvas->find("UnlockRestaurant"); }
    std::string lockText(const std::string& path) const { return textAt(lockPopup(), "Panel/" + path); }
    bool lockShows(const std::string& path) const {
        engine::Node* n = lockPopup()->find("Panel/" + path);
        return n && n->activeInHierarchy();
    }
};

TEST_F(Unlocking, ArrivalOpensTheNextRestaurantOnlyWhenItsOwnTargetIsMetAndClearsTheFlag) {
    struct Case {
        const char* what;
        int r, l, unlocked;
        bool flag;
        int unlockedAfter;
        bool greeting;
        bool prePlay;
    };
    const Case cases[] = {
        {"last level of restaurant 1", 1, 25, 1, true, 2, true, false},
        {"last level of restaurant 4", 4, 25, 4, true, 5, true, false},
        // A flag left from an earlier unlock must not open restaurant 3 while restaurant 2 is played.
        {"stale flag at level 3 of restaurant 2", 2, 3, 2, true, 2, false, true},
        {"stale flag at level 1 of restaurant 2", 2, 1, 2, true, 2, false, false},
        {"last level of restaurant 8 has no successor", 8, 25, 8, true, 8, false, false},
        {"the next one was already bought", 2, 25, 3, true, 3, false, false},
        {"no flag after level 25", 1, 25, 1, false, 1, false, false},
        {"an ordinary arrival", 1, 6, 1, false, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        standAt(c.r, c.l, c.unlocked);
        if (c.flag) Prefs::SetInt("NewRestaurantUnlockedPopup", 1);
        loadMap();
        frames(1);
        EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), c.unlockedAfter);
        EXPECT_FALSE(Prefs::HasKey("NewRestaurantUnlockedPopup"));
        EXPECT_EQ(shownCount("UnlockRestaurantComplete"), c.greeting ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(PrePlayPopup::instance), c.prePlay);
        if (c.greeting) {
            EXPECT_FALSE(mapLockShown(c.r + 1)) << "the map drops the lock of the opened restaurant";
            EXPECT_EQ(LevelsSet::getCurrentRestaurant(), c.r + 1);
            EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 1);
        }
    }
}

TEST_F(Unlocking, ArrivalOpensTheKitchenScreenAndTheDailyRewardWhereTheGameHasThem) {
    // Stand-ins for the screens other parts of the map own, so their slots in the order can be seen.
    world.registerTemplate("Game/KitchenUpgrades", [](engine::Node&) {});
    world.registerTemplate("Game/Daily Rewards Landscape", [](engine::Node&) {});
    struct Case {
        const char* what;
        int r, l, kitchenFlag;
        bool kitchen, daily, prePlay;
    };
    const Case cases[] = {
        {"after a win that asks for the kitchen", 1, 7, 1, true, false, false},
        {"at level 5 of restaurant 1", 1, 5, 0, false, true, true},
        {"at level 5 of restaurant 2", 2, 5, 0, false, false, true},
        {"both at once", 1, 5, 1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standAt(c.r, c.l, c.r); // each load of the map replaces the one before with its popups
        Prefs::SetInt("showKitchenUpgrade", c.kitchenFlag);
        loadMap();
        frames(1);
        EXPECT_EQ(shownCount("KitchenUpgrades"), c.kitchen ? 1 : 0);
        EXPECT_EQ(shownCount("Daily Rewards Landscape"), c.daily ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(PrePlayPopup::instance), c.prePlay);
    }
}

TEST_F(Unlocking, TheGreetingsButtonOpensTheRestaurantPopupForLevel1OfTheNewRestaurant) {
    standAt(1, 25, 1);
    Prefs::SetInt("NewRestaurantUnlockedPopup", 1);
    loadMap();
    frames(1);
    engine::Node* greeting = canvas->find("UnlockRestaurantComplete");
    ASSERT_NE(greeting, nullptr);
    EXPECT_TRUE(greeting->find("Panel/btnOpenRestaurant")->activeInHierarchy());
    greeting->getComponent<UnlockRestaurantComplete>()->OpenRestaurant();
    frames(1);
    ASSERT_TRUE(PrePlayPopup::instance);
    EXPECT_EQ(PrePlayPopup::instance->CurrentRestaurant, 2);
    EXPECT_EQ(PrePlayPopup::instance->CurrentRestaurantLevel, 1);
    EXPECT_EQ(shownCount("UnlockRestaurantComplete"), 0);
}

TEST_F(Unlocking, TheArrivalSoundPlaysOnTheFirstRefreshOnly) {
    loadMap();
    GlobalFunctions::AddCoins(50);
    GlobalFunctions::AddGems(5);
    EXPECT_EQ(playsOf("Sound/sound_iap"), 1);
}

TEST_F(Unlocking, TheLockPopupShowsWhatEachWayStillAsks) {
    loadMap();
    standAt(2, 7, 2);
    openLock(3);
    EXPECT_EQ(lockText("adsToWatchBtn/AdsLeftToWatchTxt"), "30");
    EXPECT_EQ(lockText("OpenNewRestaurantBtn/GemsCostTxt"), "150");
    EXPECT_EQ(lockText("finishLevelBtn/LevelsCost"), "32/50");
    EXPECT_TRUE(lockShows("adsToWatchBtn"));
    EXPECT_TRUE(lockShows("OpenNewRestaurantBtn"));
}

TEST_F(Unlocking, AdvertsCountAcrossVisitsAndTheLastOneOpensTheRestaurant) {
    loadMap();
    standAt(1, 10, 1);
    Prefs::SetInt(UnlockRestaurant::adsKey(2), 18);
    engine::Adverts::setReady("all", true);
    UnlockRestaurant* lock = openLock(2);
    EXPECT_EQ(lockText("adsToWatchBtn/AdsLeftToWatchTxt"), "2");
    lock->AdsWatch();
    ASSERT_NE(world.find("HouseAdvert"), nullptr);
    world.find("HouseAdvert")->destroy(); // closed before its end: not counted, and said
    frames(1);
    EXPECT_EQ(Prefs::GetInt(UnlockRestaurant::adsKey(2)), 18);
    EXPECT_EQ(lockText("Message"), engine::Localisation::translate("VideoRewardNotWatched"));
    watchAdvert(lock); // the 19th
    EXPECT_EQ(lockText("adsToWatchBtn/AdsLeftToWatchTxt"), "1");
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 1);

    // No source has an advert, also the interstitials loaded before.
    engine::Adverts::setReady("all", false);
    AdsManager::instance()->RequestInterstitial();
    lock->AdsWatch(); // nothing shown, nothing counted
    EXPECT_EQ(Prefs::GetInt(UnlockRestaurant::adsKey(2)), 19);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 1);

    engine::Adverts::setReady("all", true);
    watchAdvert(lock); // the 20th
    EXPECT_EQ(Prefs::GetInt(UnlockRestaurant::adsKey(2)), 20);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 2);
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 2);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 1);
    EXPECT_EQ(shownCount("UnlockRestaurant"), 0);
    EXPECT_EQ(shownCount("UnlockRestaurantComplete"), 1);
}

TEST_F(Unlocking, GemsOpenEveryRestaurantUpToTheOneBoughtAndShortGemsChangeNothing) {
    loadMap();
    standAt(2, 9, 2);
    GlobalFunctions::AddGems(499 - GlobalFunctions::GetGems());
    UnlockRestaurant* lock = openLock(8);
    auto before = snapshot();
    lock->UnlockWithGems();
    EXPECT_EQ(snapshot(), before);
    EXPECT_NE(lockText("Message").find("Not enough gems"), std::string::npos);

    EXPECT_TRUE(mapLockShown(8));
    GlobalFunctions::AddGems(1);
    lock->UnlockWithGems();
    frames(1);
    for (int r = 3; r <= 8; ++r) EXPECT_FALSE(mapLockShown(r)) << "restaurant " << r;
    EXPECT_EQ(GlobalFunctions::GetGems(), 0);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 8);
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 8);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 1);
    EXPECT_EQ(barText("GemsContainer/GemsText"), "0");
    EXPECT_EQ(shownCount("UnlockRestaurantComplete"), 1);
}

TEST_F(Unlocking, AnOpenRestaurantIsNeverSoldAgain) {
    loadMap();
    standAt(2, 25, 3);
    GlobalFunctions::AddGems(1000 - GlobalFunctions::GetGems());
    engine::Adverts::setReady("all", true);
    // Asked for open restaurant 2, the popup offers the first locked one, 4.
    UnlockRestaurant* lock = openLock(2);
    EXPECT_EQ(lock->currentRestaurant, 4);
    EXPECT_EQ(lockText("OpenNewRestaurantBtn/GemsCostTxt"), "250");
    lock->UnlockWithGems();
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 4);
    EXPECT_EQ(GlobalFunctions::GetGems(), 750);

    // With every restaurant open there is nothing to sell: both offers are gone and refused.
    frames(1);
    Prefs::SetInt("UnlockedRestaurant", 8);
    lock = openLock(5);
    EXPECT_FALSE(lockShows("adsToWatchBtn"));
    EXPECT_FALSE(lockShows("OpenNewRestaurantBtn"));
    auto before = snapshot();
    lock->UnlockWithGems();
    lock->AdsWatch();
    frames(1);
    EXPECT_EQ(snapshot(), before);
}

/// The profile in a file, so what a killed game would keep can be read back.
struct UnlockingOnFile : Unlocking {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("sizzlemoor-unlock-" + std::to_string(::getpid()));
    std::string path = (dir / "profile.db").string();

    void SetUp() override {
        Unlocking::SetUp();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        reopen();
    }
    void TearDown() override {
        Unlocking::TearDown();
        std::filesystem::remove_all(dir);
    }
    /// Drops the open store without committing, as a kill would, and reads the file again.
    void reopen() {
        Prefs::setStore(nullptr);
        std::string notice;
        Prefs::setStore(engine::ProfileStore::openFile(path, &notice));
        ASSERT_EQ(notice, "");
    }
    /// The gems and the highest unlocked restaurant as the file holds them now.
    std::pair<int, int> onFile() const {
        std::string notice;
        auto file = engine::ProfileStore::openFile(path, &notice);
        return {file->getInt("GlobalGems"), file->getInt("UnlockedRestaurant")};
    }
};

TEST_F(UnlockingOnFile, GemsLeaveTheWalletInTheSameCommitThatOpensTheRestaurant) {
    loadMap();
    standAt(2, 9, 2);
    GlobalFunctions::AddGems(400 - GlobalFunctions::GetGems());
    ASSERT_EQ(onFile(), std::make_pair(400, 2));
    // Whenever the wallet is announced, the file must already hold the restaurant with the payment.
    std::vector<std::pair<int, int>> seen;
    engine::Node* listener = world.createNode("Listener");
    auto* owner = listener->addComponent<engine::Component>();
    GlobalFunctions::walletChanged.connect(owner, [&] { seen.push_back(onFile()); });
    openLock(3)->UnlockWithGems();
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{250, 3}}));
    reopen();
    EXPECT_EQ(GlobalFunctions::GetGems(), 250);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 3);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 1);
}

TEST_F(UnlockingOnFile, TheLastAdvertIsStoredWithTheUnlockItBrings) {
    loadMap();
    standAt(3, 9, 3);
    Prefs::SetInt(UnlockRestaurant::adsKey(4), 39);
    Prefs::Save();
    engine::Adverts::setReady("all", true);
    watchAdvert(openLock(4));
    reopen();
    EXPECT_EQ(Prefs::GetInt(UnlockRestaurant::adsKey(4)), 40);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 4);
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 4);
}

} // namespace
