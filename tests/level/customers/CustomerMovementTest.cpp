// Seating helpers of the restaurant scenes: the depth switch, the camera fit and the waypoint walkers.
#include "level/customers/CameraController.h"
#include "level/customers/ChangePlayerLayerOrders.h"
#include "level/customers/CookingCustomersController.h"
#include "level/customers/CustomersController.h"
#include "platform/SkeletonAnimation.h"
#include "platform/World.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.f / 60.f;

// Adding 0.5 rounds to the nearest whole frame: 1.1 s becomes 66 steps. Plain truncation could
// lose a frame when the float product falls just below a whole number.
void run(engine::World& w, float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i)
        w.step(kFrame);
}

// The walker starts at y = 0, above the limit of -1, and takes one frame there, so each test
// begins with the starting side already seen.
struct DepthSwitch : ::testing::Test {
    engine::World w;
    engine::Node* walker = nullptr;
    engine::Node* table = nullptr;
    ChangePlayerLayerOrders* layers = nullptr;

    void SetUp() override {
        walker = w.createNode("Customer");
        table = w.createNode("Table");
        w.buildThenWake(walker, [&] {
            layers = walker->addComponent<ChangePlayerLayerOrders>();
            layers->DownYLimit = -1;
            // The table is to get order 5 while the walker is above the limit and 2 while it is
            // below.
            layers->playerLayerOrders.push_back({table, 5, 2});
        });
        walker->localPosition.y = 0;
        w.step(kFrame);
    }
};

TEST_F(DepthSwitch, CrossingTheLimitSwitchesEachWayOnceAndTheLimitItselfChangesNothing) {
    EXPECT_FALSE(table->sortingOrder.has_value()) << "above the limit from the start: nothing to switch";

    // Standing exactly on the limit counts as neither side, so the walker keeps the side it came
    // from. It takes -1.01 to switch to 2.
    walker->localPosition.y = -1;
    w.step(kFrame);
    EXPECT_FALSE(table->sortingOrder.has_value()) << "exactly at the limit";

    walker->localPosition.y = -1.01f;
    w.step(kFrame);
    EXPECT_EQ(table->sortingOrder, 2);

    table->sortingOrder = 9; // a switch happens on crossing only, not every frame
    w.step(kFrame);
    EXPECT_EQ(table->sortingOrder, 9);

    // Coming from below, the limit again changes nothing: the 9 set by hand survives until the
    // walker is really above, at -0.5.
    walker->localPosition.y = -1;
    w.step(kFrame);
    EXPECT_EQ(table->sortingOrder, 9) << "back at the limit from below";

    walker->localPosition.y = -0.5f;
    w.step(kFrame);
    EXPECT_EQ(table->sortingOrder, 5);
}

TEST(CameraFit, AWideScreenShowsACentred16By9PictureAndANarrowOneTheWholeOutput) {
    struct Case {
        int w, h;
        engine::RectF rect;
    };
    // The rectangles are fractions of the output. At 2000x1000 a 16:9 picture is 1000 * 16 / 9 =
    // 1777.8 wide, which is 8/9 of the width; the remaining 1/9 is split into 1/18 on each side.
    const Case cases[] = {
        {1280, 720, {0, 0, 1, 1}},
        {2000, 1000, {1.f / 18, 0, 8.f / 9, 1}}, // 2:1: the middle 8/9 of the width
        {1024, 768, {0, 0, 1, 1}},               // 4:3 is left to the engine's letterbox
    };
    for (const Case& c : cases) {
        // A new world for each case keeps the camera rectangle of one size from reaching the next.
        engine::World w;
        w.setOutputSize(c.w, c.h);
        engine::Node* cam = w.createNode("Main Camera");
        auto* fit = cam->addComponent<CameraController>();
        w.step(kFrame);
        EXPECT_FLOAT_EQ(fit->lastScreenWidth, static_cast<float>(c.w));
        EXPECT_NEAR(w.cameraRect.x, c.rect.x, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(w.cameraRect.w, c.rect.w, 1e-5) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(w.cameraRect.y, 0);
        EXPECT_FLOAT_EQ(w.cameraRect.h, 1);
    }
}

TEST(CameraFit, TheDrawnPictureFollowsTheCameraAndAResizeRefitsIt) {
    engine::World w;
    w.setOutputSize(2000, 1000);
    w.createNode("Main Camera")->addComponent<CameraController>();
    w.step(kFrame);
    // The viewport is in pixels: it starts at 111.1 and is 1777.8 wide, so its middle is at 1000,
    // where the world's origin must land.
    engine::RectF v = w.viewport(2000, 1000);
    EXPECT_NEAR(v.x, 2000.f / 18, 0.01);
    EXPECT_NEAR(v.w, 2000.f * 8 / 9, 0.01);
    EXPECT_NEAR(w.worldToScreen({0, 0}).x, 1000, 0.01) << "the picture stays centred";

    // The same world is kept on purpose: its rectangle is still 8/9 wide and has to go back to 1.
    w.setOutputSize(1024, 768);
    w.step(kFrame);
    EXPECT_FLOAT_EQ(w.cameraRect.w, 1) << "a window made narrow gets its whole output back";
    v = w.viewport(1024, 768);
    // 1024 * 9 / 16 = 576 of the 768 pixels in height are used.
    EXPECT_NEAR(v.h, 1024 * 9.f / 16, 0.01) << "letterboxed top and bottom as before";
}

/// A one-part rig with a few short animations, so a route's timing is easy to follow.
std::shared_ptr<const engine::SkeletonData> walkerRig() {
    // The route tests are timed against these lengths: the greeting lasts 0.5 s and "stand" 0.25
    // s. Changing them moves the moments at which the tests look.
    auto d = std::make_shared<engine::SkeletonData>("Walker");
    d->addPart("Body", "", {0, 0}, {10, 10}, "");
    d->addAnimation("wave", 0.5f, false).part("Body").rotation = {{0, 0}, {0.5f, 10}};
    d->addAnimation("sit", 1, true).part("Body").rotation = {{0, 0}, {1, 0}};
    d->addAnimation("stand", 0.25f, false).part("Body").rotation = {{0, 0}, {0.25f, -5}};
    d->addAnimation("walk", 0.4f, true).part("Body").offset = {{0, {0, 0}}, {0.2f, {0, 3}}, {0.4f, {0, 0}}};
    return d;
}

// Holds one walker under a parent that is shifted by 1 in x, so a position in world units and one
// in the parent's units cannot be mistaken for each other.
struct Route : ::testing::Test {
    engine::World w;
    engine::Node* character = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;

    // The stop type is taken from the walker's own waypoint list, so one helper serves both walker
    // classes. It cannot be deduced from the braces, so callers must name the walker.
    template <class Walker>
    Walker* make(
        const std::vector<typename std::remove_reference_t<decltype(Walker::CharacterWaypoints)>::value_type>&
            stops) {
        Walker* walker = nullptr;
        engine::Node* parent = w.createNode("Hall");
        parent->localPosition = {1, 0, 0};
        character = parent->addChild("Walker");
        w.buildThenWake(character, [&] {
            skeleton = character->addComponent<engine::SkeletonAnimation>(walkerRig());
            walker = character->addComponent<Walker>();
            walker->CharacterWaypoints = stops;
        });
        return walker;
    }
    std::string playing() const { return skeleton->currentAnimation(0); }
};

TEST_F(Route, AWalkerGreetsAtEachStopWaitsAndWalksOnInTurnThenStartsOver) {
    // The leaving and walking animations are those of the stop walked to.
    CharacterWaypoint a{{0, 0, 0}, "wave", "sit", "", "", 1.5f};
    CharacterWaypoint b{{2, 0, 0}, "wave", "", "stand", "walk", 1.f};
    auto* walker = make<CustomersController>({a, b});
    w.step(kFrame);
    EXPECT_FLOAT_EQ(character->worldPosition().x, 0) << "placed at the first stop in world units";
    EXPECT_EQ(playing(), "wave");
    EXPECT_FALSE(walker->isMoving);

    run(w, 0.6f);
    EXPECT_EQ(playing(), "sit") << "the loop after the greeting";
    // The index already names the next stop while the walker is still waiting at this one.
    EXPECT_EQ(walker->waypointIndex, 1);

    run(w, 1.f); // 1.6 s: the delay is over, "stand" plays before the walk
    EXPECT_EQ(playing(), "stand");
    EXPECT_FALSE(walker->isMoving);
    EXPECT_FALSE(skeleton->flipX()) << "the next stop is to the right";

    // About 1.9 s in: "stand" began after the 1.5 s delay and ended near 1.75 s, so the walk is
    // under way.
    run(w, 0.3f);
    EXPECT_TRUE(walker->isMoving);
    EXPECT_EQ(playing(), "walk");

    // The walk takes 1 s and ends near 2.75 s. At about 3 s the 0.5 s greeting of the second stop
    // is still playing.
    run(w, 1.1f); // 2 units at 2 units per second
    EXPECT_FLOAT_EQ(character->worldPosition().x, 2);
    EXPECT_FALSE(walker->isMoving);
    EXPECT_EQ(playing(), "wave");

    // The 1 s delay ends near 3.75 s, and the walk back takes another second, so at about 4.1 s
    // the walker is still on its way.
    run(w, 1.1f); // delay over: index ran past the end and starts over, turning left
    EXPECT_EQ(walker->waypointIndex, 0);
    EXPECT_TRUE(walker->isMoving) << "stop 1 has no leaving animation";
    EXPECT_EQ(playing(), "") << "nor a walking one: the track is cleared";
    EXPECT_TRUE(skeleton->flipX());
}

TEST_F(Route, AOneStopRouteKeepsReplayingItsStop) {
    auto* walker = make<CustomersController>({{{0, 0, 0}, "wave", "", "", "", 1.f}});
    int waves = 0;
    std::string last;
    for (int i = 0; i < 60 * 4; ++i) {
        w.step(kFrame);
        // Only a change from something else to "wave" is counted, so one greeting that spans many
        // frames counts once. With a 1 s delay, 4 s hold about four starts.
        if (playing() == "wave" && last != "wave") ++waves;
        last = playing();
    }
    EXPECT_GE(waves, 4);
    EXPECT_EQ(walker->waypointIndex, 1) << "past the end until the next departure sets it back to 0";
}

TEST_F(Route, AnInverseKitchenWalkerMovesInItsParentsUnitsAndFacesTheOtherWay) {
    CharacterWaypointCooking a, b;
    a.Waypoint = {0, 0, 0};
    a.currentAnimationName = "wave";
    a.TransitioningAnimationName = "walk";
    a.timeDelayForNextWaypoint = 0.6f;
    // The second stop shares the animations and the delay, and differs only in position.
    b = a;
    b.Waypoint = {1, 1, 0};
    auto* walker = make<CookingCustomersController>({a, b});
    walker->isInverse = true;
    w.step(kFrame);
    EXPECT_FLOAT_EQ(character->localPosition.x, 0);
    EXPECT_FLOAT_EQ(character->worldPosition().x, 1) << "the parent sits one unit to the right";

    run(w, 0.7f);
    EXPECT_TRUE(walker->isMoving);
    // A plain walker heading right is not flipped, as the first route test shows; isInverse turns
    // that round.
    EXPECT_TRUE(skeleton->flipX()) << "right-hand stop, inverse artwork";
    // The distance of 1.41 units takes about 0.71 s, so the walker arrives near 1.3 s. The check
    // at about 1.7 s falls within the 0.6 s wait, before it would leave again.
    run(w, 1.f); // sqrt(2) units at 2 per second
    EXPECT_FLOAT_EQ(character->localPosition.x, 1);
    EXPECT_FLOAT_EQ(character->localPosition.y, 1);
    EXPECT_FALSE(walker->isMoving);
}

} // namespace
