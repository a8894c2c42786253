// The popups owed on arriving at the map open one at a time, in their order, each paid or stored as it
// opens: a game closed while some still wait loses none of them and pays none twice.
#include "meta/GiftsFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ArrivalPopups : GiftsFixture {
    /// The popups shown on the canvas now: children under a dim that covers the screen.
    std::vector<std::string> popups() const {
        std::vector<std::string> out;
        for (const auto& c : world->findWithTag("Canvas")->children()) {
            engine::Node* dim = c->childByName("Dim");
            if (c->alive() && c->activeInHierarchy() && dim && dim->activeInHierarchy()) out.push_back(c->name);
        }
        return out;
    }
    /// Closes the one popup shown the way a player does, and lets the next one come.
    void close(const std::string& name) {
        static const std::pair<const char*, const char*> buttons[] = {
            {"GiftRewardPopup", "Panel/CloseBtn"},
            {"GiftSkin", "Panel/closePopup"},
            {"UnlockRestaurantComplete", "Panel/btnOpenRestaurant"},
            {"PrePlay", "Panel/ClosePreplay"}};
        for (const auto& [popup, button] : buttons)
            if (name == popup) {
                ASSERT_TRUE(tap("Canvas/" + name + "/" + button)) << name;
            }
        run(0.5);
    }
    /// Closes popups one by one while exactly one is shown, at most n; their names in order.
    std::vector<std::string> closeEach(size_t n) {
        std::vector<std::string> seen;
        while (seen.size() < n && popups().size() == 1) {
            seen.push_back(popups().front());
            close(seen.back());
        }
        return seen;
    }
    /// Arrival at level l of the first restaurant, the levels before it won; after the last one the
    /// next restaurant opens. The first bag (level 5) and the outfit of level 21 are owed from level 22.
    void arriveAt(int l) {
        mapAt(1, 1);
        won(1, l == 25 ? 25 : l - 1);
        if (l == 25) engine::Prefs::SetInt("NewRestaurantUnlockedPopup", 1);
        mapAt(1, l);
        run(1);
    }
    static bool has(const std::vector<std::string>& seen, const char* name) {
        return std::find(seen.begin(), seen.end(), name) != seen.end();
    }
};

} // namespace

TEST_F(ArrivalPopups, OpenOneAtATimeInTheirOrderEachPaidOrStoredOnce) {
    const struct {
        const char* name;
        int level;
        std::vector<std::string> order, nextArrival;
    } cases[] = {
        {"an outfit's level passed", 22, {"GiftRewardPopup", "GiftSkin", "PrePlay"}, {"PrePlay"}},
        // The greeting's button opens the new restaurant's card; the rewards follow once it is closed.
        {"the first restaurant finished", 25, {"UnlockRestaurantComplete", "PrePlay", "GiftRewardPopup", "GiftSkin"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun(world, 1);
        mapAt(1, 1);
        const int coins0 = coins();
        arriveAt(c.level);
        std::vector<std::string> seen;
        for (int i = 0; i < 6 && !popups().empty(); ++i) {
            ASSERT_EQ(popups().size(), 1u) << "after " << testing::PrintToString(seen) << ": "
                                           << testing::PrintToString(popups());
            seen.push_back(popups().front());
            const std::string& now = seen.back();
            // What a popup pays or stores is done once it shows, and not before.
            EXPECT_EQ(engine::Prefs::GetInt("PlayerSkinUnlockedGift3"), has(seen, "GiftSkin") ? 1 : 0) << now;
            EXPECT_EQ(engine::Prefs::GetInt("RewardedGift_1_5"), has(seen, "GiftRewardPopup") ? 1 : 0) << now;
            EXPECT_EQ(coins(), coins0 + (has(seen, "GiftRewardPopup") ? 100 : 0)) << now;
            close(now);
        }
        EXPECT_EQ(seen, c.order);
        if (c.level == 25) {
            EXPECT_EQ(engine::Prefs::GetInt("UnlockedRestaurant"), 2);
        }

        // The next arrival owes nothing more.
        world->loadScene("Map");
        run(1);
        EXPECT_EQ(popups(), c.nextArrival) << "at most the card of the level to play";
        EXPECT_EQ(coins(), coins0 + 100);
    }
}

TEST_F(ArrivalPopups, AGameClosedWhileSomeWaitShowsThemNextTimeAndPaysEachOnce) {
    mapAt(1, 1);
    useProfileFile();
    const int coins0 = coins(), gems0 = gems();
    arriveAt(25);
    ASSERT_EQ(closeEach(2), (std::vector<std::string>{"UnlockRestaurantComplete", "PrePlay"}));
    ASSERT_EQ(popups(), std::vector<std::string>{"GiftRewardPopup"});

    killAndReopen(); // the outfit was still to come
    EXPECT_EQ(engine::Prefs::GetInt("UnlockedRestaurant"), 2);
    EXPECT_EQ(coins(), coins0 + 100) << "the bag paid as its popup opened, with its flag";
    EXPECT_EQ(gems(), gems0 + 2);
    EXPECT_FALSE(engine::Prefs::HasKey("PlayerSkinUnlockedGift3"));
    world->loadScene("Map");
    run(1);
    EXPECT_EQ(closeEach(3), std::vector<std::string>{"GiftSkin"});
    EXPECT_EQ(engine::Prefs::GetInt("PlayerSkinUnlockedGift3"), 1);

    killAndReopen(); // the announcement was committed as it showed
    world->loadScene("Map");
    run(1);
    EXPECT_TRUE(popups().empty()) << testing::PrintToString(popups());
    EXPECT_EQ(coins(), coins0 + 100) << "nothing paid twice";
    EXPECT_EQ(gems(), gems0 + 2);
}
