// The customer rigs: what they draw exists, their loops are seamless, and they play on a character.
#include "scenes/CharacterRigs.h"

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SkeletonAnimation.h"
#include "platform/World.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// Takes a picture name as the rigs store it, without folder or extension. "Customers/Customer2"
// becomes assets/Customers/Customer2.svg under the source directory fixed at build time, so the
// working directory doesn't matter.
bool pictureExists(const std::string& picture) {
    return std::filesystem::exists(std::string(SIZZLEMOOR_SOURCE_DIR) + "/assets/" + picture + ".svg");
}

// A loop jumps from its last key back to its first, so equal end values mean no visible jerk. A
// channel without keys passes, and a single key at time 0 passes too, since it is both ends. The
// else branch needs a value type with x and y.
template <class T> void expectSeamless(const std::vector<Key<T>>& keys, const std::string& what) {
    if (keys.empty()) return;
    EXPECT_FLOAT_EQ(keys.front().time, 0) << what;
    if constexpr (std::is_same_v<T, float>) {
        EXPECT_FLOAT_EQ(keys.front().value, keys.back().value) << what;
    } else {
        EXPECT_FLOAT_EQ(keys.front().value.x, keys.back().value.x) << what;
        EXPECT_FLOAT_EQ(keys.front().value.y, keys.back().value.y) << what;
    }
}

} // namespace

TEST(CharacterRigs, EveryCustomerLookDrawsExistingPicturesAndItsLoopsMeetThemselves) {
    for (int look = 1; look <= 4; ++look) {
        auto rig = scenes::customerRig(look);
        SCOPED_TRACE(rig->name);
        ASSERT_EQ(rig->parts().size(), 1u);
        const SkeletonPart& body = rig->parts().front();
        EXPECT_EQ(body.picture, "Customers/Customer" + std::to_string(look));
        EXPECT_TRUE(pictureExists(body.picture));
        for (const char* v : {"Walk", "Happy", "Angry"}) {
            // Stops the test here on a missing variant, because at() on the next line would throw.
            ASSERT_EQ(body.variants.count(v), 1u) << v;
            EXPECT_TRUE(pictureExists(body.variants.at(v))) << body.variants.at(v);
        }
        // The whole list is compared in order, so an animation added to the rig must be added here
        // at its sorted place.
        EXPECT_EQ(rig->animationNames(),
                  (std::vector<std::string>{"Angry", "Eating", "Happy", "Hello", "Idle", "Moving"}));
        for (const std::string& name : rig->animationNames()) {
            const Animation* a = rig->findAnimation(name);
            EXPECT_GT(a->duration, 0) << name;
            ASSERT_EQ(a->parts.count("Body"), 1u) << name;
            const PartTimeline& tl = a->parts.at("Body");
            // An animation that plays once may end in another pose than it began in.
            if (!a->loopable) continue;
            expectSeamless(tl.offset, name + " offset");
            expectSeamless(tl.rotation, name + " rotation");
            expectSeamless(tl.scale, name + " scale");
        }
        EXPECT_EQ(rig->problems(), std::vector<std::string>{});
        EXPECT_TRUE(rig->findAnimation("Idle")->loopable);
        EXPECT_FALSE(rig->findAnimation("Hello")->loopable);
    }
}

TEST(CharacterRigs, AnUnknownLookIsLoggedAndBuildsTheFirst) {
    // Empties the log, so the line found below can only come from this call.
    Log::take();
    EXPECT_EQ(scenes::customerRig(7)->name, "Customer1");
    EXPECT_TRUE(Log::contains("Customer rig: no look 7, using look 1"));
}

TEST(CharacterRigs, ACustomerWalksGreetsAndBreathesWithItsFeetOnTheGround) {
    World world;
    Node* customer = world.createNode("Customer");
    auto* skel = customer->addComponent<SkeletonAnimation>(scenes::customerRig(2));
    Image* body = skel->partImage("Body");
    Node* bodyNode = skel->partNode("Body");
    // The pose reaches the parts when something looks; the checks read them as a drawn frame shows them.
    auto play = [&](float seconds) {
        // Rounds to whole frames: 0.15 s is 9 steps and 0.1 s is 6. Truncating could drop a frame
        // when the float product lands just under a whole number.
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i)
            world.step(1 / 60.f);
        world.settle();
    };

    skel->setAnimation(0, "Moving", true);
    play(0.15f);
    EXPECT_EQ(body->picture, "Customers/Customer2_Walk");
    EXPECT_GT(bodyNode->localPosition.y, 3) << "bobbing up mid-step";

    int greeted = 0;
    skel->setAnimation(0, "Hello", false)->onComplete = [&] { ++greeted; };
    // Queued behind the greeting on the same track, so it takes over when "Hello" completes.
    skel->addAnimation(0, "Idle", true);
    play(0.1f);
    EXPECT_EQ(body->picture, "Customers/Customer2_Happy");
    // With the 0.1 s already played, this runs 0.1 s past the greeting's end, far enough for the
    // completion to fire and "Idle" to begin.
    play(skel->data().duration("Hello"));
    EXPECT_EQ(greeted, 1);
    EXPECT_EQ(skel->currentAnimation(0), "Idle");
    EXPECT_EQ(body->picture, "Customers/Customer2");

    float deepest = 1;
    for (int frame = 0; frame < 150; ++frame) {
        play(1 / 60.f);
        // The position is the body's centre, so the feet lie half the scaled height below it. A 2%
        // stretch must therefore raise the centre by 1% of the height, or the feet would sink.
        float feet = bodyNode->localPosition.y - bodyNode->size.y / 2 * bodyNode->localScale.y;
        ASSERT_NEAR(feet, -110, 0.01f) << "frame " << frame;
        deepest = std::max(deepest, bodyNode->localScale.y);
    }
    EXPECT_GT(deepest, 1.02f) << "a full breath in";
}

TEST(ChefRig, EveryPoseOfEverySkinHasItsPictureAndTheRigIsClean) {
    auto rig = scenes::chefRig();
    EXPECT_TRUE(rig->problems().empty());
    // Each name serves as animation name and as file name, so spelling and case must match in
    // both, as in "BothHandIdle" beside "BothHands". Eight poses in three skins make 24 files.
    for (const char* pose : {"walk", "OneHand", "OneHandRight", "BothHands", "Idle", "OneHandIdle",
                             "OneHandRightIdle", "BothHandIdle"}) {
        ASSERT_NE(rig->findAnimation(pose), nullptr) << pose;
        for (int skin = 1; skin <= 3; ++skin) {
            std::string picture = "Chef/skin" + std::to_string(skin) + "/" + pose;
            EXPECT_TRUE(std::filesystem::exists(std::string(SIZZLEMOOR_SOURCE_DIR) + "/assets/" + picture + ".svg"))
                << picture;
        }
    }
}
