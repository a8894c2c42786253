#pragma once
// A restaurant hall reduced to what a customer meets: a small catalogue, one table with its coin pile,
// the level controller (not woken, so the level database is not loaded), the tutorial controller and
// the customer templates. Customers walk from x = -3 to the table at x = 0, at 1 unit per second.
#include "data/GameSetting.h"
#include "level/customers/CoinsEffect.h"
#include "level/customers/CountTimeOrder.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/PlayerController.h"
#include "level/customers/RestaurantManager.h"
#include "level/kitchen/FoodStages.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/TutorialController.h"
#include "platform/Image.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

namespace customers_test {
constexpr float kFrame = 1.f / 60.f;

inline Dish dish(const std::string& name, Dish::FoodType type, std::vector<std::pair<int, int>> levels) {
    Dish d;
    d.DishName = name;
    d.foodType = type;
    for (size_t k = 0; k < levels.size(); ++k) {
        Levels l;
        l.levelNumber = static_cast<int>(k) + 1;
        l.levelCoins = levels[k].first;
        for (int s = 0; s < levels[k].second; ++s)
            l.FoodStages.push_back(
                {"", "Food/" + name + std::to_string(k + 1) + "_" + std::to_string(s), false});
        d.LevelsNumber.push_back(l);
    }
    return d;
}

/// burgerDish: levels of 1, 3 and 2 stages at 10, 20, 30 coins; ColaDish and FryDish one level each;
/// CookieDish the side order at 3 coins.
inline std::vector<Restaurant> catalogue() {
    Restaurant r;
    r.RestaurantName = "Restaurant1";
    r.dish.push_back(dish("CookieDish", Dish::FoodType::CookieType, {{3, 1}}));
    r.dish.push_back(dish("burgerDish", Dish::FoodType::Food, {{10, 1}, {20, 3}, {30, 2}}));
    r.dish.push_back(dish("ColaDish", Dish::FoodType::Drink, {{4, 1}}));
    r.dish.push_back(dish("FryDish", Dish::FoodType::Food, {{6, 2}}));
    return {r};
}

struct CustomerFixture : ::testing::Test {
    engine::World w;
    FoodStages* food = nullptr;
    TutorialController* tutorial = nullptr;
    RestaurantManager* manager = nullptr;
    OrderPlace* place = nullptr;
    engine::Node* pile = nullptr;

    void SetUp() override {
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        GameSetting::reset();
        GS.currentRestaurant = 1;
        GS.currentLevel = 12;
        GS.TIME_CUS = 20;
        GS.CUS_NUM = 5;
        GS.maxDishesPerCustomer = 1;
        GS.maxFoodId = 1;
        engine::Random::seed(11);
        scenes::registerCustomerTemplates(w);

        engine::Node* kitchen = w.createNode("Kitchen");
        w.buildThenWake(kitchen, [&] {
            food = kitchen->addComponent<FoodStages>();
            food->Restaurants = catalogue();
            tutorial = kitchen->addComponent<TutorialController>();
        });
        w.createNode("Canvas")->tag = "Canvas";

        engine::Node* table = w.createNode("OrderPlace1");
        w.buildThenWake(table, [&] {
            place = table->addComponent<OrderPlace>();
            place->invisiblePosition = table->addChild("InvisiblePosition");
            pile = table->addChild("Coins");
            pile->tag = "Coins";
            pile->addComponent<CoinsEffect>()->id = 0;
            pile->setActive(false);
            place->Coins = pile;
        });
        engine::Node* level = w.createNode("Level");
        level->setActive(false);
        manager = level->addComponent<RestaurantManager>();
        manager->OrderPlace.emplace_back(table);
        manager->CountCus = 1;
        RestaurantManager::instance = manager;
        pile->getComponent<CoinsEffect>()->_manage = manager;
    }

    /// A customer released onto the table, started by one frame.
    PlayerController* release(float fromX = -3) {
        engine::Node* c = w.instantiate("Customers/Customer1", nullptr, {fromX, 0, 0});
        auto* pc = c->getComponent<PlayerController>();
        pc->_target = {0, 0, 0};
        pc->spawnPoint = {fromX, 0, 0};
        pc->orderPlaceId = 0;
        pc->invisiblePosition = place->invisiblePosition;
        place->customer = c;
        place->customerInPlace = true;
        w.step(kFrame);
        return pc;
    }

    /// A customer already at its table, with its order placed.
    PlayerController* seated() {
        PlayerController* pc = release(0);
        EXPECT_TRUE(pc->isOrder);
        return pc;
    }

    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i)
            w.step(kFrame);
    }

    /// A carried plate showing stage s of dish d, handed over as the chef does on arrival.
    engine::Node* handOver(PlayerController* pc, const Dish* d, const ItemStage* s, bool universal = false) {
        engine::Node* p = w.createNode("Plate");
        w.buildThenWake(p, [&] {
            p->addComponent<engine::Image>(s ? s->stageImage : "");
            auto* t = p->addComponent<TappableDish>();
            t->dish = d;
            t->foodStage = s;
        });
        auto* t = p->getComponent<TappableDish>();
        t->isUniversal = universal;
        t->isReadyToServe = true;
        t->initiateFeedCustomer(pc->node());
        return p;
    }

    /// Hands over the plate of the first dish still on the order.
    void serveNext(PlayerController* pc) {
        ASSERT_FALSE(pc->randomDish.empty());
        handOver(pc, pc->randomDish.front(), pc->randomFoodStage.front());
    }

    const Restaurant& restaurant() const { return food->Restaurants[0]; }
    const Dish* named(const std::string& n) const {
        for (const Dish& d : restaurant().dish)
            if (d.DishName == n) return &d;
        return nullptr;
    }
};

} // namespace customers_test
