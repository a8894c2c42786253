/*
 * Calls the start scene's reporter directly and compares two records of each call: the lines in
 * the engine log and the events the social service has sent. Every row is run with the service
 * offline and then initialised, which separates what is only logged from what is sent as well. The
 * tutorial test adds the static memory of the last step, which the fixture sets back to 0 before
 * each test.
 */
#include "ServicesFixture.h"

namespace {

/// The reporter of the start scene while the player is in restaurant 2, level 5.
struct Analytics : ServicesFixture {
    FireAnalyticsRestaurant* reporter = nullptr;
    void SetUp() override {
        ServicesFixture::SetUp();
        ads();
        reporter = FireAnalyticsRestaurant::instance.get();
        ASSERT_NE(reporter, nullptr);
        GS.currentRestaurant = 2;
        GS.currentLevel = 5;
        // Drops the lines written while the managers started, because the tests compare the whole
        // log.
        engine::Log::clear();
    }
};

TEST_F(Analytics, EveryReportIsLoggedAndSentOnlyWhileTheSdkIsInitialised) {
    struct Row {
        void (FireAnalyticsRestaurant::*report)();
        const char* line;
        const char* event;
    };
    const Row rows[] = {
        {&FireAnalyticsRestaurant::AnalyticsLevelRestaurantProgress, "Logging Level Event",
         "Restaurant2Level5"},
        {&FireAnalyticsRestaurant::LogAds, "Logging Ads", "GoogleAds"},
        {&FireAnalyticsRestaurant::LogRewardedAds, "Logging Ads", "UnityRewardedAds"},
    };
    for (bool sdkOn : {false, true}) {
        engine::Services::social().setInitializedForTests(sdkOn);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.event) + (sdkOn ? " with the SDK" : " offline"));
            // Sent events pile up over the rows, so each row is measured against the count taken
            // just before it.
            const size_t before = eventNames().size();
            (reporter->*row.report)();
            EXPECT_EQ(engine::Log::take(), std::vector<std::string>{row.line});
            if (!sdkOn) {
                EXPECT_EQ(eventNames().size(), before);
                continue;
            }
            ASSERT_EQ(eventNames().size(), before + 1);
            const engine::AppEvent& e = engine::Services::social().sentEvents().back();
            EXPECT_EQ(e.name, row.event);
            EXPECT_FALSE(e.value.has_value());
            EXPECT_TRUE(e.params.empty());
        }
    }
}

TEST_F(Analytics, ATutorialStepIsReportedOnceUntilAnotherStepComes) {
    // Step and restaurant make up the event name: step 3 in restaurant 1 gives
    // tutorial_3_Restaurant1.
    GS.currentRestaurant = 1;
    reporter->LogTutorialClick(3);
    EXPECT_EQ(engine::Log::take(), std::vector<std::string>{"Logging tutorialtutorial_3_Restaurant1"});
    EXPECT_TRUE(eventNames().empty()) << "offline: the line only";

    engine::Services::social().setInitializedForTests(true);
    reporter->LogTutorialClick(4);
    reporter->LogTutorialClick(4);
    EXPECT_EQ(eventNames(), std::vector<std::string>{"tutorial_4_Restaurant1"});
    EXPECT_EQ(engine::Log::take(), std::vector<std::string>{"Logging tutorialtutorial_4_Restaurant1"});
    reporter->LogTutorialClick(5);
    // Only the last step is remembered, so 4, 4, 5, 4 sends 4, 5, 4.
    reporter->LogTutorialClick(4);
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"tutorial_4_Restaurant1", "tutorial_5_Restaurant1",
                                                      "tutorial_4_Restaurant1"}));
    EXPECT_EQ(FireAnalyticsRestaurant::lastTutorialLogged, 4);
}

} // namespace
