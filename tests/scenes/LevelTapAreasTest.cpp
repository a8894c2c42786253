// Where a player's finger lands in a level: customers stand behind the tables, so a table's top takes
// the taps for its own customer, while a customer walking behind another table is still reached where
// it shows, between that table's legs; and no button lies on a seated customer's order.
#include "FreshRun.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/PlayerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

using engine::Node;
using engine::Vec2;

struct LevelTapAreas : ::testing::Test {
    std::unique_ptr<engine::World> world;

    void SetUp() override { ASSERT_TRUE(shippedContentLoaded()); }
    void TearDown() override { endRun(world); }

    void play(int restaurant, int level) {
        freshRun(world, 1);
        engine::Prefs::SetInt("setInitialCoinsGems", 1);
        engine::Prefs::SetInt("currentRestaurant", restaurant);
        engine::Prefs::SetInt("currentRestaurantLevel", level);
        world->loadScene("Restaurant" + std::to_string(restaurant));
        world->step(1.f / 60.f);
        ASSERT_TRUE(tapShown(*world, "Canvas/MissionPopup/Panel/StartLevel"));
    }
    /// The first customer in the hall, once one has come in.
    Node* customer() {
        for (int i = 0; i < 60 * 20; ++i) {
            if (Node* c = world->findWithTag("Player"); c && c->activeInHierarchy()) return c;
            world->step(1.f / 60.f);
        }
        return nullptr;
    }
    /// What a tap at a point of the hall (reference units from its centre) is handed to.
    Node* tapAt(Vec2 at) {
        for (Node* n = world->hitTest(world->worldToScreen(at)); n; n = n->parent())
            if (n->getComponent<PlayerController>() || n->getComponent<OrderPlace>()) return n;
        return nullptr;
    }
};

TEST_F(LevelTapAreas, ACustomerWalkingBehindATableIsReachedBetweenItsLegsAndTheTopServesTheTablesOwn) {
    play(1, 6);
    Node* walker = customer();
    ASSERT_NE(walker, nullptr) << "no customer came in";
    Node* table = world->find("Canvas/Tables/OrderPlace2");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->getComponent<OrderPlace>()->customer.get(), walker)
        << "the walker must pass another table";
    // Halfway on its walk, right behind the second table.
    const float px = engine::World::kUnitsHigh / 720; // a reference pixel
    const float x = table->worldPosition().x;
    const Vec2 seat = table->find("Seat")->worldPosition().xy();
    walker->setWorldPosition({x, seat.y - 2 * px, walker->worldPosition().z});
    const float top = table->worldPosition().y;

    EXPECT_EQ(tapAt({x, top}), table) << "the table's top is drawn over the walker";
    EXPECT_EQ(tapAt({x, top - 50 * px}), walker) << "between the legs the walker shows";
    EXPECT_EQ(tapAt({x, seat.y + 70 * px}), walker) << "above the table the walker shows";
}

TEST_F(LevelTapAreas, TheSkipButtonLiesOnNoSeatedCustomersOrderBubbleOrPatienceBar) {
    play(1, 6);
    Node* skip = world->find("Canvas/SkipLevelBtn");
    ASSERT_TRUE(skip && skip->activeInHierarchy()) << "restaurant 1 offers the skip";
    Node* canvas = world->findWithTag("Canvas");
    auto rect = [](Node* n) {
        const Vec2 c = n->worldPosition().xy(), s = n->worldScale();
        return engine::RectF{c.x - n->size.x * s.x / 2, c.y - n->size.y * s.y / 2, n->size.x * s.x,
                             n->size.y * s.y};
    };
    auto meet = [](const engine::RectF& a, const engine::RectF& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    const engine::RectF button = rect(skip);
    for (int t = 1; t <= 4; ++t) {
        Node* seat = world->find("Canvas/Tables/OrderPlace" + std::to_string(t) + "/Seat");
        ASSERT_NE(seat, nullptr);
        Node* c = world->instantiate("Customers/Customer1", canvas->find("CustomerParent"));
        c->setWorldPosition(seat->worldPosition());
        for (const char* part : {"OrderBanner/Food1", "OrderBanner/Food2", "OrderBanner/Patience",
                                 "SmallOrderBanner/Food1", "SmallOrderBanner/Patience"}) {
            Node* n = c->find(part);
            ASSERT_NE(n, nullptr) << part;
            EXPECT_FALSE(meet(rect(n), button)) << "table " << t << ": " << part;
        }
        c->destroy();
    }
}

TEST_F(LevelTapAreas, EveryOrderBubbleOfEveryTableStaysOnTheScreenInEveryWindowShape) {
    play(1, 6);
    Node* canvas = world->findWithTag("Canvas");
    const int keepW = world->outputWidth(), keepH = world->outputHeight();
    for (auto [w, h] : {std::pair{1280, 720}, {960, 720}, {1560, 720}}) {
        world->setOutputSize(w, h);
        for (int t = 1; t <= 4; ++t) {
            Node* seat = world->find("Canvas/Tables/OrderPlace" + std::to_string(t) + "/Seat");
            ASSERT_NE(seat, nullptr);
            Node* c = world->instantiate("Customers/Customer1", canvas->find("CustomerParent"));
            c->setWorldPosition(seat->worldPosition());
            Node* banner = c->find("OrderBanner");
            for (int dishes = 1; dishes <= 3; ++dishes) {
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " table " + std::to_string(t) + ", " +
                             std::to_string(dishes) + " dishes");
                Node* bubble = banner->find("Food" + std::to_string(dishes));
                ASSERT_NE(bubble, nullptr);
                bubble->setActive(true); // as the customer shows its order
                banner->setActive(true);
                const engine::Affine m = bubble->worldMatrix();
                const float left = world->worldToScreen(m.apply({-bubble->size.x / 2, 0})).x;
                const float right = world->worldToScreen(m.apply({bubble->size.x / 2, 0})).x;
                EXPECT_GE(left, 0);
                EXPECT_LE(right, static_cast<float>(w));
                // The tail at the bubble's left edge still points at the customer's head, not past it.
                EXPECT_GE(left, world->worldToScreen(c->worldPosition().xy()).x - 80);
                banner->setActive(false);
                bubble->setActive(false);
            }
            c->destroy();
        }
    }
    world->setOutputSize(keepW, keepH);
}

TEST_F(LevelTapAreas, ASeatedBannerFollowsTheWindowAndItsCustomerFromFrameToFrame) {
    play(1, 6);
    Node* canvas = world->findWithTag("Canvas");
    Node* right = world->find("Canvas/Tables/OrderPlace4/Seat");
    Node* left = world->find("Canvas/Tables/OrderPlace1/Seat");
    ASSERT_TRUE(right && left);
    const int keepW = world->outputWidth(), keepH = world->outputHeight();
    Node* c = world->instantiate("Customers/Customer1", canvas->find("CustomerParent"));
    c->getComponent<PlayerController>()->setEnabled(false); // it stays where the test puts it
    c->setWorldPosition(right->worldPosition());
    Node* banner = c->find("OrderBanner");
    Node* bubble = banner->find("Food3");
    ASSERT_NE(bubble, nullptr);
    const float home = banner->localPosition.x; // as the template puts it, before any fitting
    bubble->setActive(true);
    banner->setActive(true);
    auto bubbleEdges = [&] {
        const engine::Affine m = bubble->worldMatrix();
        return std::pair{world->worldToScreen(m.apply({-bubble->size.x / 2, 0})).x,
                         world->worldToScreen(m.apply({bubble->size.x / 2, 0})).x};
    };
    // A customer seated there just now, whose banner is fitted as it shows.
    auto freshX = [&] {
        Node* f = world->instantiate("Customers/Customer1", canvas->find("CustomerParent"));
        f->setWorldPosition(right->worldPosition());
        f->find("OrderBanner/Food3")->setActive(true);
        f->find("OrderBanner")->setActive(true);
        const float x = f->find("OrderBanner")->localPosition.x;
        f->destroy();
        return x;
    };
    // The same banner, kept from frame to frame, while the window changes shape under it, sits where
    // a fresh one does.
    float lastX = 0;
    for (auto [w, h] : {std::pair{1280, 720}, {960, 720}, {1560, 720}, {1280, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        world->setOutputSize(w, h);
        world->step(1.f / 60.f);
        world->step(1.f / 60.f);
        EXPECT_EQ(banner->localPosition.x, freshX());
        EXPECT_LE(bubbleEdges().second, static_cast<float>(w));
        EXPECT_GE(bubbleEdges().first, world->worldToScreen(c->worldPosition().xy()).x - 80);
        if (w == 1280) lastX = banner->localPosition.x;
    }
    EXPECT_LT(lastX, home) << "at the right-hand table three dishes push the banner left";
    // Its customer moves to the left-hand table: nothing runs past the edge there.
    c->setWorldPosition(left->worldPosition());
    world->step(1.f / 60.f);
    EXPECT_EQ(banner->localPosition.x, home);
    // Back at the right-hand table with one dish: a short bubble needs less of a shift than three.
    c->setWorldPosition(right->worldPosition());
    bubble->setActive(false);
    banner->find("Food1")->setActive(true);
    world->step(1.f / 60.f);
    EXPECT_GT(banner->localPosition.x, lastX);
    c->destroy();
    world->setOutputSize(keepW, keepH);
}

} // namespace
