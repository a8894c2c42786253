// The fortune wheel: the free spin at opening, a spin for a watched advert paying the sector under the
// needle once, no spin without a watched advert, and a spin's prize surviving a kill before the stop.
#include "meta/MetaFixture.h"

#include "meta/Needle.h"
#include "meta/Spinner.h"
#include "platform/Localisation.h"
#include "platform/Random.h"
#include "profile/GlobalFunctions.h"
#include "services/HouseAdvert.h"

#include <cmath>

using engine::Prefs;

namespace {

struct Wallet {
    int coins, gems, noBurn, profit, fastCook;
    static Wallet now() {
        return {GlobalFunctions::GetCoins(), GlobalFunctions::GetGems(), Prefs::GetInt("noBurnBoost"),
                Prefs::GetInt("profitBoost"), Prefs::GetInt("fastCookBoost")};
    }
    Wallet minus(const Wallet& o) const {
        return {coins - o.coins, gems - o.gems, noBurn - o.noBurn, profit - o.profit, fastCook - o.fastCook};
    }
    bool operator==(const Wallet&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Wallet& w) {
    return os << w.coins << " coins, " << w.gems << " gems, boosters " << w.noBurn << "/" << w.profit << "/"
              << w.fastCook;
}

// The prizes of sectors "1" to "7".
const Wallet kPrize[8] = {{},
                          {0, 3, 0, 0, 0},
                          {200, 0, 0, 0, 0},
                          {0, 0, 1, 1, 1},
                          {100, 3, 0, 0, 0},
                          {0, 0, 0, 0, 1},
                          {0, 5, 0, 0, 0},
                          {100, 0, 0, 0, 0}};

constexpr float kLongestSpin = 50; // seconds: 190 steps up and 2000 down at the slowest, 0.02 s each

struct WheelTest : MetaFixture {
    const std::string wheelPath = "Canvas/Wheel/Panel/Wheel";

    /// Opens the wheel from the map's button; the map must be loaded.
    spinner* tapWheel(engine::World& w) {
        if (!tap(w, "Canvas/WheelBtn")) return nullptr;
        engine::Node* n = w.find(wheelPath);
        return n ? n->getComponent<spinner>() : nullptr;
    }
    /// Taps the spin button and watches the advert to its end.
    bool spinForAdvert(engine::World& w) {
        if (!tap(w, "Canvas/Wheel/Panel/SpinWheel")) return false;
        if (!until(w, "HouseAdvert/Close", 5)) return false;
        return tap(w, "HouseAdvert/Close");
    }
    /// The sector whose prize sits nearest the needle, found from where the pictures are drawn.
    static std::string sectorUnderNeedle(engine::World& w, const std::string& wheelPath) {
        engine::Node* disc = w.find(wheelPath);
        engine::Vec3 c = disc->worldPosition();
        engine::Vec3 tip = w.find("Canvas/Wheel/Panel/NeedleObj")->worldPosition();
        const double up = std::atan2(tip.y - c.y, tip.x - c.x);
        std::string best;
        double nearest = 10;
        for (auto& s : disc->children()) {
            if (s->name.size() != 1) continue;
            engine::Vec3 p = s->worldPosition();
            double d = std::fabs(std::remainder(std::atan2(p.y - c.y, p.x - c.x) - up, 6.283185307));
            if (d < nearest) nearest = d, best = s->name;
        }
        return best;
    }
    /// The reward child shown on the prize popup, or "" when it is not up.
    static std::string prizeShown(engine::World& w) {
        engine::Node* r = w.find("Canvas/Wheel/CongratsPopup/Rewards");
        if (!r || !r->activeInHierarchy()) return "";
        std::string out;
        for (auto& c : r->children())
            if (c->activeSelf()) out += c->name;
        return out;
    }
};

TEST_F(WheelTest, OpeningSpinsOnceForNothingAndThenOffersASpin) {
    loadMap(world);
    const Wallet before = Wallet::now();
    spinner* wheel = tapWheel(world);
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(shown(world, "Canvas/Wheel/Panel/SpinWheel"));
    frames(world, 30);
    EXPECT_NE(wheel->node()->localRotation, 0.f) << "turning";
    ASSERT_TRUE(until(world, "Canvas/Wheel/Panel/SpinWheel", kLongestSpin));
    EXPECT_TRUE(shown(world, "Canvas/Wheel/Panel/CloseBtn"));
    EXPECT_EQ(prizeShown(world), "");
    EXPECT_EQ(Wallet::now(), before);
}

TEST_F(WheelTest, AWatchedAdvertSpinsAndPaysTheSectorUnderTheNeedleOnce) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::seed(seed);
        loadMap(world);
        spinner* wheel = tapWheel(world);
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(until(world, "Canvas/Wheel/Panel/SpinWheel", kLongestSpin));
        const Wallet before = Wallet::now();
        ASSERT_TRUE(spinForAdvert(world));
        frames(world, 12);
        EXPECT_FALSE(shown(world, "Canvas/Wheel/Panel/SpinWheel")) << "no second spin while it turns";
        ASSERT_TRUE(Prefs::HasKey(spinner::pendingKey)) << "kept from the start";
        const std::string kept = std::to_string(Prefs::GetInt(spinner::pendingKey));

        ASSERT_TRUE(until(world, "Canvas/Wheel/CongratsPopup", kLongestSpin));
        const std::string sector = sectorUnderNeedle(world, wheelPath);
        EXPECT_EQ(sector, kept);
        EXPECT_EQ(prizeShown(world), sector);
        EXPECT_EQ(Wallet::now().minus(before), kPrize[std::stoi(sector)]);
        EXPECT_FALSE(Prefs::HasKey(spinner::pendingKey));

        // The stopped wheel pays nothing more, and a killed game keeps what it paid.
        frames(world, 120);
        reopen();
        EXPECT_EQ(Wallet::now().minus(before), kPrize[std::stoi(sector)]);
        ASSERT_TRUE(tap(world, "Canvas/Wheel/CongratsPopup/Panel/Collect"));
        ASSERT_TRUE(tap(world, "Canvas/Wheel/Panel/CloseBtn"));
        frames(world, 1);
    }
}

TEST_F(WheelTest, NoAdvertWatchedMeansNoSpinAndThePlayerIsTold) {
    engine::Adverts::setReady("all", false); // before the interstitials are loaded
    loadMap(world);
    spinner* wheel = tapWheel(world);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(until(world, "Canvas/Wheel/Panel/SpinWheel", kLongestSpin));
    const auto before = snapshot();

    ASSERT_TRUE(tap(world, "Canvas/Wheel/Panel/SpinWheel"));
    EXPECT_EQ(world.find("HouseAdvert"), nullptr);
    EXPECT_EQ(textAt(world.find("Canvas/Wheel/Panel"), "Message"),
              engine::Localisation::translate("WheelNoVideo"));

    // An advert that leaves the screen before its full time is not a watched one.
    engine::Adverts::setReady("video", true);
    ASSERT_TRUE(tap(world, "Canvas/Wheel/Panel/SpinWheel"));
    ASSERT_NE(world.find("HouseAdvert"), nullptr);
    world.find("HouseAdvert")->destroy();
    frames(world, 3);
    EXPECT_EQ(textAt(world.find("Canvas/Wheel/Panel"), "Message"),
              engine::Localisation::translate("WheelVideoNotWatched"));
    frames(world, 60);
    EXPECT_FALSE(wheel->paid);
    EXPECT_EQ(wheel->multiplier <= 0, true) << "still stopped";
    EXPECT_EQ(snapshot(), before);
}

TEST_F(WheelTest, ASecondSpinBeforeTheStopRestartsAndPaysOnce) {
    loadMap(world);
    spinner* wheel = tapWheel(world);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(until(world, "Canvas/Wheel/Panel/SpinWheel", kLongestSpin));
    const Wallet before = Wallet::now();
    wheel->Reset();
    frames(world, 2);
    wheel->Reset();
    EXPECT_EQ(wheel->multiplier, 1.f);
    ASSERT_TRUE(until(world, "Canvas/Wheel/CongratsPopup", kLongestSpin));
    const std::string sector = sectorUnderNeedle(world, wheelPath);
    frames(world, 60);
    EXPECT_EQ(Wallet::now().minus(before), kPrize[std::stoi(sector)]);
}

TEST_F(WheelTest, AKillBetweenTheSpinAndItsStopPaysTheKeptPrizeAtTheNextOpening) {
    engine::Random::seed(7);
    loadMap(world);
    spinner* wheel = tapWheel(world);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(until(world, "Canvas/Wheel/Panel/SpinWheel", kLongestSpin));
    const Wallet before = Wallet::now();
    ASSERT_TRUE(spinForAdvert(world));
    frames(world, 20);
    ASSERT_TRUE(wheel->paid);
    const std::string kept = std::to_string(Prefs::GetInt(spinner::pendingKey));

    reopen(); // killed while the wheel turns
    {
        engine::World next;
        scenes::registerAll(next);
        loadMap(next);
        spinner* again = tapWheel(next);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(prizeShown(next), kept);
        EXPECT_EQ(Wallet::now().minus(before), kPrize[std::stoi(kept)]);
        EXPECT_FALSE(again->paid) << "the opening spin is free";
        ASSERT_TRUE(until(next, "Canvas/Wheel/Panel/SpinWheel", kLongestSpin));
    }
    // Committed with its flag: a second kill neither loses it nor pays it again at the next opening.
    reopen();
    EXPECT_EQ(Wallet::now().minus(before), kPrize[std::stoi(kept)]);
    engine::World third;
    scenes::registerAll(third);
    loadMap(third);
    ASSERT_NE(tapWheel(third), nullptr);
    EXPECT_EQ(prizeShown(third), "");
    EXPECT_EQ(Wallet::now().minus(before), kPrize[std::stoi(kept)]);
}

TEST_F(WheelTest, BoosterPrizesAreCommitted) {
    loadMap(world);
    Prefs::SetInt(spinner::pendingKey, 3);
    Prefs::Save();
    const Wallet before = Wallet::now();
    ASSERT_NE(tapWheel(world), nullptr);
    EXPECT_EQ(prizeShown(world), "3");
    reopen();
    EXPECT_EQ(Wallet::now().minus(before), kPrize[3]);
}

} // namespace
