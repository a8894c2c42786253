#pragma once
// A restaurant scene of the authored content, played to its end screens: the level is started from
// the mission popup, then the test sets what the level earned and ends it as the controller would.
#include "level/LevelFixture.h"

#include "level/end/GameWin.h"
#include "platform/Adverts.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/UrlOpener.h"
#include "services/AdsManager.h"

struct EndScreenFixture : LevelFixture {
    void SetUp() override {
        LevelFixture::SetUp();
        engine::Adverts::setReady("all", true);
        engine::UrlOpener::clearOpened();
        engine::Log::clear();
    }
    void TearDown() override {
        engine::Adverts::setReady("all", true);
        LevelFixture::TearDown();
    }

    /// Restaurant r at level l, started and playing.
    void playLevel(int r, int l) {
        engine::Prefs::SetInt("currentRestaurant", r);
        engine::Prefs::SetInt("currentRestaurantLevel", l);
        world->loadScene("Restaurant" + std::to_string(r));
        frame();
        if (shown("Canvas/MissionPopup")) {
            ASSERT_TRUE(tap("Canvas/MissionPopup/Panel/StartLevel"));
        }
        endInfiniteLives();
    }
    /// A first start gives infinite lives for a while; the wall clock is moved past them.
    static void endInfiniteLives() {
        engine::LivesService& lives = engine::Services::lives();
        if (!lives.hasInfiniteLives()) return;
        static_cast<engine::ManualClock&>(engine::Services::clock()).advance(lives.infiniteSecondsLeft() + 1);
    }
    /// Ends the playing level as won with these results and waits for the win screen.
    void winWith(int coins, int xp = 40, int served = 5, int dishes = 7) {
        GS.Current_Coins = coins;
        GS.Current_XP = xp;
        GS.customersServed = served;
        GS.dishesServed = dishes;
        manager().showGameWinPopup();
        ASSERT_TRUE(runUntil([&] { return shown("Canvas/GameWin"); }, 3));
        frame(); // the screen's first frame
    }
    /// The advert shown last (an interstitial of the level may still stand beneath it).
    engine::Node* newestAdvert() const {
        engine::Node* newest = nullptr;
        for (engine::Node* r : world->roots())
            if (r->alive() && r->name == "HouseAdvert") newest = r;
        return newest;
    }
    /// Watches the newest advert to its end: waits for its close button, then closes it.
    bool watchAdvert(double seconds = 10) {
        engine::Handle<engine::Node> ad(newestAdvert());
        auto close = [&]() -> engine::Node* {
            engine::Node* c = ad.get() ? ad.get()->childByName("Close") : nullptr;
            return c && c->activeInHierarchy() ? c : nullptr;
        };
        if (!runUntil([&] { return close() != nullptr; }, seconds)) return false;
        world->tapNode(close());
        frame();
        return true;
    }
    /// Closes the newest advert before its end, as a player who gives up on it.
    bool abandonAdvert() {
        engine::Node* ad = newestAdvert();
        if (!ad) return false;
        ad->destroy();
        frame();
        return true;
    }
    /// Sets the star targets of the level being played.
    static void targets(int s1, int s2, int s3) {
        GS.STAR1 = s1;
        GS.STAR2 = s2;
        GS.STAR3 = s3;
    }
    /// Runs until the scene shown now has been replaced by scene (the loading overlay stands about 3 seconds).
    bool leftFor(const std::string& scene, double seconds = 6) {
        engine::Handle<engine::Node> canvas(world->findWithTag("Canvas"));
        return runUntil([&] { return !canvas && world->sceneName() == scene; }, seconds);
    }
    std::string text(const std::string& path) const {
        engine::Node* n = world->find(path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    /// No advert source has one ready, also the interstitials loaded before.
    static void noAdverts() {
        engine::Adverts::setReady("all", false);
        if (AdsManager* ads = AdsManager::instance()) ads->RequestInterstitial();
    }
    static int pref(const std::string& key) { return engine::Prefs::GetInt(key); }
    static int logged(const std::string& line) {
        int n = 0;
        for (const std::string& l : engine::Log::all()) n += l == line;
        return n;
    }
};
