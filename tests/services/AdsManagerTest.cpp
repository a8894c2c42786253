/*
 * Checks which advert source is shown, when interstitials are loaded and replaced, and what the
 * player and a reward's listener get from the advert on screen. Tests set the readiness of the
 * sources, let the manager load its interstitials with RequestInterstitial, and then show one.
 * That order matters, because a loaded unit keeps the result of its load while readiness changes
 * around it. The list of shown adverts and the log are shared and keep growing, so tests empty
 * them before the step they measure.
 */
#include "ServicesFixture.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Localisation.h"
#include "platform/Text.h"
#include "services/HouseAdvert.h"

namespace {

using Ads = ServicesFixture;

// Changes only the sources. Interstitials already loaded keep what they hold until the next
// RequestInterstitial, so callers request after this. An empty list leaves nothing ready.
void onlyReady(const std::vector<std::string>& ready) {
    engine::Adverts::setReady("all", false);
    for (const std::string& s : ready)
        engine::Adverts::setReady(s, true);
}

TEST_F(Ads, TheWaterfallShowsTheFirstReadySourceInItsOrder) {
    struct Row {
        std::vector<std::string> ready;
        const char* shown; ///< "" when nothing reaches the screen
        int fakeReward;
    };
    // Together the rows pin down the order interstitial1, videoHigh, interstitial2, videoMedium,
    // interstitial3, video. Most rows drop the previous winner to uncover the next source.
    const Row rows[] = {
        {{"interstitial1", "interstitial2", "interstitial3", "videoHigh", "videoMedium", "video"},
         "interstitial1",
         1},
        {{"interstitial2", "interstitial3", "videoHigh", "videoMedium", "video"}, "videoHigh", 1},
        {{"interstitial2", "videoHigh"},
         "videoHigh",
         1}, // a loaded second unit waits behind the better video
        {{"interstitial2", "interstitial3", "videoMedium", "video"}, "interstitial2", 1},
        {{"interstitial3", "videoMedium", "video"}, "videoMedium", 1},
        {{"interstitial3", "video"}, "interstitial3", 1},
        {{"video"}, "video", 1},
        {{}, "", 0},
    };
    AdsManager& m = ads();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        onlyReady(row.ready);
        // Must follow the readiness change, since the interstitials are judged by their load.
        // Clearing comes after it, so only the show below is recorded.
        m.RequestInterstitial();
        AdsManager::clearShownAdverts();
        engine::Log::clear();
        m.showInterstitial();
        const std::vector<std::string> once = AdsManager::shownAdverts();
        // Tests the first character, so the "" row takes the other branch.
        if (*row.shown) {
            EXPECT_EQ(once, std::vector<std::string>{row.shown});
        } else {
            EXPECT_TRUE(once.empty());
            EXPECT_EQ(count("Advert not ready: video"), 1) << "the last fallback still asks for \"video\"";
        }

        // Loads again because the show above may have used up an interstitial. Both ways of
        // showing then start from the same state and must pick the same source.
        m.RequestInterstitial();
        AdsManager::clearShownAdverts();
        engine::Log::clear();
        EXPECT_EQ(m.showInterstitialFakeReward(), row.fakeReward);
        EXPECT_EQ(AdsManager::shownAdverts(), once);
        if (!*row.shown) {
            EXPECT_EQ(count("Advert not ready: video"), 0) << "the reward never asks an unready video";
        }
    }
}

TEST_F(Ads, AnInterstitialIsLoadedFromWhatItsSourceHadAtRequestTimeAndShowsOnce) {
    AdsManager& m = ads();
    engine::Adverts::setReady("interstitial1", false); // after the load: the unit already holds an advert
    m.showInterstitial();
    m.showInterstitial();
    // The first show spends the loaded unit, so the second moves on to the next source in the
    // order, videoHigh.
    EXPECT_EQ(AdsManager::shownAdverts(), (std::vector<std::string>{"interstitial1", "videoHigh"}));

    onlyReady({});
    m.RequestInterstitial();
    AdsManager::clearShownAdverts();
    engine::Adverts::setReady("interstitial1", true); // too late: the unit was empty at its load
    EXPECT_EQ(m.showInterstitialFakeReward(), 0);
    m.RequestInterstitial();
    engine::Adverts::setReady("interstitial1", false);
    // Only interstitial1 was ready at this load, so one show earns the reward and the next finds
    // nothing left.
    EXPECT_EQ(m.showInterstitialFakeReward(), 1);
    EXPECT_EQ(m.showInterstitialFakeReward(), 0);
    EXPECT_EQ(AdsManager::shownAdverts(), std::vector<std::string>{"interstitial1"});
}

TEST_F(Ads, TheInterstitialsAreReplacedEveryMinuteAcrossSceneLoads) {
    // Taking the lines also empties the log, so each call reports just the requests made since the
    // one before.
    auto requestsLogged = [] {
        std::vector<std::string> lines;
        for (const std::string& l : engine::Log::take())
            if (l.rfind("Request", 0) == 0) lines.push_back(l);
        return lines;
    };
    const std::vector<std::string> reload{"Request1", "Request2", "Request3"};
    AdsManager& m = ads();
    EXPECT_EQ(requestsLogged(), reload);
    // Holding this shared pointer keeps the old advert alive, so a new one can't reuse its address
    // and the later comparison of handles is reliable.
    std::shared_ptr<InterstitialAd> first = m.interstitialAd1;
    ASSERT_TRUE(first && first->IsLoaded());
    EXPECT_EQ(m.interstitialAd2->source, "interstitial2");
    EXPECT_EQ(m.interstitialAd3->source, "interstitial3");

    engine::Adverts::setReady("interstitial1", false);
    run(59.5);
    EXPECT_EQ(m.interstitialAd1, first);
    EXPECT_TRUE(requestsLogged().empty());
    // Brings the total to 60.1 s, just over the minute that 59.5 s fell short of.
    run(0.6);
    EXPECT_NE(m.interstitialAd1, first) << "a fresh handle, although the old one was never shown";
    // The source was switched off before the reload, so the new handle is empty.
    EXPECT_FALSE(m.interstitialAd1->IsLoaded());
    EXPECT_EQ(requestsLogged(), reload);

    world->loadScene("Empty");
    // Ends at 120.1 s, just past the second minute mark. Exactly one set of requests may appear.
    run(60);
    EXPECT_EQ(requestsLogged(), reload) << "the reload keeps its minute across a scene load";
}

TEST_F(Ads, OneManagerAndOneReporterOutliveEveryScene) {
    // This scene brings its own manager and reporter, as a scene with the objects placed in it
    // would. After one frame only the earlier ones may remain, compared by address.
    world->registerScene("WithCopies", [](engine::World& w) {
        w.instantiate("Game/AdsManager");
        w.createNode("FireAnalyticsRestaurant")->addComponent<FireAnalyticsRestaurant>();
    });
    AdsManager* first = &ads();
    FireAnalyticsRestaurant* reporter = FireAnalyticsRestaurant::instance.get();
    ASSERT_NE(reporter, nullptr);
    for (int i = 0; i < 2; ++i) {
        world->loadScene("WithCopies");
        frame();
        EXPECT_EQ(world->findObjectsOfType<AdsManager>(), std::vector<AdsManager*>{first});
        EXPECT_EQ(AdsManager::instance(), first);
        EXPECT_EQ(world->findObjectsOfType<FireAnalyticsRestaurant>(),
                  std::vector<FireAnalyticsRestaurant*>{reporter});
    }
    world->loadScene("Empty");
    frame();
    EXPECT_EQ(FireAnalyticsRestaurant::instance.get(), reporter) << "the reporter is still there to call";
}

TEST_F(Ads, AManagerCreatedOnDemandIsTheOneInstance) {
    AdsManager* made = AdsManager::instance();
    ASSERT_NE(made, nullptr);
    // Runs after the manager was already made by instance(), so it has to accept that one instead
    // of adding a second.
    scenes::ensurePersistentObjects(*world);
    frame();
    EXPECT_EQ(world->findObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(made->HighEcpmAdId, "house-interstitial-high");
    EXPECT_EQ(made->interstitialAd3->unitId, "house-interstitial-low");
}

TEST_F(Ads, AHouseAdvertCanBeClosedAfterThreeRealSecondsOfAPausedGame) {
    AdsManager& m = ads();
    // Game time stands still from here, so the close button can appear only if the advert counts
    // real time.
    world->setTimeScale(0);
    m.showInterstitial();
    engine::Node* advert = world->find("HouseAdvert");
    ASSERT_NE(advert, nullptr);
    // The sorting order is optional and is dereferenced on the next line, so the test stops here
    // if it is unset.
    ASSERT_TRUE(advert->sortingOrder);
    EXPECT_GT(*advert->sortingOrder, 1000) << "above the loading overlay";
    EXPECT_EQ(advert->find("Restaurant")->getComponent<engine::Image>()->picture, "Map/Restaurant1");
    EXPECT_EQ(advert->find("Caption")->getComponent<engine::Text>()->text, "Try the Noodles Restaurant!");
    EXPECT_EQ(engine::Log::all().back(), "Advert shown: interstitial1");

    run(2.9);
    EXPECT_FALSE(shown("HouseAdvert/Close"));
    // 2.9 s and 0.15 s make 3.05 s, so the two checks lie on either side of the three-second mark.
    run(0.15);
    ASSERT_TRUE(shown("HouseAdvert/Close"));
    world->loadScene("Empty");
    frame();
    ASSERT_TRUE(shown("HouseAdvert/Close")) << "an advert stays over a scene change";
    world->tapNode(world->find("HouseAdvert/Close"));
    frame();
    EXPECT_EQ(world->find("HouseAdvert"), nullptr);

    // The next advert promotes another restaurant.
    m.showInterstitial();
    EXPECT_EQ(world->find("HouseAdvert/Caption")->getComponent<engine::Text>()->text,
              "Try the Shrimps Restaurant!");
}

TEST(HouseAdvertTitle, TheStoredCapitalsBecomeATitleAccentsIncluded) {
    std::string error;
    ASSERT_TRUE(engine::Localisation::load(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content/localisation.json", error))
        << error;
    // The rows cover an accented letter inside a word, a hyphen that does not start a new capital
    // ("Petit-déjeuner") and a space that does ("De Marisco").
    const struct {
        const char* language;
        int restaurant;
        const char* title;
    } rows[] = {{"English", 1, "Noodles Restaurant"},
                {"French", 4, "Café"},
                {"French", 5, "Petit-déjeuner"},
                {"Spanish", 4, "Cafetería"},
                {"Spanish", 3, "Restaurante De Marisco"}};
    for (const auto& row : rows) {
        ASSERT_TRUE(engine::Localisation::setLanguage(row.language));
        EXPECT_EQ(HouseAdvert::restaurantTitle(row.restaurant), row.title) << row.language;
    }
    // The language is global, so it is put back for the tests that follow.
    engine::Localisation::setLanguage("English");
}

TEST_F(Ads, AnAdvertShownOverOneNobodyClosedTakesItsPlaceAndTheOldOneCountsAsUnwatched) {
    AdsManager& m = ads();
    engine::Node* listener = world->createNode("Listener");
    auto* owner = listener->addComponent<engine::Image>();
    std::vector<bool> heard;
    ASSERT_TRUE(m.showRewardedAdvert(owner, [&](bool watched) { heard.push_back(watched); }));
    run(HouseAdvert::closeDelay + 0.1); // watched long enough, but never closed
    auto adverts = [&] {
        int n = 0;
        // Counts live roots only, as a destroyed node could still be in the list. The bool adds 0
        // or 1.
        for (engine::Node* r : world->roots())
            n += r->alive() && r->name == "HouseAdvert";
        return n;
    };
    for (int i = 0; i < 50; ++i) {
        m.showInterstitial();
        frame();
    }
    EXPECT_EQ(adverts(), 1) << "one advert on screen, not a pile of them";
    // The first replacement reports false, and the 49 after it must not report again.
    EXPECT_EQ(heard, std::vector<bool>{false});

    // The surviving advert was shown last and needs its own full delay before its close button can
    // be tapped.
    run(HouseAdvert::closeDelay + 0.1);
    world->tapNode(world->find("HouseAdvert/Close"));
    frame();
    EXPECT_EQ(adverts(), 0) << "the one left is closed like any other";
}

// The one way a reward screen learns how its advert went: a single report, true only for an advert shown
// its full time and then closed by the player, and nothing for a listener gone before it.
TEST_F(Ads, ARewardedAdvertReportsOnceWhetherItWasWatchedToTheEnd) {
    enum class End { CloseBtn, CloseEarly, Destroy, DestroyEarly, OwnerGone };
    const struct {
        const char* name;
        End end;
        // The complete list of expected reports, so an empty one means the listener must hear
        // nothing.
        std::vector<bool> heard;
    } rows[] = {
        {"closed after its full time", End::CloseBtn, {true}},
        {"closed before its full time", End::CloseEarly, {false}},
        {"taken off after its full time without a close", End::Destroy, {false}},
        {"taken off at once", End::DestroyEarly, {false}},
        {"the listener's owner went first", End::OwnerGone, {}},
    };
    AdsManager& m = ads();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Node* ownerNode = world->createNode("Owner");
        // Goes null once the node is destroyed, which lets the cleanup at the end of the row skip
        // an owner that is already gone.
        const engine::Handle<engine::Node> ownerLives(ownerNode);
        auto* owner = ownerNode->addComponent<engine::Text>();
        std::vector<bool> heard;
        ASSERT_TRUE(m.showRewardedAdvert(owner, [&heard](bool completed) { heard.push_back(completed); }));
        auto* advert = world->findObjectOfType<HouseAdvert>();
        ASSERT_NE(advert, nullptr);
        const bool early = row.end == End::CloseEarly || row.end == End::DestroyEarly;
        // One second is short of the close delay; the other rows run 0.1 s beyond it.
        run(early ? 1 : HouseAdvert::closeDelay + 0.1);
        EXPECT_TRUE(heard.empty()) << "shown is not watched";
        if (row.end == End::OwnerGone) {
            ownerNode->destroy();
            frame();
        }
        // With the owner gone the advert is still closed normally after its full time, so the
        // missing report can only be due to the owner. Calling close() directly also allows a
        // close before the button shows.
        if (row.end == End::CloseBtn || row.end == End::CloseEarly || row.end == End::OwnerGone)
            advert->close();
        else
            advert->node()->destroy();
        frame();
        EXPECT_EQ(heard, row.heard);
        EXPECT_EQ(world->findObjectOfType<HouseAdvert>(), nullptr);
        if (engine::Node* n = ownerLives.get()) n->destroy();
        frame();
    }

    // The request after this empties the loaded interstitials too. With no source left, the call
    // must return false and drop the callback, even after a full advert's time.
    onlyReady({});
    m.RequestInterstitial();
    bool called = false;
    engine::Node* ownerNode = world->createNode("Owner");
    EXPECT_FALSE(
        m.showRewardedAdvert(ownerNode->addComponent<engine::Text>(), [&called](bool) { called = true; }));
    run(HouseAdvert::closeDelay + 0.1);
    EXPECT_FALSE(called) << "no advert, no report";
}

} // namespace
