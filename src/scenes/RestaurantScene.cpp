// The eight restaurant scenes: the hall, four tables, the doors customers use, the top bar, and the
// level's end and pause panels. Restaurants 5 to 8 reuse the halls of 1 to 4 in their own colours.
#include "audio/SoundGame.h"
#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "data/GameLevelsDB.h"
#include "data/GameSetting.h"
#include "level/customers/CoinsEffect.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/RestaurantManager.h"
#include "level/customers/SparkleBurst.h"
#include "level/kitchen/GameTopBar.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"
#include "level/customers/CameraController.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "upgrades/InteriorUpgrades.h"

#include <cmath>

namespace {

using engine::Node;

/// The level's top bar. The coin bar's stars sit where its fill stands as each target is reached: 0.6
/// and 0.75 of the width for the first two; the fill is 0.9 just below the third and full at it.
Node* topBar(Node* canvas, RestaurantManager* manager) {
    Node* bar = kit::node(canvas, "GameTopBar", {0, 318}, {1280, 84});
    kit::image(bar, "Bar", "TopBar/Bar", {0, 0}, {1280, 96});
    auto* hud = bar->addComponent<GameTopBar>();

    Node* progress = kit::node(bar, "LevelProgress", {-500, 0}, {240, 70});
    kit::image(progress, "CustomerIcon", "UI/CustomerIcon", {-100, 0}, {56, 56});
    kit::image(progress, "ClockIcon", "UI/Clock", {-100, 0}, {56, 56});
    kit::image(progress, "Back", "UI/BarBack", {10, 0}, {150, 36});
    engine::Image* time = kit::image(progress, "ImgTimeProccess", "UI/BarFill", {10, 0}, {150, 36});
    time->fillMethod = engine::FillMethod::Horizontal;
    hud->imgTimeProccess = time;
    hud->txtCUS_NUM =
        kit::text(progress, "TxtCUS_NUM", "0", {10, 2}, {140, 34}, 28, kit::kCream, kit::kBrown);

    Node* types = kit::node(bar, "LevelTypeContainer", {-340, 0}, {60, 60});
    for (const char* icon : {"coinsIcon", "timerIcon", "noBurn", "noRun"})
        kit::image(types, icon, std::string("UI/") + icon, {0, 0}, {56, 56})->node()->setActive(false);
    hud->LevelTypeContainer = types;

    Node* top = kit::node(bar, "ContainerTop", {-20, 0}, {520, 84});
    hud->ContainerTop = top;
    constexpr float kBarWidth = 380;
    Node* coinBar = kit::node(top, "CoinProgress", {20, 4}, {kBarWidth, 36});
    kit::image(coinBar, "Back", "UI/BarBack", {0, 0}, {kBarWidth, 40});
    engine::Image* coinFill = kit::image(coinBar, "CoinBar", "UI/BarFill", {0, 0}, {kBarWidth, 40});
    coinFill->fillMethod = engine::FillMethod::Horizontal;
    coinFill->fillAmount = 0;
    hud->CoinBar = coinFill;
    engine::Handle<engine::Image>* stars[3] = {&hud->imgStar1, &hud->imgStar2, &hud->imgStar3};
    const float starAt[3] = {0.6f, 0.75f, 0.96f};
    for (int i = 0; i < 3; ++i)
        *stars[i] = kit::image(coinBar, "ImgStar" + std::to_string(i + 1), "UI/StarEmpty",
                               {(starAt[i] - 0.5f) * kBarWidth, 0}, {44, 42});
    hud->txtCoins = kit::text(top, "TxtCoins", "0/0", {20, -40}, {300, 34}, 24, kit::kCream, kit::kBrown);
    Node* coins = kit::node(top, "CoinsContainer", {-200, 2}, {64, 64});
    kit::image(coins, "CoinsImg", "UI/Coin", {0, 0}, {60, 60});
    Node* glow = kit::node(coins, "coinTopEffect", {0, 0}, {110, 110});
    for (int i = 0; i < 6; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 6 + 0.5235988f;
        engine::Vec2 at{44 * std::cos(a), 44 * std::sin(a)};
        kit::image(glow, "Spark" + std::to_string(i + 1), "UI/Star", at, {20, 19})->color.a = 0; // until a burst
    }
    glow->addComponent<SparkleBurst>()->duration = 0.5f;
    glow->setActive(false);

    Node* xp = kit::node(bar, "XpContainer", {300, 0}, {150, 70});
    kit::image(xp, "XpImg", "UI/XP", {-40, 0}, {60, 60});
    hud->txtCoinsXP = kit::text(xp, "TxtCoinsXP", "0", {30, 0}, {90, 50}, 32, kit::kCream, kit::kBrown);

    // Booster buttons are added to these placements; the right-hand one stays hidden.
    hud->PowerUpsTop = kit::node(bar, "PowerUpsTop", {458, 0}, {170, 76});
    scenes::addPowerBoosters(hud->PowerUpsTop.get());
    hud->PowerUpsRight = kit::node(bar, "PowerUpsRight", {590, -300}, {90, 320});

    engine::Handle<RestaurantManager> m(manager);
    kit::button(bar, "PauseBtn", "UI/Pause", {580, 0}, {76, 76}, "", [m] {
        if (RestaurantManager* r = m.get()) r->PauseGame();
    });
    return bar;
}

/// The bought interior items on the hall's back wall, every look of each authored hidden; the interior
/// view shows the stored one. They sit above the tables and between the customers' heads and the top
/// bar, and take no taps: they only decorate.
void interiorItems(Node* canvas, int r) {
    struct Item {
        const char* name;
        engine::Vec2 at, size;
    };
    const Item items[] = {
        {"Plants", {-390, 210}, {70, 95}}, // right of the combo display
        {"Aquarium", {-240, 205}, {120, 92}},
        {"TV", {0, 215}, {110, 80}}, // in the window
        {"Tables", {250, 205}, {130, 82}},
    };
    Node* bg = kit::node(canvas, "RestaurantBGinGame");
    bg->tag = "RestaurantBGinGame";
    Node* rest = kit::node(bg, "Restaurant" + std::to_string(r));
    rest->setActive(false);
    for (const Item& it : items) {
        Node* item = kit::node(rest, it.name, it.at, it.size);
        for (int k = 0; k <= GameConstant::maxInteriorUpgradeLevelPerItem; ++k) {
            engine::Image* look = kit::image(item, "level" + std::to_string(k),
                                             std::string("Interior/") + it.name + std::to_string(k), {0, 0}, it.size);
            look->raycastTarget = false;
            look->node()->setActive(false);
        }
    }
    bg->addComponent<InteriorUpgrades>();
}

void buildRestaurant(engine::World& world, int r) {
    scenes::ensurePersistentObjects(world);
    world.createNode("GameLevelsDB")->addComponent<GameLevelsDB>();
    scenes::buildLevelTutorial(world, r);
    world.createNode("Music")->addComponent<SoundGame>();
    world.createNode("Main Camera")->addComponent<CameraController>();

    Node* c = kit::canvas(world);
    // Every restaurant has a hall of its own, even where two share a kitchen.
    kit::image(c, "Background", "Restaurant/Hall" + std::to_string(r), {0, 0}, {1280, 720});
    kit::image(c, "DoorLeft", "Restaurant/Door", {-600, 40}, {160, 240});
    kit::image(c, "DoorRight", "Restaurant/Door", {600, 40}, {160, 240});
    interiorItems(c, r);

    Node* customers = kit::node(c, "CustomerParent");
    Node* legs = kit::node(c, "TableLegs"); // over the customers, under the table tops
    Node* tables = kit::node(c, "Tables");
    auto* manager = c->addComponent<RestaurantManager>();
    manager->CustomerParent = customers;
    const float xs[4] = {-420, -140, 140, 420};
    // The table's node is its top and cloth, the tap area of the customer seated behind it; the legs
    // below take no taps, so a customer walking behind the table is reached between them. The seat, the
    // chef's spot and the coins keep their places in the hall: they are set from the table's middle.
    constexpr float kTableMiddle = -10, kTop = 8;
    for (int i = 0; i < 4; ++i) {
        Node* t = kit::node(tables, "OrderPlace" + std::to_string(i + 1), {xs[i], kTop}, {200, 60});
        t->addComponent<engine::Image>("Restaurant/Table");
        kit::image(legs, "Legs" + std::to_string(i + 1), "Restaurant/TableLegs", {xs[i], kTop - 54}, {200, 48})
            ->raycastTarget = false;
        auto* place = t->addComponent<OrderPlace>();
        const float middle = kTableMiddle - kTop;
        place->invisiblePosition = kit::node(t, "InvisiblePosition", {0, middle - 85}); // on the chef's lane
        kit::node(t, "Seat", {0, middle + 62}); // where a customer stands, legs hidden behind the table
        Node* pile = kit::node(t, "Coins", {0, middle + 40}, {96, 72});
        pile->tag = "Coins";
        pile->addComponent<engine::Image>("Game/CoinsPile");
        auto* coins = pile->addComponent<CoinsEffect>();
        coins->id = i;
        coins->_manage = manager;
        pile->setActive(false);
        place->Coins = pile;
        manager->OrderPlace.emplace_back(t);
    }
    for (float x : {-600.f, 600.f}) {
        Node* s = kit::node(customers, x < 0 ? "SpawnLeft" : "SpawnRight", {x, 50});
        manager->Spawnpoints.emplace_back(s);
    }
    for (int i = 1; i <= 4; ++i) manager->Customers.push_back("Customers/Customer" + std::to_string(i));
    scenes::buildKitchen(c, manager, r);
    Node* bar = topBar(c, manager);
    for (auto& table : manager->OrderPlace)
        table->find("Coins")->getComponent<CoinsEffect>()->GameTopbar = bar;
    scenes::buildLevelEndScreens(c, manager, "Restaurant" + std::to_string(r));
}

} // namespace

namespace scenes {

void registerRestaurantScenes(engine::World& w) {
    for (int r = 1; r <= 8; ++r)
        w.registerScene("Restaurant" + std::to_string(r), [r](engine::World& world) { buildRestaurant(world, r); });
}

} // namespace scenes
