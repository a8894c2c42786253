#pragma once
// A restaurant scene playing a level record chosen by the test: the record is put into a level
// database that outlives the scene load, so the scene's own database gives way to it.
#include "FreshRun.h"
#include "data/GameLevelsDB.h"
#include "data/TutorialSteps.h"
#include "level/customers/PlayerController.h"
#include "level/customers/RestaurantManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct LevelFixture : ::testing::Test {
    std::unique_ptr<engine::World> world;
    bool lessonTaught = true; ///< open() stores the level tutorial's done flag first

    void SetUp() override {
        ASSERT_TRUE(shippedContentLoaded());
        freshWorld(1);
    }
    void TearDown() override { endRun(world); }

    /// A new run on a new profile.
    void freshWorld(uint64_t seed) { freshRun(world, seed); }

    /// A customer-count level of restaurant 1 with patient customers; tests change what they need.
    static LevelDB record(int customers, int levelTime = 0, int levelType = 1) {
        LevelDB rec;
        rec.LevelNumber = 1;
        rec.customerNbr = customers;
        rec.levelTime = levelTime;
        rec.levelType = levelType;
        rec.customerWaitingTime = 1000;
        rec.maxFoodId = 1;
        rec.maxDishesPerCustomer = 1;
        rec.star1 = 20;
        rec.star2 = 30;
        rec.star3 = 40;
        return rec;
    }

    /// Loads restaurant r playing rec as its level 1 and runs the first frame; the mission popup is up.
    void open(const LevelDB& rec, int r = 1) {
        engine::Prefs::SetInt("currentRestaurant", r);
        engine::Prefs::SetInt("currentRestaurantLevel", rec.LevelNumber);
        // The record is played as a returning player plays it: its lesson was taught before.
        if (lessonTaught) engine::Prefs::SetInt(tutorialDoneFlag(r, rec.LevelNumber), 1);
        engine::Node* n = world->createNode("LevelsUnderTest");
        world->buildThenWake(n, [&] {
            auto* db = n->addComponent<GameLevelsDB>();
            db->restaurantDB[static_cast<size_t>(r - 1)].levelDB[static_cast<size_t>(rec.LevelNumber - 1)] =
                rec;
        });
        world->dontDestroyOnLoad(n);
        world->loadScene("Restaurant" + std::to_string(r));
        frame();
    }
    /// open, then the player starts the level from the mission popup.
    void play(const LevelDB& rec, int r = 1) {
        open(rec, r);
        ASSERT_TRUE(tap("Canvas/MissionPopup/Panel/StartLevel"));
    }

    bool tap(const std::string& path) { return tapShown(*world, path); }
    bool shown(const std::string& path) const { return isShown(*world, path); }
    void frame() { world->step(1.f / 60.f); }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            frame();
    }
    /// Runs frames until pred holds, at most seconds; answers whether it held.
    template <class Pred> bool runUntil(Pred pred, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            if (pred()) return true;
            frame();
        }
        return pred();
    }

    RestaurantManager& manager() const { return *RestaurantManager::instance; }
    std::vector<PlayerController*> customers() const {
        std::vector<PlayerController*> out;
        for (engine::Node* n : world->findAllWithTag("Player"))
            if (auto* pc = n->getComponent<PlayerController>()) out.push_back(pc);
        return out;
    }
    PlayerController* customerAt(int table) const {
        for (PlayerController* pc : customers())
            if (pc->orderPlaceId == table && !pc->alreadyTriggeredCustomerLeave) return pc;
        return nullptr;
    }
    double now() const { return world->time().time; }
};
