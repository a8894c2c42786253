#pragma once
// A small kitchen of restaurant 1: the catalogue, the tutorial controller, and the chef at the origin
// with his two hand slots (hidden, free) beside the holder "TappableDishContainer". Plates, stations and
// customers are added per test; time moves in frames of 1/60 s.
#include "data/Content.h"
#include "data/GameSetting.h"
#include "level/customers/DishItemStage.h"
#include "level/customers/PlayerController.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/CookingTimer.h"
#include "level/kitchen/FoodStages.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/TutorialController.h"
#include "platform/AudioOutput.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

struct KitchenFixture : ::testing::Test {
    static constexpr float kFrame = 1.f / 60.f;

    engine::RecordingAudioOutput audio; // outlives the world
    engine::World world;
    engine::Node* level = nullptr;
    engine::Node* counter = nullptr;
    engine::Node* chefNode = nullptr;
    engine::Node* holder = nullptr;
    engine::Node* hands[2] = {nullptr, nullptr};
    mainCharacter* chef = nullptr;
    FoodStages* stages = nullptr;
    TutorialController* tutorial = nullptr;

    static void SetUpTestSuite() {
        std::string error;
        if (!Content::loaded()) {
            ASSERT_TRUE(Content::load(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content", error)) << error;
        }
    }

    void SetUp() override {
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        GameSetting::reset();
        GS.currentRestaurant = 1;
        world.setAudio(&audio);
        engine::Log::clear();
        level = world.createNode("Level");
        world.buildThenWake(level, [&] {
            tutorial = level->addChild("TutorialController")->addComponent<TutorialController>();
            stages = level->addChild("FoodStages")->addComponent<FoodStages>();
            stages->Restaurants = Content::dishes();
            counter = level->addChild("Counter");
            chefNode = level->addChild("Chef");
            chefNode->tag = "mainCharacter";
            chef = chefNode->addComponent<mainCharacter>();
            engine::Node* container = chefNode->addChild("DishContainer");
            for (int i = 0; i < 2; ++i) {
                hands[i] = container->addChild("Hands" + std::to_string(i + 1));
                hands[i]->localPosition = {i == 0 ? -0.4f : 0.4f, 0.6f, 0};
                auto* slot = hands[i]->addComponent<TappableDish>();
                slot->foodID = "burgerDish";
                slot->dish = dish("burgerDish");
                hands[i]->addComponent<engine::Image>("Kitchen/HandSlot");
                hands[i]->setActive(false);
                chef->Hands[static_cast<size_t>(i)] = hands[i];
            }
            holder = container->addChild("TappableDishContainer");
        });
        frame();
    }

    void frame() { world.step(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    void seconds(float s) { frames(static_cast<int>(std::ceil(s * 60.f - 1e-3f))); }
    /// Frames until the chef stands with nothing queued (at most 30 seconds).
    void untilChefIdle() {
        for (int i = 0; i < 1800 && (chef->busy()); ++i)
            frame();
    }

    const Dish* dish(const std::string& name) const {
        for (const Dish& d : stages->Restaurants[0].dish)
            if (d.DishName == name) return &d;
        return nullptr;
    }
    const ItemStage* stage(const std::string& dishName, int level, int index) const {
        return &dish(dishName)
                    ->LevelsNumber[static_cast<size_t>(level - 1)]
                    .FoodStages[static_cast<size_t>(index)];
    }

    /// A plate on the counter at x (world), building dishName; extra runs before it wakes.
    TappableDish* addPlate(const std::string& name, float x, const std::string& dishName,
                           const std::string& picture = "Kitchen/Plate",
                           const std::function<void(engine::Node*, TappableDish*)>& extra = {}) {
        engine::Node* n = nullptr;
        TappableDish* plate = nullptr;
        world.buildThenWake(counter, [&] {
            n = counter->addChild(name);
            n->localPosition = {x, -1, 0};
            n->size = {1, 1};
            n->addComponent<engine::Image>(picture);
            plate = n->addComponent<TappableDish>();
            plate->foodID = dishName;
            plate->dish = dish(dishName);
            if (extra) extra(n, plate);
        });
        return plate;
    }

    /// Puts items on a plate through the catalogue, newest last.
    void assemble(TappableDish* plate, std::initializer_list<const char*> items) {
        for (const char* item : items) {
            engine::Node* n = world.createNode(item);
            ASSERT_TRUE(stages->updateDish(n, plate->node())) << item;
            n->destroy();
        }
    }

    /// The player's tap on the plate, then the chef's walk until he stands.
    void tapAndWait(TappableDish* plate) {
        ASSERT_TRUE(world.tapNode(plate->node()));
        untilChefIdle();
    }

    size_t recycleBinSounds() const {
        size_t n = 0;
        for (const auto& p : audio.plays)
            if (p.clip.find("RecycleBin") != std::string::npos) ++n;
        return n;
    }

    /// A seated customer who has ordered the given stages of the given dishes (and a side order when
    /// sideStage is set), with its banners shown: "OrderBanner/Food<n>/Dish<i>" and
    /// "SmallOrderBanner/Food1/Dish1", each icon a DishItemStage showing its stage's picture.
    PlayerController* addCustomer(const std::string& name, float x, std::vector<const Dish*> dishes,
                                  std::vector<const ItemStage*> stagesOrdered,
                                  const ItemStage* sideStage = nullptr) {
        GS.TIME_CUS = 1000; // patient enough to wait out every test
        engine::Node* n = nullptr;
        PlayerController* customer = nullptr;
        auto icon = [](engine::Node* container, int i, const ItemStage* ordered) {
            engine::Node* d = container->addChild("Dish" + std::to_string(i));
            d->addComponent<engine::Image>(ordered->stageImage);
            d->addComponent<DishItemStage>()->itemStage = ordered;
        };
        world.buildThenWake(level, [&] {
            n = level->addChild(name);
            n->localPosition = {x, 2, 0};
            customer = n->addComponent<PlayerController>();
            customer->_target = {x, 2, 0};
            customer->spawnPoint = {x, 2, 0};
            customer->isOrder = true;
            customer->dishesNbr = customer->maxDishesPerCustomer = static_cast<int>(stagesOrdered.size());
            customer->randomDish = std::move(dishes);
            customer->randomFoodStage = stagesOrdered;
            engine::Node* banner = n->addChild("OrderBanner");
            engine::Node* food = banner->addChild("Food" + std::to_string(stagesOrdered.size()));
            for (size_t i = 0; i < stagesOrdered.size(); ++i)
                icon(food, static_cast<int>(i + 1), stagesOrdered[i]);
            customer->_OrderBanner = banner;
            engine::Node* side = n->addChild("SmallOrderBanner");
            if (sideStage) icon(side->addChild("Food1"), 1, sideStage);
            customer->smallOrderBanner = side;
            customer->hideSmallOrderBanner = !sideStage;
        });
        return customer;
    }

    /// The player's tap on a customer: the chef walks there and offers what he carries.
    void serve(PlayerController* customer) {
        chef->currentCustomer = customer->node();
        chef->queueErrand(customer->node(), [this] { chef->ServeCustomer(); });
        untilChefIdle();
    }
};
