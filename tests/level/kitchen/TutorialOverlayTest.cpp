// Where a lesson's hint bubble goes beside its target, for the level and the map alike: above the target
// when there is room under the top bar, below it otherwise, and always inside the screen.
#include "level/kitchen/TutorialOverlay.h"

#include "platform/World.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using tutorialOverlay::kBelowTopBar;
using tutorialOverlay::kHalfHeight;
using tutorialOverlay::kHalfWidth;

TEST(TutorialOverlay, TheBubbleSitsAboveItsTargetUnlessTheTopBarIsInTheWayAndStaysOnScreen) {
    const struct {
        const char* name;
        Vec2 at, size;
        float lowestEdge; ///< where the bubble's lower edge goes when above
        Vec2 expected;    ///< the bubble's centre (the bubble is 300x100)
    } rows[] = {
        {"room above", {0, -200}, {80, 80}, -140, {0, -90}},
        {"under the top bar: below", {100, 200}, {80, 80}, 260, {100, 94}},
        {"at the right edge: pulled in", {620, -200}, {80, 80}, -140, {kHalfWidth - 150 - 12, -90}},
        {"at the left edge: pulled in", {-630, -200}, {80, 80}, -140, {-kHalfWidth + 150 + 12, -90}},
        {"below and off the bottom: lifted", {0, -300}, {80, 80}, 200, {0, -kHalfHeight + 50 + 8}},
    };
    engine::World world;
    engine::Node* bubble = world.createNode("Bubble");
    bubble->size = {300, 100};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        tutorialOverlay::placeBubble(*bubble, r.at, r.size, r.lowestEdge);
        EXPECT_FLOAT_EQ(bubble->localPosition.x, r.expected.x);
        EXPECT_FLOAT_EQ(bubble->localPosition.y, r.expected.y);
        EXPECT_LE(bubble->localPosition.y + 50, kBelowTopBar) << "clear of the top bar";
    }
}

} // namespace
