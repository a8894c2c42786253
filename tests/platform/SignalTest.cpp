// Change signals: who hears a change, for how long, and what a reset of observed values tells them.
#include "platform/Signal.h"

#include "platform/World.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

struct Listener : Component {};

struct SignalTest : ::testing::Test {
    World world;
    Listener* listener(const std::string& name) { return world.createNode(name)->addComponent<Listener>(); }
};

} // namespace

TEST_F(SignalTest, AListenerHearsEachEmitUntilItsComponentIsDestroyed) {
    Signal<int> s;
    Listener* a = listener("A");
    std::vector<int> heardByA, heardByAnyone;
    s.connect(a, [&](int v) { heardByA.push_back(v); });
    s.connect(nullptr, [&](int v) { heardByAnyone.push_back(v); });
    s.emit(1);
    a->node()->destroy(); // dropped at once, not at the end of the frame
    s.emit(2);
    world.step(1.f / 60);
    s.emit(3);
    EXPECT_EQ(heardByA, std::vector<int>{1});
    EXPECT_EQ(heardByAnyone, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.listenerCount(), 1u);
}

TEST_F(SignalTest, AListenerMayDestroyTheHolderOfTheSignalOrAddListenersWhileItIsHeard) {
    auto holder = std::make_unique<Signal<>>();
    int later = 0, added = 0;
    holder->connect(nullptr, [&] { holder->connect(nullptr, [&] { ++added; }); });
    holder->emit();
    holder->emit();
    EXPECT_EQ(added, 1) << "a listener added during an emit is heard from the next one";

    holder->disconnectAll();
    holder->connect(nullptr, [&] { holder.reset(); });
    holder->connect(nullptr, [&] { ++later; });
    holder->emit();
    EXPECT_FALSE(holder);
    EXPECT_EQ(later, 0) << "nothing is called on a signal that is gone";
}

TEST_F(SignalTest, AnObservedValueTellsOnlyRealChangesAndKeepsListenersAcrossAReset) {
    struct Record {
        Observed<int> coins = 0;
        int other = 0;
    };
    Record r;
    std::vector<int> heard;
    r.coins.changed.connect(listener("Bar"), [&](int v) { heard.push_back(v); });
    r.coins += 5;
    r.coins -= 0; // no change, nothing heard
    r.coins *= 2;
    r.coins = 10;
    Record copy = r;
    copy.coins = 3; // a copy has listeners of its own
    r = Record{};   // a reset by construction
    r.coins = 4;
    EXPECT_EQ(heard, (std::vector<int>{5, 10, 0, 4}));
    EXPECT_EQ(copy.coins, 3);
}
