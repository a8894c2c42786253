// Skeletal characters: parts built as image nodes, tracks with once/looped entries and callbacks, queued
// animations, skins, the setup pose and facing.
#include "platform/SkeletonAnimation.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A body with a head and an arm. "Nod" ends away from the setup pose, so a held last pose shows.
std::shared_ptr<SkeletonData> testRig() {
    auto d = std::make_shared<SkeletonData>("Tester");
    d->addPart("Body", "", {0, 0}, {100, 200}, "Rig/Body");
    d->addPart("Head", "Body", {0, 120}, {60, 60}, "Rig/Head").variants["Angry"] = "Rig/HeadAngry";
    d->addPart("Arm", "Body", {50, 40}, {20, 80}, "Rig/Arm");
    d->addSkin("skin1");
    // A key is either a part's name or "part/variant". Whatever a skin leaves out falls back to
    // the part's own pictures, which is why the empty skin1 shows the plain rig.
    d->addSkin("skin2").pictures = {{"Head", "Rig/Head2"}, {"Head/Angry", "Rig/Head2Angry"}};
    d->addSkin("armless").pictures = {{"Arm", ""}};
    // Keys are {time, value} pairs with straight lines between them: the head is at 10 degrees
    // after 0.25 s, 20 after 0.5 s and 15 after 0.75 s. Many expected values below come from this
    // curve.
    d->addAnimation("Nod", 1.0f, false).part("Head").rotation = {{0, 0}, {0.5f, 20}, {1.0f, 10}};
    d->addAnimation("Walk", 0.5f, true).part("Body").offset = {{0, {0, 0}}, {0.25f, {0, 10}}, {0.5f, {0, 0}}};
    Animation& wave = d->addAnimation("Wave", 1.0f, false);
    // Two equal keys hold the head at -30 throughout, so the tests can tell the wave from the nod
    // at any moment.
    wave.part("Head").rotation = {{0, -30}, {1, -30}};
    wave.part("Arm").rotation = {{0, 0}, {1, 90}};
    d->addAnimation("Frown", 0.4f, false).part("Head").pictures = {{0, "Angry"}};
    d->addAnimation("Lean", 1.0f, false).part("Body").rotation = {{0, 90}};
    return d;
}

// Sits on the character node and not on a part, so a tap counts here only if it is passed up from
// the part that was hit.
struct Tapper : Component {
    int taps = 0;
    bool handlesTap() const override { return true; }
    void onTap() override { ++taps; }
};

struct SkeletonTest : ::testing::Test {
    World world;
    Node* character = nullptr;
    SkeletonAnimation* skel = nullptr;

    void SetUp() override {
        // Empties the log of what earlier tests left, since one test compares the whole list of
        // messages.
        Log::take();
        character = world.createNode("Character");
        skel = character->addComponent<SkeletonAnimation>(testRig());
    }
    // Runs whole frames of 1/60 s, so 2.1 s is 126 steps and 0 s is none. Rounding keeps a product
    // that falls just short of a whole number from losing a frame.
    void play(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i)
            world.step(1 / 60.f);
    }
    Node* part(const std::string& name) { return skel->partNode(name); }
    float headRotation() { return part("Head")->localRotation; }
};

} // namespace

TEST_F(SkeletonTest, PartsAreImageNodesUnderASkeletonNodeComposedThroughTheirParents) {
    Node* root = character->children().front().get();
    EXPECT_EQ(root->name, "Skeleton");
    // All parts are siblings under this one node, even the head and arm whose parent is the body.
    // Their local transforms therefore already include the body's movement and rotation.
    ASSERT_EQ(root->children().size(), 3u);
    EXPECT_EQ(root->children()[1]->name, "Head");
    EXPECT_EQ(part("Head")->size, (Vec2{60, 60}));
    EXPECT_EQ(skel->partImage("Head")->picture, "Rig/Head");
    EXPECT_EQ(part("Head")->localPosition, (Vec3{0, 120, 0}));
    EXPECT_EQ(skel->partNode("Tail"), nullptr);

    // What the builder put on the character before draws over the figure.
    Node* other = world.createNode("Other");
    Node* banner = other->addChild("Banner");
    other->addComponent<SkeletonAnimation>(testRig());
    EXPECT_EQ(other->children().front()->name, "Skeleton");
    EXPECT_EQ(other->children().back().get(), banner);

    // Turning the body a quarter turn swings the head, its child, round to the body's left.
    skel->setAnimation(0, "Lean", false);
    play(0.1f);
    // A turn of 90 degrees takes (x, y) to (-y, x), so the head's rest offset (0, 120) lands on
    // (-120, 0). Lean has no key for the head, so its 90 degrees come from the body alone.
    EXPECT_NEAR(part("Head")->localPosition.x, -120, 1e-3);
    EXPECT_NEAR(part("Head")->localPosition.y, 0, 1e-3);
    EXPECT_NEAR(headRotation(), 90, 1e-3);
}

TEST_F(SkeletonTest, WithNothingDrawnThePoseStillShowsToWhoeverLooksAtAPart) {
    Node* head = part("Head");
    Node* arm = part("Arm");
    skel->setAnimation(0, "Wave", false);
    play(0.5f);
    EXPECT_NEAR(head->worldMatrix().rotationDeg(), -30, 1e-3);
    EXPECT_NEAR(arm->localRotation, 45, 0.5f);
    // A new animation takes over at the next frame: until then the parts keep what the last one left.
    play(0.25f);
    skel->setAnimation(0, "Lean", false);
    // Wave has run 0.75 s, which puts the arm at 0.75 * 90 = 67.5 degrees. Setting Lean must not
    // disturb that before a step runs.
    EXPECT_NEAR(arm->worldMatrix().rotationDeg(), 67.5f, 0.5f);
    play(0.1f);
    // The wave's turn is gone and the arm is back at its own 0, so the 90 comes entirely from the
    // body.
    EXPECT_NEAR(arm->worldMatrix().rotationDeg(), 90, 1e-3);
}

TEST_F(SkeletonTest, DrawOrderListsPartsFromBackToFront) {
    auto d = testRig();
    // Only the arm is listed. The parts left out follow it in the order they were added, body then
    // head, so the arm ends up at the back.
    d->drawOrder = {"Arm"};
    Node* other = world.createNode("Other");
    other->addComponent<SkeletonAnimation>(d);
    const auto& parts = other->children().front()->children();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0]->name, "Arm");
    EXPECT_EQ(parts[1]->name, "Body");
    EXPECT_EQ(parts[2]->name, "Head");
}

TEST_F(SkeletonTest, AOneShotCompletesOnceAndHoldsItsLastPoseUntilCleared) {
    int completes = 0, ends = 0;
    TrackEntry* e = skel->setAnimation(0, "Nod", false);
    ASSERT_NE(e, nullptr);
    e->onComplete = [&] { ++completes; };
    e->onEnd = [&] { ++ends; };
    play(0.5f);
    EXPECT_NEAR(headRotation(), 20, 0.5f);
    play(0.4f);
    EXPECT_EQ(completes, 0);
    play(0.2f);
    EXPECT_EQ(completes, 1);
    play(2);
    EXPECT_EQ(completes, 1);
    // Completing and ending are separate events: a finished one-shot has completed but still
    // occupies its track and holds its pose. The end comes when it leaves the track, here through
    // clearTrack.
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(skel->currentAnimation(0), "Nod");
    EXPECT_FLOAT_EQ(headRotation(), 10);

    skel->clearTrack(0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(skel->currentAnimation(0), "");
    play(1 / 60.f);
    EXPECT_FLOAT_EQ(headRotation(), 0);
}

TEST_F(SkeletonTest, ALoopCompletesAtTheEndOfEveryLoopAndKeepsPlaying) {
    int completes = 0, ends = 0;
    TrackEntry* e = skel->setAnimation(0, "Walk", true);
    e->onComplete = [&] { ++completes; };
    e->onEnd = [&] { ++ends; };
    play(2.1f);
    // Walk lasts 0.5 s, so 2.1 s holds four full loops, with 0.1 s of the fifth. trackTime keeps
    // counting across loops and does not wrap, while the pose uses the time within the loop: 10 *
    // 0.1 / 0.25 = 4.
    EXPECT_EQ(completes, 4);
    EXPECT_EQ(ends, 0);
    EXPECT_NEAR(e->trackTime, 2.1f, 1e-3);
    EXPECT_NEAR(part("Body")->localPosition.y, 4, 0.1f) << "0.1 s into a loop rising 10 in 0.25 s";
}

TEST_F(SkeletonTest, AQueuedAnimationStartsWhenTheOneBeforeItEnds) {
    struct Case {
        const char* first;
        bool firstLoops;
        // startsAt counts from the start of the first animation, while delay is added to the
        // moment the first one would hand over: Nod ends at 1.0, so a delay of 0.5 gives 1.5. Walk
        // queued at 0.7 is in its second loop, which ends at 1.0. Nod queued after at 2.0 is long
        // finished, so the next starts at once.
        float queuedAt, delay, startsAt;
    };
    // A loop hands over at the end of the loop it is in when the next is queued.
    for (Case c : {Case{"Nod", false, 0, 0, 1.0f}, Case{"Nod", false, 0, 0.5f, 1.5f},
                   Case{"Walk", true, 0.7f, 0, 1.0f}, Case{"Nod", false, 2.0f, 0, 2.0f}}) {
        SCOPED_TRACE(std::string(c.first) + " queued at " + std::to_string(c.queuedAt));
        skel->clearTracks();
        int firstEnded = 0, firstCompleted = 0;
        TrackEntry* first = skel->setAnimation(0, c.first, c.firstLoops);
        first->onEnd = [&] { ++firstEnded; };
        first->onComplete = [&] { ++firstCompleted; };
        play(c.queuedAt);
        TrackEntry* next = skel->addAnimation(0, "Frown", false, c.delay);
        ASSERT_NE(next, nullptr);
        // Looks 0.05 s before and 0.05 s after the expected handover. When the start is due at the
        // moment of queueing there is no "before" to look at, and a single frame must be enough.
        if (c.startsAt > c.queuedAt + 0.05f) {
            play(c.startsAt - c.queuedAt - 0.05f);
            EXPECT_EQ(skel->currentAnimation(0), c.first);
            play(0.1f);
        } else {
            play(1 / 60.f);
        }
        EXPECT_EQ(skel->currentAnimation(0), "Frown");
        EXPECT_EQ(skel->current(0), next);
        EXPECT_EQ(firstEnded, 1);
        // Walk completes at 0.5 and again at 1.0, the very moment it is replaced; Nod completes
        // once at 1.0. The handover must not swallow that final completion.
        EXPECT_EQ(firstCompleted, c.firstLoops ? 2 : 1) << "its last play still completes";
    }
}

TEST_F(SkeletonTest, AnimationQueuedOnAnEmptyTrackWaitsForItsDelay) {
    TrackEntry* e = skel->addAnimation(0, "Nod", false, 0.5f);
    play(0.4f);
    EXPECT_FLOAT_EQ(headRotation(), 0);
    play(0.35f);
    // 0.75 s have passed since queueing, 0.5 of them spent waiting, so the nod is 0.25 s in and
    // halfway to its 20 degrees. trackTime leaves the wait out.
    EXPECT_NEAR(headRotation(), 10, 0.5f) << "a quarter of the way in";
    EXPECT_NEAR(e->trackTime, 0.25f, 1e-3);
}

TEST_F(SkeletonTest, SetupPoseRestoresRestTransformsAndPicturesAtOnce) {
    skel->setAnimation(0, "Walk", true);
    skel->setAnimation(1, "Wave", false);
    skel->setAnimation(2, "Frown", false);
    // At 0.6 s the body is 4 up, the head is tilted and angry, and the arm is at 54 degrees, so
    // each check below starts from a value that is off its rest.
    play(0.6f);
    ASSERT_NE(part("Arm")->localRotation, 0);
    skel->setToSetupPose();
    // No step runs between the call and these checks, so setToSetupPose has to write the nodes and
    // pictures itself.
    EXPECT_EQ(part("Body")->localPosition, (Vec3{0, 0, 0}));
    EXPECT_EQ(part("Head")->localPosition, (Vec3{0, 120, 0}));
    EXPECT_FLOAT_EQ(headRotation(), 0);
    EXPECT_FLOAT_EQ(part("Arm")->localRotation, 0);
    EXPECT_EQ(skel->partImage("Head")->picture, "Rig/Head");
}

TEST_F(SkeletonTest, ASkinSwapsThePicturesItNamesAndLeavesTheRest) {
    skel->setSkin("skin2");
    EXPECT_EQ(skel->partImage("Head")->picture, "Rig/Head2");
    EXPECT_EQ(skel->partImage("Body")->picture, "Rig/Body");
    // Frown names only the variant "Angry"; the current skin decides which picture that is,
    // through its "Head/Angry" entry.
    skel->setAnimation(0, "Frown", false);
    play(0.1f);
    EXPECT_EQ(skel->partImage("Head")->picture, "Rig/Head2Angry") << "the skin's own angry face";
    // Changing skin in the middle of an animation keeps the variant being shown: skin1 has no
    // entry of its own, so the part's angry picture appears, and without waiting for a frame.
    skel->setSkin("skin1");
    EXPECT_EQ(skel->partImage("Head")->picture, "Rig/HeadAngry");

    skel->setSkin("armless");
    EXPECT_FALSE(skel->partImage("Arm")->enabled()) << "no picture draws nothing, not a blank rectangle";
    // skin1 doesn't mention the arm, so going back to it must also undo the disabling done by the
    // empty picture.
    skel->setSkin("skin1");
    EXPECT_TRUE(skel->partImage("Arm")->enabled());

    skel->setSkin("skin9");
    EXPECT_TRUE(Log::contains("Skeleton \"Tester\": no skin \"skin9\""));
    EXPECT_EQ(skel->skin(), "skin1");
}

TEST_F(SkeletonTest, AHigherTrackOverridesLowerOnesOnlyOnWhatItKeys) {
    skel->setAnimation(0, "Nod", false);
    // Replaces the nod just set on track 0, so from here on only track 1 carries a nod.
    skel->setAnimation(0, "Walk", true);
    skel->setAnimation(1, "Nod", false);
    skel->setAnimation(2, "Wave", false);
    // At 0.5 s Walk is back at its starting height, which is why the body reads about 0; 0.1 s
    // later it is about 4 up, proving that track 0 still runs beneath the others.
    play(0.5f);
    EXPECT_FLOAT_EQ(headRotation(), -30) << "track 2 keys the head";
    EXPECT_NEAR(part("Arm")->localRotation, 45, 1);
    EXPECT_NEAR(part("Body")->localPosition.y, 0, 0.1f) << "track 0 still moves the body";
    play(0.1f);
    EXPECT_GT(part("Body")->localPosition.y, 3);

    skel->clearTrack(2);
    play(1 / 60.f);
    // The nod kept its time while it was covered: at about 0.62 s it is on its way from 20 down to
    // 10, near 17.7. Only the wave keyed the arm, so that returns to rest.
    EXPECT_NEAR(headRotation(), 18, 1) << "track 1's nod shows again";
    EXPECT_FLOAT_EQ(part("Arm")->localRotation, 0);
}

TEST_F(SkeletonTest, CallbacksMaySetAnimationsAndTheirOwnEventsFollowInOrder) {
    std::vector<std::string> calls;
    TrackEntry* nod = skel->setAnimation(0, "Nod", false);
    nod->onEnd = [&] { calls.push_back("nod end"); };
    nod->onComplete = [&] {
        calls.push_back("nod complete");
        TrackEntry* walk = skel->setAnimation(0, "Walk", true);
        walk->onComplete = [&] {
            calls.push_back("walk loop");
            // Restarting itself from its own completion must neither recurse nor lose the next loop.
            skel->setAnimation(0, "Walk", true)->onComplete = [&] { calls.push_back("walk again"); };
        };
        // Recorded before "nod end", because the end of the replaced entry is held back until the
        // running callback has returned.
        calls.push_back("walk set");
    };
    play(1.05f);
    EXPECT_EQ(calls, (std::vector<std::string>{"nod complete", "walk set", "nod end"}));
    EXPECT_EQ(skel->currentAnimation(0), "Walk");
    EXPECT_LT(part("Body")->localPosition.y, 5) << "the new loop starts from its beginning";
    // Walk began at about 1.0, so its loop ends at about 1.5 and restarts itself, and the
    // restarted one completes at about 2.0. Stopping at 2.05 leaves room for exactly one call of
    // each.
    play(1.0f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"nod complete", "walk set", "nod end", "walk loop", "walk again"}));
}

TEST_F(SkeletonTest, ALoopReplacedByItsFirstCompletionInALongFrameCompletesNoMore) {
    int completes = 0;
    skel->setAnimation(0, "Walk", true)->onComplete = [&] {
        ++completes;
        skel->setAnimation(0, "Nod", false);
    };
    world.step(1 / 60.f);
    // This single frame is long enough to pass two loop ends, at 0.5 and 1.0. The first callback
    // replaces the loop, so the second end must not be reported to an entry that has left the
    // track.
    world.step(1.2f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(skel->currentAnimation(0), "Nod");
}

TEST_F(SkeletonTest, TimeScaleZeroFreezesAndUnscaledTimeIgnoresIt) {
    int completes = 0;
    TrackEntry* nod = skel->setAnimation(0, "Nod", false);
    nod->onComplete = [&] { ++completes; };
    play(0.25f);
    float held = headRotation();
    world.setTimeScale(0);
    play(2);
    EXPECT_FLOAT_EQ(headRotation(), held);
    EXPECT_EQ(completes, 0);
    // Frames still arrive at time scale zero, and now their real length counts: the nod had 0.75 s
    // to go, so one more second completes it.
    skel->unscaledTime = true;
    play(1);
    EXPECT_EQ(completes, 1);

    skel->unscaledTime = false;
    world.setTimeScale(1);
    TrackEntry* walk = skel->setAnimation(1, "Walk", true);
    walk->timeScale = 0;
    play(0.3f);
    EXPECT_FLOAT_EQ(walk->trackTime, 0);
    // An entry's own scale multiplies its trackTime, so 0.25 s at double speed gives 0.5.
    walk->timeScale = 2;
    play(0.25f);
    EXPECT_NEAR(walk->trackTime, 0.5f, 1e-3);
}

TEST_F(SkeletonTest, AHiddenCharacterDoesNotAnimate) {
    TrackEntry* nod = skel->setAnimation(0, "Nod", false);
    play(0.2f);
    character->setActive(false);
    play(1);
    EXPECT_NEAR(nod->trackTime, 0.2f, 1e-3);
}

TEST_F(SkeletonTest, AnUnknownAnimationIsLoggedAndLeavesTheTrackAsItWas) {
    int ends = 0;
    skel->setAnimation(0, "Nod", false)->onEnd = [&] { ++ends; };
    EXPECT_EQ(skel->setAnimation(0, "Dance", true), nullptr);
    EXPECT_EQ(skel->addAnimation(0, "Dance", true, 0), nullptr);
    EXPECT_EQ(Log::take(), (std::vector<std::string>{"Skeleton \"Tester\": no animation \"Dance\"",
                                                     "Skeleton \"Tester\": no animation \"Dance\""}));
    EXPECT_EQ(skel->currentAnimation(0), "Nod");
    // Long enough for the nod to finish: an entry wrongly queued by the failed addAnimation would
    // have taken over at 1.0.
    play(2);
    EXPECT_EQ(skel->currentAnimation(0), "Nod") << "nothing was queued";
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(skel->setAnimation(-1, "Nod", false), nullptr);
}

TEST_F(SkeletonTest, AnEmptyAnimationFadesTheTrackOutAndThenEmptiesIt) {
    skel->setAnimation(0, "Nod", false);
    play(1.5f);
    int ends = 0;
    // The nod is holding 10 degrees, and the empty entry fades that to the rest pose over 0.5 s,
    // passing 5 halfway. Until the fade is over the track still has an entry, though its name
    // reads as empty; only then does current return null and this entry's own end fire.
    skel->setEmptyAnimation(0, 0.5f)->onEnd = [&] { ++ends; };
    EXPECT_EQ(skel->currentAnimation(0), "");
    play(0.25f);
    EXPECT_NEAR(headRotation(), 5, 0.5f);
    play(0.3f);
    EXPECT_EQ(skel->current(0), nullptr);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(headRotation(), 0);
}

TEST_F(SkeletonTest, AMixFadesANewAnimationInOverTheOneItReplaces) {
    skel->setAnimation(0, "Wave", false);
    play(0.2f);
    // The mix length is set on the returned entry after the switch, which works because the new
    // animation first affects the pose at the next frame.
    skel->setAnimation(0, "Nod", false)->mixDuration = 0.5f;
    play(0.25f);
    // Halfway from the wave's -30 to the nod's 10 a quarter second in.
    EXPECT_NEAR(headRotation(), (-30 + 10) / 2.f, 1);
    // The 0.5 s mix is over by now, so nothing of the wave's -30 may remain.
    play(0.5f);
    EXPECT_NEAR(headRotation(), 15, 1) << "the nod alone, three quarters in";
}

TEST_F(SkeletonTest, FlipXMirrorsTheFigure) {
    skel->setAnimation(0, "Wave", false);
    play(0.5f);
    float armRotation = part("Arm")->localRotation;
    // The checks follow without a step, so the setter itself must mirror the pose. Position and
    // rotation change sign and the picture flips too; missing any one of the three would leave the
    // figure broken at the joints.
    skel->setFlipX(true);
    EXPECT_FLOAT_EQ(part("Arm")->localPosition.x, -50);
    EXPECT_FLOAT_EQ(part("Arm")->localRotation, -armRotation);
    EXPECT_TRUE(skel->partImage("Arm")->flipX);
    skel->setFlipX(false);
    EXPECT_FLOAT_EQ(part("Arm")->localPosition.x, 50);
    EXPECT_FALSE(skel->partImage("Arm")->flipX);
}

TEST_F(SkeletonTest, ATapOnAPartReachesTheCharactersHandler) {
    auto* tapper = character->addComponent<Tapper>();
    character->localScale = {0.01f, 0.01f}; // the figure two scene units tall
    skel->setAnimation(0, "Walk", true);
    play(0.1f);
    Vec2 pixel = world.worldToScreen(part("Head")->worldPosition().xy());
    EXPECT_EQ(world.hitTest(pixel), part("Head"));
    // Taps wait for the next step, which also moves the walk on. In one frame the body rises by
    // less than one of the figure's units, so the pixel stays well within the 60-unit head.
    world.queueTap(pixel);
    play(1 / 60.f);
    EXPECT_EQ(tapper->taps, 1);
}

TEST(SkeletonData, ProblemsNameEachAuthoringFault) {
    auto d = testRig();
    EXPECT_EQ(d->problems(), std::vector<std::string>{}) << "skin2's own angry face counts as a variant";
    d->addAnimation("Bad", 1.0f, false).part("Tail").rotation = {{0, 1}};
    Animation& late = d->addAnimation("Late", 1.0f, false);
    // Both times lie inside the one-second animation, so only their order is at fault; the offset
    // key at 1.5 s is the one that falls outside.
    late.part("Arm").rotation = {{0.5f, 1}, {0.2f, 2}};
    late.part("Body").offset = {{1.5f, {0, 1}}};
    late.part("Body").pictures = {{0, "Sad"}};
    d->drawOrder = {"Wing"};
    // Compared as a whole list, so the order of the messages counts as well: draw order first,
    // then "Bad", then "Late".
    EXPECT_EQ(
        d->problems(),
        (std::vector<std::string>{
            "Skeleton \"Tester\": draw order names no part \"Wing\"",
            "Skeleton \"Tester\": animation \"Bad\" keys no part \"Tail\"",
            "Skeleton \"Tester\": animation \"Late\" part \"Arm\" rotation has keys out of time order",
            "Skeleton \"Tester\": animation \"Late\" part \"Body\" offset has a key outside the animation",
            "Skeleton \"Tester\": animation \"Late\" part \"Body\" shows no variant \"Sad\"",
        }));

    // This test doesn't use the fixture, so nothing else has cleared the log for it.
    Log::take();
    SkeletonData orphan("Orphan");
    orphan.addPart("Hand", "Arm", {}, {}, "");
    // A parent has to be added before its children. One that isn't found is logged, and the part
    // is kept as a root, with index -1 for its parent.
    EXPECT_EQ(orphan.parentIndex(0), -1);
    EXPECT_TRUE(Log::contains("Skeleton \"Orphan\": part \"Hand\" has no parent \"Arm\""));
}
