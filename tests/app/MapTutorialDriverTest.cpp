// The map's first-visit lesson as the driver reports it: from a fresh profile, its step and the object
// its hand points at, the taps that end it, and the map of a later visit without it.
#include "DriverRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using nlohmann::json;

namespace {

struct MapTutorialDriver : DriverRun {
    json lesson() { return run("state")["homeTutorial"]; }
};

TEST_F(MapTutorialDriver, AFreshProfilesFirstMapVisitIsTaughtOnce) {
    run("scene Start");
    run("wait 6");
    ASSERT_EQ(run("state")["scene"], "Map");
    json t = lesson();
    EXPECT_TRUE(t["isTutorial"].get<bool>());
    EXPECT_EQ(t["CurrentStep"], 0);
    EXPECT_EQ(t["target"], "Canvas/PlayBtn/Play");
    EXPECT_EQ(run("where Canvas/PlayBtn/Play")["reaches"], "Canvas/PlayBtn/Play") << "the hand takes no tap";

    run("tap Canvas/PlayBtn/Play");
    run("frames 30");
    t = lesson();
    EXPECT_EQ(t["CurrentStep"], 1);
    EXPECT_EQ(t["target"], "Canvas/PrePlay/Panel/PlayBtn");
    EXPECT_EQ(run("pref get TutMapHome_step")["value"], 1);

    run("tap Canvas/PrePlay/Panel/PlayBtn");
    EXPECT_FALSE(lesson()["isTutorial"].get<bool>());
    EXPECT_TRUE(run("pref get TutMapHome")["value"].is_number()) << "the done key";
    run("wait 6");
    EXPECT_EQ(run("state")["scene"], "Restaurant1");

    run("scene Map");
    run("frames 10");
    t = lesson();
    EXPECT_TRUE(t["present"].get<bool>());
    EXPECT_FALSE(t["isTutorial"].get<bool>()) << "shown once";
    EXPECT_EQ(t["target"], "");
}

} // namespace
