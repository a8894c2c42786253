// The kitchens of the restaurant scenes: the chef with his two hands, and every source, station, pan,
// cup and portion a kitchen can ever have, all authored hidden and locked; the kitchen layout shows
// what the level and the player's upgrades allow. Restaurants 5 to 8 have the kitchens of 1 to 4.
#include "data/Content.h"
#include "level/customers/RestaurantManager.h"
#include "level/customers/SparkleBurst.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/CookingTimer.h"
#include "level/kitchen/DishesStates.h"
#include "level/kitchen/FoodStages.h"
#include "level/kitchen/GoToTrashBtn.h"
#include "level/kitchen/KitchenLayout.h"
#include "level/kitchen/TappableCookedItem.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/TappableIngredient.h"
#include "level/kitchen/TappableItems.h"
#include "level/kitchen/UnlockItem.h"
#include "level/kitchen/UpdateSingleDish.h"
#include "meta/DressUp.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/SkeletonAnimation.h"
#include "scenes/CharacterRigs.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Vec2;
using Units = DishesStates::Units;

// Heights of the kitchen, in reference pixels: the chef's lane between the tables and the counter,
// the back row of sources on the worktop and the front row of stations on the counter.
constexpr float kChefLane = -95;
constexpr float kBackRow = -150;
constexpr float kFrontRow = -265;
constexpr float kTrayHeight = 77; ///< the back row's sources

using namespace KitchenLayout;

struct Builder {
    const Kitchen& k;
    DishesStates& layout;
    const Restaurant& menu;
    int restaurant;
    Node* hands = nullptr; ///< the chef's container of hand slots

    /// The menu's dish of that name; a plate without one cannot be served, so its absence is told.
    const Dish* dish(const std::string& name) const {
        for (const Dish& d : menu.dish)
            if (d.DishName == name) return &d;
        engine::Log::write("KitchenScene: the menu of restaurant " + std::to_string(restaurant) +
                           " has no dish \"" + name + "\"");
        return nullptr;
    }
    std::string pic(const std::string& name) const { return k.folder + name; }

    /// Hands n to the layout under its table name, hidden until fromLevel, unless it is there from the start.
    void laidOut(Node* n, const char* name, int fromLevel) {
        if (fromLevel == kFromStart) return;
        layout.single(name) = n;
        n->setActive(false);
    }

    /// A tappable object with its picture, whose taps run action; the chef walks to the lane above it.
    Node* tappable(Node* parent, const std::string& name, const std::string& picture, Vec2 at, Vec2 size) {
        Node* n = kit::node(parent, name, at, size);
        n->addComponent<engine::Image>(picture);
        kit::node(n, "InvisiblePosition", {0, kChefLane - at.y});
        return n;
    }

    /// A cooking clock above owner: the dial, its fill and its frame, drawn in that order.
    CookingTimer* timer(Node* owner, CookingTimer::FoodOption option, float seconds, Vec2 at) {
        Node* clock = kit::node(owner, "Clock", at, {46, 46});
        auto* t = clock->addComponent<CookingTimer>();
        t->_foodOption = option;
        t->_timeNum = seconds;
        kit::image(clock, "ImgClockEmpty", "Graphics/INGAME Top GUI/clock1_empty", {0, 0}, {46, 46});
        engine::Image* full = kit::image(clock, "ImgClockFull", "Graphics/INGAME Top GUI/clock1_full", {0, 0}, {46, 46});
        full->fillMethod = engine::FillMethod::Radial360;
        full->fillAmount = 0;
        kit::image(clock, "ImgClock", "Graphics/INGAME Top GUI/clock1", {0, 0}, {46, 46});
        clock->setActive(false);
        return t;
    }

    /// A plate the chef carries to a customer: a cup, a portion or the side-order treat.
    TappableDish* plate(Node* n, const char* dishName, bool readyMade) {
        auto* p = n->addComponent<TappableDish>();
        p->foodID = dishName;
        p->dish = dish(dishName);
        if (Node* spot = n->find("InvisiblePosition")) p->invisiblePosition = spot;
        if (readyMade) n->addComponent<UpdateSingleDish>();
        // The doubled-profit badge in the corner of a station unit, shown when the level starts with that
        // booster; only units are ever unlocked, so only they carry one.
        if (n->getComponent<UnlockItem>()) {
            Vec2 corner{n->size.x / 2 - 4, n->size.y / 2 - 4};
            engine::Image* mark = kit::image(n, "ProfitBioImage", "Game/BoosterProfit", corner, {34, 34});
            mark->raycastTarget = false; // the plate stays tappable under it
            mark->node()->setActive(false);
            p->ProfitBioImage = mark->node();
        }
        return p;
    }

    void drinks(Node* front, float x) {
        const Drinks& d = k.drinks;
        Node* machine = kit::node(front, d.machine, {x, kFrontRow + 30}, {160, 200});
        machine->addComponent<engine::Image>(pic(d.machinePicture))->raycastTarget = false;
        laidOut(machine, d.machine, d.machineFromLevel);
        Units& cups = layout.units(d.cups);
        for (int i = 0; i < kUnits; ++i) {
            Vec2 at{x - 62 + i * 62.f, kFrontRow - 40};
            Node* cup = tappable(front, std::string(d.cups) + std::to_string(i + 1),
                                 pic(std::string(d.cup) + "_Filling"), at, {58, 92});
            cup->addComponent<UnlockItem>();
            plate(cup, d.drink, true);
            CookingTimer* t = timer(cup, CookingTimer::Drinks, 3, {0, 62});
            // A full cup shows its stage's picture: the customer matches a served drink by what it shows.
            t->foodToReplaceWhenCooked = cup->getComponent<engine::Image>();
            const Dish* drink = dish(d.drink);
            t->imgToReplaceWhenCooked = drink ? drink->LevelsNumber.front().FoodStages.front().stageImage
                                              : pic(std::string(d.cup) + "_Full");
            cup->setActive(false);
            cups.emplace_back(cup);
        }
    }

    void panRow(Node* front, Node* back, const PanRow& row, float x, float& backX, float backStep) {
        Node* station = tappable(front, row.station, pic(row.station), {x, kFrontRow}, {230, 138});
        auto* items = station->addComponent<TappableItems>();
        items->invisiblePosition = station->find("InvisiblePosition");
        engine::Handle<TappableItems> hStation(items);
        auto* button = station->addComponent<engine::Button>();
        button->addListener(items, [hStation] {
            if (TappableItems* s = hStation.get()) s->triggerShowItems();
        });
        Units& pans = layout.units(row.pans);
        Units& lockers = layout.units(row.lockers);
        for (int i = 0; i < kUnits; ++i) {
            Vec2 at{(i - 1) * 72.f, 14};
            Node* pan = kit::node(station, std::string(row.pans) + std::to_string(i + 1), at, {70, 46});
            pan->addComponent<engine::Image>(pic(row.pan))->raycastTarget = false;
            auto* unlock = pan->addComponent<UnlockItem>();
            unlock->WithChildrenToUnlock = true;
            Node* food = kit::node(pan, row.item, {0, 6}, {62, 52});
            food->addComponent<engine::Image>(pic(std::string(row.food) + "_Raw"));
            auto* cooked = food->addComponent<TappableCookedItem>();
            cooked->initialImage = pic(std::string(row.food) + "_Raw");
            cooked->dishMatchingName = row.dish;
            cooked->DishContainer = hands;
            cooked->invisiblePosition = station->find("InvisiblePosition");
            CookingTimer* t = timer(food, CookingTimer::CookedFood, row.seconds, {0, 54});
            t->foodToReplaceWhenCooked = food->getComponent<engine::Image>();
            t->imgToReplaceWhenCooked = pic(std::string(row.food) + "_Done");
            t->imgBurned = pic(std::string(row.food) + "_Burned");
            food->setActive(false);
            Node* shield = kit::image(pan, "noBurn", "Kitchen/NoBurnShield", {26, -14}, {30, 34})->node();
            shield->setActive(false);
            pan->setActive(false);
            pans.emplace_back(pan);
            items->ItemsToShow.emplace_back(pan);
            Node* lock = kit::image(station, std::string(row.lockers) + std::to_string(i + 1), "Kitchen/PanLocker", at,
                                    {70, 46})->node();
            lockers.emplace_back(lock);
        }
        for (const Source& s : row.taps) {
            Node* tap = tappable(back, s.name, pic(s.picture), {backX, kBackRow}, {84, kTrayHeight});
            backX += backStep;
            auto* source = tap->addComponent<TappableItems>();
            source->ItemsToShow = items->ItemsToShow;
            source->invisiblePosition = tap->find("InvisiblePosition");
            engine::Handle<TappableItems> h(source);
            tap->addComponent<engine::Button>()->addListener(source, [h] {
                if (TappableItems* s = h.get()) s->triggerShowItems();
            });
            laidOut(tap, s.name, s.fromLevel);
        }
    }

    void portionStation(Node* front, const PortionStation& p, float x) {
        // Its top stays under the back row's trays: a tap on a tray's bottom edge is the tray's.
        constexpr float kHeight = 140;
        const float y = kBackRow - kTrayHeight / 2 - kHeight / 2 - 1;
        Node* station = tappable(front, p.station, pic(p.picture), {x, y}, {150, kHeight});
        auto* items = station->addComponent<TappableItems>();
        items->invisiblePosition = station->find("InvisiblePosition");
        engine::Handle<TappableItems> h(items);
        bool fryer = p.fryer;
        station->addComponent<engine::Button>()->addListener(items, [h, fryer] {
            if (TappableItems* s = h.get()) fryer ? s->triggerprocessFriedItems() : s->triggerprocessAllItems();
        });
        CookingTimer* t = timer(station, p.fryer ? CookingTimer::FoodWithChildren : CookingTimer::ShowAllChildren,
                                p.seconds, {0, 84});
        items->Clock = t->node();
        Units& portions = layout.units(p.units);
        for (int i = 0; i < kUnits; ++i) {
            Vec2 at{x - 66 + i * 66.f, kFrontRow - 68};
            Node* bowl = tappable(front, std::string(p.units) + std::to_string(i + 1), pic(p.bowl), at, {64, 44});
            bowl->addComponent<UnlockItem>();
            plate(bowl, p.dish, true);
            bowl->setActive(false);
            portions.emplace_back(bowl);
            items->ItemsToShow.emplace_back(bowl);
        }
        laidOut(station, p.station, p.fromLevel);
    }

    void ingredient(Node* back, const Ingredient& in, Vec2 at) {
        Node* n = tappable(back, in.name, pic(in.picture), at, {84, kTrayHeight});
        Node* item = kit::node(n, in.item); // its name is what the plates' combo names are made of
        item->setActive(false);
        auto* source = n->addComponent<TappableIngredient>();
        source->DraggableItem = item;
        source->DishContainer = hands;
        source->invisiblePosition = n->find("InvisiblePosition");
        engine::Handle<TappableIngredient> h(source);
        n->addComponent<engine::Button>()->addListener(source, [h] {
            if (TappableIngredient* s = h.get()) s->triggerProcessIngredientFood();
        });
        laidOut(n, in.name, in.fromLevel);
    }

    void sideOrder(Node* back, Vec2 at) {
        Node* n = tappable(back, k.side.name, pic(k.side.picture), at, {84, kTrayHeight});
        plate(n, k.side.item, true);
        laidOut(n, k.side.name, k.side.fromLevel);
    }
};

/// The chef with his two hand slots and the holder of carried plates beside them.
Node* chef(Node* canvas, const Dish* handDish, const std::string& handPlate) {
    Node* c = kit::node(canvas, "Chef", {0, kChefLane}, {170, 260});
    c->tag = "mainCharacter";
    c->localScale = {0.72f, 0.72f};
    auto* skeleton = c->addComponent<engine::SkeletonAnimation>(scenes::chefRig());
    skeleton->setSkin("skin" + std::to_string(CardSetPlayerSkin::wornSkin(scenes::kChefSkins)));
    Node* hands = kit::node(c, "DishContainer");
    auto* chef = c->addComponent<mainCharacter>();
    const Vec2 at[2] = {{55, -8}, {-55, -8}}; // his left hand is on the right of the picture
    for (int i = 0; i < 2; ++i) {
        Node* slot = kit::node(hands, "Hands" + std::to_string(i + 1), at[i], {110, 92});
        slot->addComponent<engine::Image>(handPlate);
        auto* p = slot->addComponent<TappableDish>();
        p->dish = handDish;
        p->foodID = handDish ? handDish->DishName : "";
        slot->setActive(false);
        chef->Hands[static_cast<size_t>(i)] = slot;
    }
    kit::node(hands, "TappableDishContainer");
    return hands;
}

/// The combo display the customers fill as dishes are served quickly one after another.
Node* comboDisplay(Node* canvas) {
    Node* combo = kit::node(canvas, "ComboTimerContainer", {-520, 220}, {150, 60});
    kit::image(combo, "Back", "UI/BarBack", {0, -16}, {140, 22});
    auto* full = kit::image(combo, "timerFull", "UI/BarFill", {0, -16}, {140, 22});
    full->fillMethod = engine::FillMethod::Horizontal;
    full->fillAmount = 0;
    auto* loading = kit::image(combo, "ComboLoadingBar", "UI/SliderFill", {0, 8}, {140, 14});
    loading->fillMethod = engine::FillMethod::Horizontal;
    loading->fillAmount = 0;
    kit::text(combo, "ComboCount", RestaurantManager::idleComboCaption(), {0, 30}, {140, 34}, 26, kit::kGold,
              kit::kBrown);
    Node* gold = kit::node(combo, "ComboGold", {90, 30}, {80, 34});
    gold->addComponent<engine::Text>("", 26, kit::kGold)->outlineColor = kit::kBrown;
    gold->setActive(false);
    Node* stars = kit::node(combo, "StarParticles", {0, 0}, {120, 60});
    for (int i = 0; i < 4; ++i) kit::image(stars, "Spark" + std::to_string(i + 1), "UI/Star", {(i - 1.5f) * 30, 0}, {18, 17})->color.a = 0;
    stars->addComponent<SparkleBurst>()->duration = 0.5f;
    return combo;
}

} // namespace

namespace scenes {

void buildKitchen(engine::Node* canvas, RestaurantManager* manager, int restaurant) {
    const Kitchen* kitchen = KitchenLayout::of(restaurant);
    Node* catalogueNode = kit::node(canvas, "FoodStages");
    auto* catalogue = catalogueNode->addComponent<FoodStages>();
    catalogue->Restaurants = Content::dishes(); // plates and orders point into this copy
    if (!kitchen || restaurant > static_cast<int>(catalogue->Restaurants.size())) {
        engine::Log::write("KitchenScene: restaurant " + std::to_string(restaurant) + " has " +
                           (kitchen ? "no menu in the dish catalogue" : "no kitchen") +
                           "; the kitchen stays empty");
        manager->ComboTimerContainer = comboDisplay(canvas);
        return;
    }
    const Restaurant& menu = catalogue->Restaurants[static_cast<size_t>(restaurant - 1)];
    const Dish* handDish = nullptr;
    for (const Dish& d : menu.dish)
        if (d.foodType == Dish::FoodType::Food) {
            handDish = &d;
            break;
        }

    Node* hands = chef(canvas, handDish, kitchen->folder + kitchen->handPlate);
    Node* back = kit::node(canvas, "KitchenBack");
    Node* front = kit::node(canvas, "KitchenFront");
    Node* layoutNode = kit::node(canvas, "DishesStates");
    auto* layout = layoutNode->addComponent<DishesStates>();
    Builder b{*kitchen, *layout, menu, restaurant, hands};

    // Front row, left to right: the drink machine, the pan stations, the portion station, the bin.
    const Kitchen& kk = *kitchen;
    int frontSlots = 1 + static_cast<int>(kk.pans.size()) + static_cast<int>(kk.portions.size());
    float step = 1060.f / static_cast<float>(frontSlots);
    float x = -560 + step / 2;
    b.drinks(front, x);
    x += step;
    int backSlots = static_cast<int>(kk.ingredients.size()) + 1;
    for (const PanRow& row : kk.pans) backSlots += static_cast<int>(row.taps.size());
    // The back row starts right of the drink machine, which stands taller than the other stations.
    float backStep = 960.f / static_cast<float>(backSlots);
    float backX = -400 + backStep / 2;
    for (const PanRow& row : kk.pans) {
        b.panRow(front, back, row, x, backX, backStep);
        x += step;
    }
    for (const PortionStation& p : kk.portions) {
        b.portionStation(front, p, x);
        x += step;
    }
    for (const Ingredient& in : kk.ingredients) {
        b.ingredient(back, in, {backX, kBackRow});
        backX += backStep;
    }
    b.sideOrder(back, {backX, kBackRow});

    Node* trash = kit::node(front, "Trash", {590, kFrontRow - 20}, {80, 96});
    trash->addComponent<engine::Image>("Kitchen/Trash");
    trash->addComponent<engine::Button>();
    trash->addComponent<GoToTrashBtn>();

    manager->ComboTimerContainer = comboDisplay(canvas);
}

} // namespace scenes
