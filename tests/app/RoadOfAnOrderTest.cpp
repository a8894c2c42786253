// The road of one order, step by step, played by taps through the headless driver: a customer is
// released onto a table and orders; the player cooks, assembles and serves what it ordered; it pays
// into its coin pile, the coins reach the level's tally and the table is free again.
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "data/GameSetting.h"
#include "level/customers/PlayerController.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/CookingTimer.h"
#include "level/customers/OrderPlace.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

using nlohmann::json;

namespace {

/// Where a dish is made in the scene: a cup, a portion station, or a pan station and its cooked item.
struct Making {
    std::string station; ///< the node tapped to start it ("Canvas/KitchenFront/BurgerGrill")
    std::string unit;    ///< the first unit: a pan (with the cooked item under it), a cup or a portion
    std::string item;    ///< the cooked item on the pan; empty for cups and portions
};

const std::map<std::string, Making>& makings() {
    static const std::map<std::string, Making> m = {
        {"burgerDish", {"Canvas/KitchenFront/BurgerGrill", "BurgerPans1", "BurgerPatty"}},
        {"hotdogDish", {"Canvas/KitchenFront/HotDogGrill", "HotDogPans1", "HotDog"}},
        {"FryDish", {"Canvas/KitchenFront/FriedTap", "Canvas/KitchenFront/Fries1", ""}},
        {"ColaDish", {"", "Canvas/KitchenFront/Coke1", ""}},
        {"SquaredWafflesDish", {"Canvas/KitchenFront/SquareWaffleStation", "RectangledWafflesPans1", "SquaredWaffle"}},
        {"RoundWafflesDish", {"Canvas/KitchenFront/RoundWaffleStation", "RoundWafflesPans1", "RoundWaffle"}},
        {"ShakeDish", {"", "Canvas/KitchenFront/Shake1", ""}},
    };
    return m;
}

struct RoadOfAnOrder : ::testing::Test {
    GameApp app;
    std::ostringstream out;
    std::unique_ptr<HeadlessDriver> driver;

    void boot(int restaurant, int level) {
        CommandLine cl;
        cl.headless = true;
        cl.seed = 11;
        std::string error;
        ASSERT_TRUE(app.boot(cl, true, error)) << error;
        driver = std::make_unique<HeadlessDriver>(app, out);
        ok("pref set int currentRestaurant " + std::to_string(restaurant));
        ok("pref set int currentRestaurantLevel " + std::to_string(level));
        // The road of an order as a returning player takes it; the tutorial's road is tested on its own.
        ok("pref set int TutRes" + std::to_string(restaurant) + "Level" + std::to_string(level) + " 1");
        ok("scene Restaurant" + std::to_string(restaurant));
    }
    json ok(const std::string& command) {
        json answer = json::parse(driver->execute(command));
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << " -> " << answer.dump();
        return answer;
    }
    engine::World& world() { return app.world(); }
    /// Runs frames until pred holds, at most seconds.
    template <class Pred> bool waitFor(Pred pred, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !pred(); ++i) ok("frames 1");
        return pred();
    }
    bool chefIdle() {
        mainCharacter* chef = mainCharacter::find();
        return chef && !chef->busy();
    }
    PlayerController* seatedCustomer() {
        for (engine::Node* n : world().findAllWithTag("Player"))
            if (auto* pc = n->getComponent<PlayerController>(); pc && pc->isOrder && !pc->randomFoodStage.empty())
                return pc;
        return nullptr;
    }
    /// The ingredients of a combo name after its first item, oldest first ("SaladTomatoBurgerPatty" over
    /// "BurgerPatty" gives Tomato, Salad).
    static std::vector<std::string> toppings(std::string combo, const std::string& first,
                                             const std::vector<std::string>& known) {
        std::vector<std::string> newestFirst;
        combo = combo.substr(0, combo.size() - first.size());
        while (!combo.empty()) {
            bool found = false;
            for (const std::string& k : known)
                if (combo.rfind(k, 0) == 0) {
                    newestFirst.push_back(k);
                    combo = combo.substr(k.size());
                    found = true;
                    break;
                }
            if (!found) ADD_FAILURE() << "no source makes '" << combo << "'";
            if (!found) break;
        }
        return {newestFirst.rbegin(), newestFirst.rend()};
    }

    /// Plays the whole road for the first seated customer's first dish.
    void serveTheFirstCustomer(const std::vector<std::string>& sources) {
        // 1. The controller releases a customer; it walks to a free table and shows its order.
        ok("tap Canvas/MissionPopup/Panel/StartLevel");
        ASSERT_TRUE(waitFor([&] { return seatedCustomer() != nullptr; }, 40));
        PlayerController* customer = seatedCustomer();
        engine::Handle<PlayerController> h(customer);
        const Dish* dish = customer->randomDish.front();
        const ItemStage* stage = customer->randomFoodStage.front();
        SCOPED_TRACE("the customer ordered " + dish->DishName + " at stage " + stage->comboName);
        ASSERT_TRUE(makings().count(dish->DishName)) << "the scenario knows no way to make " << dish->DishName;
        const Making& m = makings().at(dish->DishName);
        int table = customer->orderPlaceId;

        if (!m.item.empty()) {
            // 2. A tap on the station: its first free pan receives raw food and the pan's timer starts.
            ok("tap " + m.station);
            std::string food = m.station + "/" + m.unit + "/" + m.item;
            ASSERT_TRUE(waitFor([&] { return ok("exists " + food)["shown"].get<bool>(); }, 10));
            auto* timer = world().find(food + "/Clock")->getComponent<CookingTimer>();
            ASSERT_TRUE(waitFor([&] { return timer->isDone; }, 20)) << "the food cooks";
            // 3. A tap on the done food: the chef walks there and takes it into a free hand.
            ok("tap " + food);
            ASSERT_TRUE(waitFor([&] { return chefIdle(); }, 10));
            EXPECT_FALSE(ok("exists " + food)["shown"].get<bool>()) << "the pan is free again";
            // 4. Each topping source puts its item on the plate in the chef's hand.
            for (const std::string& topping : toppings(stage->comboName, m.item, sources)) {
                ok("tap Canvas/KitchenBack/" + topping);
                ASSERT_TRUE(waitFor([&] { return chefIdle(); }, 10));
            }
        } else {
            if (!m.station.empty()) {
                ok("tap " + m.station);
                ASSERT_TRUE(waitFor([&] { return ok("exists " + m.unit)["shown"].get<bool>(); }, 20));
            }
            auto* clock = world().find(m.unit + "/Clock");
            if (clock) {
                ASSERT_TRUE(waitFor([&] { return !clock->activeInHierarchy(); }, 10)) << "the cup fills";
            }
            // 5. A plate on the counter is first taken into a free hand by a tap on it.
            ok("tap " + m.unit);
            ASSERT_TRUE(waitFor([&] { return chefIdle(); }, 10));
        }
        // The plate in hand now shows the ordered stage.
        bool showsTheOrder = false;
        for (const char* slot : {"Canvas/Chef/DishContainer/Hands1", "Canvas/Chef/DishContainer/Hands2"})
            if (ok(std::string("exists ") + slot)["shown"].get<bool>()) showsTheOrder = true;
        EXPECT_TRUE(showsTheOrder) << "the chef carries a plate";

        // 5 and 6. A tap on the customer's table: the chef walks there and hands over what he carries;
        // the customer finds it in its order, and with every slot served pays into its coin pile.
        int coinsBefore = GS.Current_Coins;
        ok("tap Canvas/Tables/OrderPlace" + std::to_string(table + 1));
        ASSERT_TRUE(waitFor([&] { return GS.customersServed == 1; }, 15)) << "the customer is served";
        EXPECT_EQ(GS.dishesServed, 1);
        std::string pile = "Canvas/Tables/OrderPlace" + std::to_string(table + 1) + "/Coins";
        EXPECT_TRUE(ok("exists " + pile)["shown"].get<bool>()) << "the coins wait on the table";
        // 7. The pile is collected (by itself after a few seconds); its coins reach the level's tally.
        ASSERT_TRUE(waitFor([&] { return !ok("exists " + pile)["shown"].get<bool>(); }, 5));
        EXPECT_GT(GS.Current_Coins, coinsBefore) << "the order paid";
        auto* place = world().find("Canvas/Tables/OrderPlace" + std::to_string(table + 1))->getComponent<OrderPlace>();
        EXPECT_FALSE(place->customerInPlace && place->customer.get() == (h ? h->node() : nullptr))
            << "the table is free for the next customer";
        std::string label = ok("text Canvas/GameTopBar/ContainerTop/TxtCoins")["text"];
        EXPECT_EQ(label.substr(0, label.find('/')), std::to_string(GS.Current_Coins))
            << "the top bar shows the coins";
    }
};

} // namespace

TEST_F(RoadOfAnOrder, TheFirstLevelPlayedToItsEndByTapsAloneIsWon) {
    boot(1, 1);
    ok("tap Canvas/MissionPopup/Panel/StartLevel");
    int served = 0;
    while (served < GS.CUS_NUM) {
        ASSERT_TRUE(waitFor([&] { return seatedCustomer() != nullptr; }, 40)) << served << " served so far";
        PlayerController* customer = seatedCustomer();
        const Dish* dish = customer->randomDish.front();
        SCOPED_TRACE("customer " + std::to_string(served + 1) + " ordered " + dish->DishName);
        const Making& m = makings().at(dish->DishName);
        if (!m.item.empty()) {
            ok("tap " + m.station);
            std::string food = m.station + "/" + m.unit + "/" + m.item;
            auto* timer = world().find(food + "/Clock")->getComponent<CookingTimer>();
            ASSERT_TRUE(waitFor([&] { return ok("exists " + food)["shown"].get<bool>() && timer->isDone; }, 20));
            ok("tap " + food);
        } else {
            engine::Node* clock = world().find(m.unit + "/Clock");
            ASSERT_TRUE(waitFor([&] { return !clock->activeInHierarchy(); }, 10));
            ok("tap " + m.unit);
        }
        ASSERT_TRUE(waitFor([&] { return chefIdle(); }, 10));
        ok("tap Canvas/Tables/OrderPlace" + std::to_string(customer->orderPlaceId + 1));
        ASSERT_TRUE(waitFor([&] { return GS.customersServed == served + 1; }, 15));
        ++served;
    }
    // The last customer leaves and its coins are counted: the level is won with the win banner.
    ASSERT_TRUE(waitFor([&] { return GS._gameState == GameSetting::isGameWin; }, 30));
    EXPECT_GE(GS.Current_Coins, GS.STAR1);
    EXPECT_TRUE(ok("exists Canvas/PreWin")["shown"].get<bool>());
    EXPECT_EQ(GS.customersLeftUnserved, 0);
}

TEST_F(RoadOfAnOrder, InTheBurgerKitchen) {
    boot(1, 4);
    serveTheFirstCustomer({"Tomato", "Salad", "Ketchup", "Mustard"});
}

TEST_F(RoadOfAnOrder, InTheWaffleKitchen) {
    boot(4, 3);
    serveTheFirstCustomer({"Strawberry", "Honey", "WhippedCream", "TubeCream", "Blueberry", "Raspberry"});
}
