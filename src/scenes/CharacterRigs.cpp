/*
 * Builds the characters' rigs in code, each a single full-body part that is moved, turned,
 * stretched and given other pictures. A rig function first adds the part and the picture variants,
 * then adds its clips and fills them through a helper that places keys at shares of a clip's
 * length. Clips ask for pictures by variant name, so the names in both places must agree. Each
 * call builds a new rig and returns it as shared read-only data.
 */
#include "scenes/CharacterRigs.h"

#include "platform/Log.h"

#include <string>

namespace scenes {

namespace {

using engine::Ease;
using engine::Vec2;

// A customer's animations. Keys below are placed at shares of these durations, so a change here
// rescales the motion with it.
struct Clip {
    const char* name;
    float seconds;
    bool loops;
};
constexpr Clip kCustomerClips[] = {
    {"Idle", 2.4f, true},   // one slow breath
    {"Moving", 0.6f, true}, // two steps
    {"Eating", 1.2f, true}, // two bites
    {"Hello", 0.9f, false}, // a hop, then a wave
    {"Angry", 0.6f, false}, // a shake
    {"Happy", 0.7f, false}, // a squash and a hop
};

constexpr Vec2 kBodySize{150, 220};
constexpr float kHalfHeight = kBodySize.y / 2;

/// The lift that keeps the feet on the ground while the body is stretched to sy.
float planted(float sy) {
    // Scaling about the centre moves the feet by half the body's height times the change. For the
    // customer's 220 high body, a stretch to 1.025 would sink them by 110 * 0.025 = 2.75, so the
    // body is lifted by that much; a squash to 0.92 gives -8.8 and lowers it.
    return kHalfHeight * (sy - 1);
}

// Appends keys to one clip's body timeline, taking times as shares from 0 to 1. It holds
// references, so the clip and the timeline must outlive it. The calls below write each track in
// rising time order.
struct Keys {
    engine::Animation& clip;
    engine::PartTimeline& body;

    void offset(float share, float y, Ease e = Ease::Linear) {
        body.offset.push_back({clip.duration * share, {0, y}, e});
    }
    void rotation(float share, float deg, Ease e = Ease::Linear) {
        body.rotation.push_back({clip.duration * share, deg, e});
    }
    /// A stretch to (sx, sy) with the feet kept where they were.
    void stretch(float share, float sx, float sy, Ease e = Ease::Linear) {
        // This fills the offset track as well, so a clip that needs a movement of its own at the
        // same moments cannot use it.
        body.scale.push_back({clip.duration * share, {sx, sy}, e});
        offset(share, planted(sy), e);
    }
    void picture(float share, const std::string& variant) {
        body.pictures.push_back({clip.duration * share, variant});
    }
    /// Two steps a loop: the body bobs up by lift (pixels) on each and sways sway degrees side to side.
    void walk(float lift, float sway) {
        // With a lift of 9 the offsets run 0, 9, 0, 9, 0 at quarters of the loop, while the sway
        // goes over once per step. The closing keys repeat the first ones, so the loop joins
        // without a jump.
        for (float step : {0.f, 0.5f}) {
            offset(step, 0, Ease::OutQuad);
            offset(step + 0.25f, lift, Ease::InQuad);
        }
        offset(1, 0);
        rotation(0, -sway, Ease::InOutSine);
        rotation(0.5f, sway, Ease::InOutSine);
        rotation(1, -sway);
    }
};

// A name without a branch gets no keys, so a new entry in the clip table needs one here too.
void animate(const std::string& name, Keys k) {
    if (name == "Idle") {
        k.stretch(0, 1, 1, Ease::InOutSine);
        k.stretch(0.5f, 0.985f, 1.025f, Ease::InOutSine);
        k.stretch(1, 1, 1);
    } else if (name == "Moving") {
        k.picture(0, "Walk");
        k.walk(9, 3);
    } else if (name == "Eating") {
        // Each bite dips and tilts a quarter of the clip after its start, at 0.25 and 0.75. The
        // keys after the loop bring the body back to the opening pose for the next round.
        for (float bite : {0.f, 0.5f}) {
            k.stretch(bite, 1, 1, Ease::InOutSine);
            k.stretch(bite + 0.25f, 1.01f, 0.985f, Ease::InOutSine);
            k.rotation(bite, 0, Ease::InOutSine);
            k.rotation(bite + 0.25f, 3, Ease::InOutSine);
        }
        k.stretch(1, 1, 1);
        k.rotation(1, 0);
    } else if (name == "Hello") {
        k.picture(0, "Happy");
        k.offset(0, 0, Ease::OutQuad);
        k.offset(0.22f, 18, Ease::InQuad);
        k.offset(0.44f, 0);
        k.rotation(0, 0);
        // A second zero key holds the body upright until the hop lands at 0.44; without it the
        // lean would already begin in the air.
        k.rotation(0.44f, 0, Ease::InOutSine);
        k.rotation(0.6f, 6, Ease::InOutSine);
        k.rotation(0.8f, -6, Ease::InOutSine);
        k.rotation(1, 0);
    } else if (name == "Angry") {
        k.picture(0, "Angry");
        // Eight angles at shares i / 7 put the first key at 0 and the last at 1. Both are upright,
        // and the swings weaken from 5 degrees to 3 before the end.
        float swing[] = {0, 5, -5, 5, -5, 4, -3, 0};
        for (int i = 0; i < 8; ++i)
            k.rotation(i / 7.f, swing[i]);
    } else if (name == "Happy") {
        k.picture(0, "Happy");
        // The scale keys are written directly because the hop sets its own offsets. Only the
        // squash at 0.15 uses the planted offset, -8.8; at 0.4 the body is stretched and 26 up at
        // once.
        k.body.scale = {{0, {1, 1}, Ease::OutQuad},
                        {k.clip.duration * 0.15f, {1.08f, 0.92f}, Ease::OutQuad},
                        {k.clip.duration * 0.4f, {0.95f, 1.06f}, Ease::InOutSine},
                        {k.clip.duration * 0.75f, {1, 1}}};
        k.offset(0, 0, Ease::OutQuad);
        k.offset(0.15f, planted(0.92f), Ease::OutQuad);
        k.offset(0.4f, 26, Ease::InQuad);
        k.offset(0.75f, 0);
    }
}

// The chef's poses: the walking ones bob, the standing ones breathe.
constexpr const char* kChefWalks[] = {"walk", "OneHand", "OneHandRight", "BothHands"};
constexpr const char* kChefStands[] = {"Idle", "OneHandIdle", "OneHandRightIdle", "BothHandIdle"};
constexpr float kChefStepSeconds = 0.5f;   // two steps
constexpr float kChefBreathSeconds = 2.0f; // one breath

} // namespace

std::shared_ptr<const engine::SkeletonData> chefRig() {
    auto data = std::make_shared<engine::SkeletonData>("Chef");
    engine::SkeletonPart& body = data->addPart("Body", "", {0, 0}, {170, 260}, "Chef/skin1/Idle");
    for (int skin = 1; skin <= kChefSkins; ++skin) {
        engine::SkeletonSkin& s = data->addSkin("skin" + std::to_string(skin));
        // Each skin fills the same keys, Body for the plain picture and Body/ plus the pose for
        // the variants, so every outfit covers every pose.
        s.pictures["Body"] = "Chef/skin" + std::to_string(skin) + "/Idle";
        for (const char* pose : kChefWalks) s.pictures[std::string("Body/") + pose] = "Chef/skin" + std::to_string(skin) + "/" + pose;
        for (const char* pose : kChefStands) s.pictures[std::string("Body/") + pose] = "Chef/skin" + std::to_string(skin) + "/" + pose;
    }
    // The part lists the same poses with the first skin's pictures, under the names the clips use
    // below.
    for (const char* pose : kChefWalks) body.variants[pose] = std::string("Chef/skin1/") + pose;
    for (const char* pose : kChefStands) body.variants[pose] = std::string("Chef/skin1/") + pose;
    for (const char* pose : kChefWalks) {
        engine::Animation& clip = data->addAnimation(pose, kChefStepSeconds, true);
        Keys k{clip, clip.part("Body")};
        // Clip and variant share the pose's name, so each clip opens by switching to its own
        // picture.
        k.picture(0, pose);
        k.walk(8, 2.5f);
    }
    for (const char* pose : kChefStands) {
        engine::Animation& clip = data->addAnimation(pose, kChefBreathSeconds, true);
        Keys k{clip, clip.part("Body")};
        k.picture(0, pose);
        k.stretch(0, 1, 1, Ease::InOutSine);
        k.stretch(0.5f, 0.99f, 1.02f, Ease::InOutSine);
        k.stretch(1, 1, 1);
    }
    return data;
}

std::shared_ptr<const engine::SkeletonData> customerRig(int look) {
    if (look < 1 || look > 4) {
        engine::Log::write("Customer rig: no look " + std::to_string(look) + ", using look 1");
        // Replaced before any name is built, so the rig's name and its picture paths both use the
        // valid number.
        look = 1;
    }
    std::string picture = "Customers/Customer" + std::to_string(look);
    auto data = std::make_shared<engine::SkeletonData>("Customer" + std::to_string(look));
    engine::SkeletonPart& body = data->addPart("Body", "", {0, 0}, kBodySize, picture);
    // For look 2, Walk becomes Customers/Customer2_Walk. The Idle and Eating clips ask for no
    // variant.
    for (const char* v : {"Walk", "Happy", "Angry"})
        body.variants[v] = picture + "_" + v;
    for (const Clip& c : kCustomerClips) {
        engine::Animation& clip = data->addAnimation(c.name, c.seconds, c.loops);
        // The helper is passed by value but refers to the clip itself, so the keys land in the
        // rig.
        animate(c.name, {clip, clip.part("Body")});
    }
    return data;
}

} // namespace scenes
