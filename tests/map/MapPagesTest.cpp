// The map's two pages (which one opens, and the page turn) and the characters idling on it, with
// their action animation on its schedule.
#include "MapFixture.h"

#include "map/MapCharacterAnimator.h"
#include "platform/Button.h"
#include "platform/SkeletonAnimation.h"
#include "scenes/CharacterRigs.h"

using engine::Prefs;

namespace {

struct MapPages : MapFixture {
    void standAt(int r) {
        Prefs::SetInt("currentRestaurant", r);
        Prefs::SetInt("currentRestaurantLevel", 1);
        Prefs::SetInt("UnlockedRestaurant", r);
        Prefs::SetInt("AlreadyStarted", 1);
    }
    bool shown(const std::string& page) const {
        engine::Node* n = canvas->find(page);
        return n && n->activeInHierarchy();
    }
};

TEST_F(MapPages, TheCurrentRestaurantChoosesThePageThatOpens) {
    const struct {
        int restaurant;
        bool second;
    } cases[] = {{1, false}, {3, false}, {4, true}, {8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restaurant);
        standAt(c.restaurant);
        loadMap();
        EXPECT_EQ(shown("World1"), !c.second);
        EXPECT_EQ(shown("World2"), c.second);
        std::string path = std::string(c.second ? "World2" : "World1") + "/Restaurants/Restaurant" +
                           std::to_string(c.restaurant);
        EXPECT_TRUE(shown(path)) << "the current restaurant is on the page shown";
    }
}

TEST_F(MapPages, TheArrowsTurnToTheOtherPageAndBack) {
    standAt(1);
    loadMap();
    engine::Button* next = canvas->find("World1/NextWorld")->getComponent<engine::Button>();
    ASSERT_NE(next, nullptr);
    next->onTap();
    frames(1);
    EXPECT_FALSE(shown("World1"));
    EXPECT_TRUE(shown("World2"));
    EXPECT_TRUE(shown("World2/Restaurants/Restaurant6"));
    canvas->find("World2/PreviousWorld")->getComponent<engine::Button>()->onTap();
    frames(1);
    EXPECT_TRUE(shown("World1"));
    EXPECT_FALSE(shown("World2"));
}

struct MapCharacters : MapFixture {
    engine::SkeletonAnimation* skel = nullptr;
    MapCharacterAnimator* anim = nullptr;
    float clock = 0;

    void SetUp() override {
        MapFixture::SetUp();
        loadMap();
    }
    void place(const std::string& action, float fixed, float lo, float hi) {
        engine::Node* n = world.createNode("Guest");
        skel = n->addComponent<engine::SkeletonAnimation>(scenes::customerRig(1));
        anim = n->addComponent<MapCharacterAnimator>();
        anim->idleAnimName = "Idle";
        anim->switchAnimName = action;
        anim->switchAnimFixedInterval = fixed;
        anim->switchAnimMinInterval = lo;
        anim->switchAnimMaxInterval = hi;
        clock = 0;
    }
    /// Runs frames until the clock of the character reaches t seconds.
    void runTo(float t) {
        while (clock < t) {
            frames(1);
            clock += kFrame;
        }
    }
    std::string playing() const { return skel->currentAnimation(0); }
};

TEST_F(MapCharacters, AFixedIntervalPlaysTheActionOnEachPeriodAndReturnsToIdle) {
    place("Hello", 3, 0, 0);
    runTo(0.05f);
    EXPECT_GE(anim->idleDelay(), 0.f);
    EXPECT_LT(anim->idleDelay(), 1.f);
    runTo(1.05f);
    EXPECT_EQ(playing(), "Idle");
    EXPECT_TRUE(skel->current(0)->loop);
    runTo(2.9f);
    EXPECT_EQ(playing(), "Idle") << "the first action waits one whole period";
    runTo(3.1f);
    EXPECT_EQ(playing(), "Hello");
    EXPECT_FALSE(skel->current(0)->loop);
    float length = skel->current(0)->duration();
    ASSERT_LT(length, 2.5f);
    runTo(3.1f + length + 0.1f);
    EXPECT_EQ(playing(), "Idle");
    EXPECT_TRUE(skel->current(0)->loop);
    runTo(6.1f);
    EXPECT_EQ(playing(), "Hello") << "and again one period later";
}

TEST_F(MapCharacters, ADrawnScheduleStaysInItsRangeAndIsKept) {
    place("Happy", 0, 4, 6);
    runTo(0.05f);
    float first = anim->firstActionDelay();
    float period = anim->actionPeriod();
    EXPECT_GE(first, 4.f);
    EXPECT_LE(first, 6.f);
    EXPECT_GE(period, 4.f);
    EXPECT_LE(period, 6.f);
    runTo(first - 0.1f);
    EXPECT_EQ(playing(), "Idle");
    runTo(first + 0.1f);
    EXPECT_EQ(playing(), "Happy");
    runTo(first + period - 0.1f);
    EXPECT_NE(playing(), "Happy") << "the one-shot gave way to idle before the next turn";
    runTo(first + period + 0.1f);
    EXPECT_EQ(playing(), "Happy");
}

TEST_F(MapCharacters, WithoutAnActionOrAFullRangeTheCharacterOnlyIdles) {
    const struct {
        const char* what;
        const char* action;
        float fixed, lo, hi;
    } cases[] = {{"no action", "", 2, 0, 0}, {"no maximum", "Hello", 0, 2, 0}, {"no minimum", "Hello", 0, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.action, c.fixed, c.lo, c.hi);
        runTo(1.1f);
        EXPECT_EQ(playing(), "Idle");
        EXPECT_EQ(anim->actionPeriod(), 0.f);
        runTo(12);
        EXPECT_EQ(playing(), "Idle");
        anim->node()->destroy();
        frames(1);
    }
}

} // namespace
