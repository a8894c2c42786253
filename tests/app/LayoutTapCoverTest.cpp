// The layout check's covered taps on a small world: a figure drawn by its parts (a customer) is not
// covered where a picture drawn over it takes the tap (the table it stands behind), but an invisible
// tap area over it, or a button over another button, still is.
#include "app/LayoutCheck.h"
#include "platform/Image.h"
#include "platform/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Node;

struct Tapper : engine::Component {
    bool handlesTap() const override { return true; }
};

/// A tappable node of w×h reference pixels at (x, y), with a picture or without one.
Node* tappable(engine::World& world, const std::string& name, float x, float y, float w, float h,
               bool picture) {
    constexpr float px = engine::World::kUnitsHigh / 720;
    Node* n = world.createNode(name);
    n->localPosition = {x * px, y * px, 0};
    n->localScale = {px, px};
    n->size = {w, h};
    if (picture) n->addComponent<engine::Image>("Test/" + name);
    n->addComponent<Tapper>();
    return n;
}

TEST(LayoutTapCover, AFigureBehindAPictureIsNotCoveredButBehindAnInvisibleTapAreaItIs) {
    struct Case {
        const char* what;
        bool figurePicture, coverPicture, found;
    };
    const Case cases[] = {
        {"a table's top over the customer behind it", false, true, false},
        {"an invisible tap area over the customer", false, false, true},
        {"a button over the edge of another button", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World world;
        tappable(world, "Figure", 0, 0, 150, 220, c.figurePicture);
        tappable(world, "Cover", 0, -80, 200, 60, c.coverPicture); // drawn after the figure: over it
        std::vector<std::string> found;
        for (const layout::Finding& f :
             layout::check(world, 1280, 720, engine::EstimatedTextMeasure::instance()))
            if (f.kind == "tap-covered") found.push_back(f.path + " | " + f.other);
        if (c.found) {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found.front(), "Figure | Cover");
        } else {
            EXPECT_TRUE(found.empty()) << found.front();
        }
    }
}

} // namespace
