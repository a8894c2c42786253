/*
 * Builds a kitchen scene in code and gives tests the means to run it. SetUp loads the content,
 * switches to an empty in-memory profile and sets the tables bonus; the test then calls build,
 * which fills the node and component pointers and runs one frame. From there run and secondsUntil
 * move the world on in kFrame steps, while playCount and pictureOf read back what was played and
 * shown. The pointers refer to parts of the world member and are of no use before build.
 */
#pragma once
// A small kitchen built in code: a burger grill with two pans, the chef with two free hand slots in
// front of it, the level's tutorial controller and an interior database whose tables bonus at level 1
// is 2 seconds. Everything stands at the origin, so the chef arrives at once.
#include "audio/SettingSoundMusic.h"
#include "audio/SoundManager.h"
#include "data/Content.h"
#include "data/GameSetting.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/CookingTimer.h"
#include "level/kitchen/FoodStages.h"
#include "level/kitchen/KitchenTemplates.h"
#include "level/kitchen/TappableCookedItem.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/TappableItems.h"
#include "level/kitchen/TutorialController.h"
#include "level/kitchen/UnlockItem.h"
#include "platform/AudioOutput.h"
#include "platform/Image.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "upgrades/InteriorUpgradeDB.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

struct StationsFixture : ::testing::Test {
    // run counts its steps as seconds times 60, so this length and that factor have to change
    // together.
    static constexpr float kFrame = 1 / 60.f;
    static constexpr float kTablesBonus = 2;

    struct Pan {
        engine::Node* pan;
        engine::Node* food;
        engine::Node* marker;
        TappableCookedItem* item;
        CookingTimer* timer;
    };

    engine::World world;
    engine::Node* kitchen = nullptr;
    engine::Node* hands = nullptr; ///< Hand1, Hand2, then the holder "TappableDishContainer"
    mainCharacter* chef = nullptr;
    TutorialController* tutorial = nullptr;
    TappableItems* grill = nullptr;
    std::vector<Pan> pans;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Content::load(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content", error)) << error;
        // Has to come before the SetInt calls below, which would otherwise write to whatever store
        // was in place before.
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        GameSetting::reset();
        GS.currentRestaurant = 1;
        engine::Prefs::SetInt("currentRestaurant", 1);
        engine::Prefs::SetInt("Tables_1", 1);
        SettingSoundMusic::volumSound = 0.5f;
        registerKitchenTemplates(world);
        setTablesBonus(kTablesBonus);
    }
    // gtest runs this before it destroys the fixture, so the settings are reset while world and
    // its scene still exist.
    void TearDown() override { GameSetting::reset(); }

    // Edits the database entries in place, by reference. If no item is called Tables, nothing
    // changes.
    void setTablesBonus(float seconds) {
        for (InteriorUpgradeLevel& item : InteriorUpgradeDB::findOrCreate(world).InteriorUpgrade[0].levelDB)
            if (item.InteriorName == "Tables") item.levelNumber[1].extratime = seconds;
    }

    /// A pan of the grill: unlocked, its food (hidden, with its Clock) first, its no-burn marker after.
    Pan addPan(engine::Node* station, float timeNum) {
        const std::string n = std::to_string(pans.size() + 1);
        engine::Node* pan = station->addChild("BurgerPan" + n);
        auto* unlock = pan->addComponent<UnlockItem>();
        unlock->Unlocked = true;
        unlock->WithChildrenToUnlock = true;
        engine::Node* food = pan->addChild("BurgerPatty");
        food->addComponent<engine::Image>("Kitchen/Kitchen1/Patty_Done");
        auto* item = food->addComponent<TappableCookedItem>();
        item->initialImage = "Kitchen/Kitchen1/Patty_Raw";
        item->dishMatchingName = "burgerDish";
        // hands must already exist here, which is why build makes the chef's nodes before the
        // grill.
        item->DishContainer = hands;
        engine::Node* clock = food->addChild("Clock");
        for (const char* layer : {"ImgClockEmpty", "ImgClockFull", "ImgClock"})
            clock->addChild(layer)->addComponent<engine::Image>("Graphics/INGAME Top GUI/clock1");
        auto* timer = clock->addComponent<CookingTimer>();
        timer->_timeNum = timeNum;
        food->setActive(false);
        engine::Node* marker = pan->addChild("noBurn");
        marker->setActive(false);
        pans.push_back({pan, food, marker, item, timer});
        // Returned by value, so the caller's Pan stays usable when a later push_back moves the
        // list.
        return pans.back();
    }

    engine::Node* addHand(const std::string& name) {
        engine::Node* slot = hands->addChild(name);
        auto* dish = slot->addComponent<TappableDish>();
        dish->dish = &Content::dishes()[0].dish[0];
        slot->addComponent<engine::Image>("Kitchen/Kitchen1/Plate");
        slot->setActive(false);
        return slot;
    }

    /// The kitchen with a grill of pansCount pans cooking for timeNum seconds; extra is built with it.
    void build(int pansCount, float timeNum, const std::function<void()>& extra = {}) {
        kitchen = world.createNode("Kitchen");
        // Components are added first and filled in afterwards, as with chef->Hands and
        // ItemsToShow, so the wiring is done inside the callback and is complete before anything
        // wakes.
        world.buildThenWake(kitchen, [&] {
            kitchen->addChild("FoodStages")->addComponent<FoodStages>();
            tutorial = kitchen->addChild("TutorialController")->addComponent<TutorialController>();
            engine::Node* chefNode = kitchen->addChild("Chef");
            chefNode->tag = "mainCharacter";
            hands = chefNode->addChild("Hands");
            engine::Node* right = addHand("Hand1");
            engine::Node* left = addHand("Hand2");
            hands->addChild("TappableDishContainer");
            chef = chefNode->addComponent<mainCharacter>();
            chef->Hands = {right, left};
            engine::Node* station = kitchen->addChild("BurgerGrill");
            grill = station->addComponent<TappableItems>();
            for (int i = 0; i < pansCount; ++i)
                grill->ItemsToShow.emplace_back(addPan(station, timeNum).pan);
            // The default is an empty std::function, and calling one throws.
            if (extra) extra();
        });
        world.step(kFrame);
    }

    void run(double seconds) {
        // Rounds to whole frames: 0.5 seconds gives 30 steps, and anything under half a frame
        // gives none.
        for (long i = std::lround(seconds * 60); i > 0; --i)
            world.step(kFrame);
    }
    /// Scaled seconds until pred holds (at most limit), stepping frame by frame.
    double secondsUntil(const std::function<bool()>& pred, double limit = 60) {
        const double t0 = world.time().time;
        // pred is tested before the first step, so a condition that already holds gives 0. If pred
        // never holds, the result is at least limit.
        while (!pred() && world.time().time - t0 < limit)
            world.step(kFrame);
        return world.time().time - t0;
    }

    std::vector<engine::RecordingAudioOutput::Play>& plays() {
        // The cast is to a reference, so a world with another kind of audio output throws
        // std::bad_cast. The list itself is returned, not a copy, so a test may clear it between
        // checks.
        return dynamic_cast<engine::RecordingAudioOutput&>(world.audio()).plays;
    }
    int playCount(const std::string& clip) {
        int n = 0;
        for (auto& p : plays())
            n += p.clip == clip;
        return n;
    }
    static const std::string& pictureOf(engine::Node* n) { return n->getComponent<engine::Image>()->picture; }
};
