// The eight restaurant scenes: the hall, four tables, the doors customers use, the top bar, and the
// level's end and pause panels. Restaurants 5 to 8 reuse the halls of 1 to 4 in their own colours.
#include "audio/SoundGame.h"
#include "audio/SoundManager.h"
#include "data/GameLevelsDB.h"
#include "data/GameSetting.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/RestaurantManager.h"
#include "level/kitchen/CoinsEffect.h"
#include "level/kitchen/GameTopBar.h"
#include "level/kitchen/TutorialController.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"


namespace {

using engine::Node;

void topBar(Node* canvas, RestaurantManager* manager) {
    Node* bar = kit::node(canvas, "GameTopBar", {0, 318}, {1280, 84});
    kit::image(bar, "Bar", "TopBar/Bar", {0, 0}, {1280, 96});
    Node* customers = kit::node(bar, "Customers", {-540, 0}, {160, 70});
    kit::image(customers, "Icon", "UI/CustomerIcon", {-40, 0}, {56, 56});
    kit::text(customers, "CustomersText", "0", {30, 0}, {80, 56}, 36, kit::kCream, kit::kBrown);
    Node* timer = kit::node(bar, "Timer", {-540, 0}, {160, 70});
    kit::image(timer, "Icon", "UI/Clock", {-45, 0}, {56, 56});
    kit::text(timer, "TimerText", "0:00", {30, 0}, {100, 56}, 32, kit::kCream, kit::kBrown);
    Node* types = kit::node(bar, "LevelType", {-400, 0}, {60, 60});
    for (const char* icon : {"coinsIcon", "timerIcon", "noBurn", "noRun"})
        kit::image(types, icon, std::string("UI/") + icon, {0, 0}, {56, 56})->node()->setActive(false);
    Node* coins = kit::node(bar, "CoinsBar", {-20, 0}, {420, 36});
    kit::image(coins, "Back", "UI/BarBack", {0, 0}, {420, 40});
    kit::image(coins, "Fill", "UI/BarFill", {0, 0}, {420, 40})->fillMethod = engine::FillMethod::Horizontal;
    for (int i = 1; i <= 3; ++i) kit::image(coins, "Star" + std::to_string(i), "UI/StarEmpty", {0, 0}, {44, 42});
    kit::image(coins, "CoinIcon", "UI/Coin", {-230, 0}, {56, 56});
    kit::text(coins, "CoinsText", "0 / 0", {0, -40}, {300, 34}, 24, kit::kCream, kit::kBrown);
    engine::Handle<RestaurantManager> m(manager);
    kit::button(bar, "PauseGame", "UI/Pause", {580, 0}, {76, 76}, "", [m] {
        if (RestaurantManager* r = m.get()) r->PauseGame();
    });
    bar->addComponent<GameTopBar>();
}

void buildRestaurant(engine::World& world, int r) {
    scenes::ensurePersistentObjects(world);
    world.createNode("GameLevelsDB")->addComponent<GameLevelsDB>();
    world.createNode("TutorialController")->addComponent<TutorialController>();
    world.createNode("Music")->addComponent<SoundGame>();

    Node* c = kit::canvas(world);
    int hall = (r - 1) % 4 + 1;
    // Restaurants 5 to 8 are the same kitchens redecorated.
    const engine::Color tints[4] = {{1, 0.93f, 0.85f, 1}, {0.9f, 1, 0.92f, 1}, {1, 0.9f, 0.95f, 1}, {0.92f, 0.92f, 1, 1}};
    engine::Color tint = r > 4 ? tints[hall - 1] : engine::Color{};
    kit::image(c, "Background", "Restaurant/Hall" + std::to_string(hall), {0, 0}, {1280, 720}, tint);
    kit::image(c, "DoorLeft", "Restaurant/Door", {-600, 40}, {160, 240});
    kit::image(c, "DoorRight", "Restaurant/Door", {600, 40}, {160, 240});

    Node* customers = kit::node(c, "CustomerParent");
    Node* tables = kit::node(c, "Tables");
    auto* manager = c->addComponent<RestaurantManager>();
    manager->CustomerParent = customers;
    const float xs[4] = {-420, -140, 140, 420};
    for (int i = 0; i < 4; ++i) {
        Node* t = kit::node(tables, "OrderPlace" + std::to_string(i + 1), {xs[i], -10}, {200, 120});
        t->addComponent<engine::Image>("Restaurant/Table");
        auto* place = t->addComponent<OrderPlace>();
        place->invisiblePosition = kit::node(t, "InvisiblePosition", {0, -120});
        kit::node(t, "Seat", {0, 62}); // where a customer stands, legs hidden behind the table
        Node* pile = kit::node(t, "Coins", {0, 40}, {96, 72});
        pile->tag = "Coins";
        pile->addComponent<engine::Image>("Game/CoinsPile");
        pile->addComponent<CoinsEffect>()->id = i;
        pile->setActive(false);
        place->Coins = pile;
        manager->OrderPlace.emplace_back(t);
    }
    for (float x : {-600.f, 600.f}) {
        Node* s = kit::node(customers, x < 0 ? "SpawnLeft" : "SpawnRight", {x, 50});
        manager->Spawnpoints.emplace_back(s);
    }
    for (int i = 1; i <= 4; ++i) manager->Customers.push_back("Customers/Customer" + std::to_string(i));
    topBar(c, manager);
    scenes::buildLevelEndScreens(c, manager, "Restaurant" + std::to_string(r));
}

} // namespace

namespace scenes {

void registerRestaurantScenes(engine::World& w) {
    for (int r = 1; r <= 8; ++r)
        w.registerScene("Restaurant" + std::to_string(r), [r](engine::World& world) { buildRestaurant(world, r); });
}

} // namespace scenes
