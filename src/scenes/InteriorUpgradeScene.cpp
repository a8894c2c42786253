// The interior of the current restaurant: its hall with the aquarium, TV, tables and plants at their
// levels ("InteriorUpgrade"), and the popup on which their levels are bought ("Game/InteriorUpgradePopup").
#include "data/Content.h"
#include "data/GameConstant.h"
#include "level/customers/CameraController.h"
#include "meta/SettingsLanguage.h"
#include "platform/Slider.h"
#include "profile/LevelsSet.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "upgrades/InteriorUpgrades.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include "platform/Localisation.h"

namespace {

using engine::Node;

// One upgradable item of a restaurant, described for both places that show it: the hall and the
// popup.
struct Item {
    const char* name;
    engine::Vec2 hallAt, hallSize; ///< place in the hall
    const char* slider;            ///< the popup's bonus slider of this item
    const char* bonusLabel;
};
// The order is that of the popup's columns, whose loop and x positions are fixed at four. The name
// serves as node name, picture prefix, part of the terms and key into the upgrade content, so
// changing it affects all of these.
const Item kItems[] = {
    {"Aquarium", {-400, 90}, {260, 200}, "BoostDishPriceSlider", "Dish price"},
    {"TV", {-70, 190}, {220, 160}, "TipsIncreaseSlider", "Tips"},
    {"Tables", {190, -10}, {300, 190}, "BoostCookingTimeSlider", "Cooking time"},
    {"Plants", {470, 80}, {170, 230}, "ClientsWaitingTimeSlider", "Patience"},
};

// Clamping keeps the number between 1 and RestaurantsNumber, so a stored 0 counts as restaurant 1
// and the later index r - 1 can't be negative.
int currentRestaurant() { return std::clamp(LevelsSet::getCurrentRestaurant(), 1, GameConstant::RestaurantsNumber); }

// The level follows the name directly: ("TV", 2) gives "Interior/TV2".
std::string picture(const std::string& item, int level) { return "Interior/" + item + std::to_string(level); }

/// What the record of an item's level adds, in the player's words: its term and the figure it shows.
struct Term {
    // The figure is already formatted text, put in place of {n}; it is empty for a term that has
    // no number.
    std::string term, figure, fallback; ///< fallback: the English text, for content without the term
};
// Each item reads a different field of the record. A name that is none of the first three is
// treated as the plants and gets the patience line.
Term bonusTerm(const std::string& item, const InteriorUpgradeInfo& info) {
    if (item == "Aquarium")
        return info.extracoins == 1
                   ? Term{"InteriorBonusCoin", "1", "+{n} coin per order"}
                   : Term{"InteriorBonusCoins", std::to_string(info.extracoins), "+{n} coins per order"};
    if (item == "TV") // coins on top of the tip
        return {"InteriorBonusTip", std::to_string(info.tipamount), "+{n} tip per order"};
    if (item == "Tables") {
        char buf[16];
        // One decimal, so 1.5 shows as "1.5" and 2 as "2.0". snprintf cuts anything too long for
        // the buffer, and the returned Term holds a copy, so the local array isn't needed
        // afterwards.
        std::snprintf(buf, sizeof buf, "%.1f", info.extratime);
        return {"InteriorBonusCooking", buf, "-{n} s cooking"};
    }
    return {"InteriorBonusPatience", std::to_string(info.waitingtime), "+{n} s patience"};
}

/// A label showing term with its figure in the player's language, following a switch of language.
engine::Text* termText(Node* parent, const std::string& name, const Term& term, engine::Vec2 pos, engine::Vec2 size,
                       float fontSize, engine::Color color, engine::Color outline) {
    engine::Text* t = kit::text(parent, name, term.term, pos, size, fontSize, color, outline);
    // With a LocalizedText attached the label follows the language. Without one the text is
    // formatted once from the fallback if need be: "+{n} coins per order" with "3" becomes "+3
    // coins per order". An empty figure isn't passed on as an argument.
    if (LocalizedText* l = LocalizedText::attach(t, term.term)) {
        if (!term.figure.empty()) l->setArgument(term.figure);
    } else {
        t->text = engine::Localisation::format(term.term, {term.figure}, term.fallback);
    }
    return t;
}

// Looks up an item's level in the content; restaurants count from 1, levels from 0. An unknown
// restaurant, item or level gives a default record, so callers can use the result without a check.
InteriorUpgradeInfo record(int r, const std::string& item, int level) {
    const auto& db = Content::interiorUpgrades();
    if (r < 1 || r > static_cast<int>(db.size())) return {};
    // The level is tested against the length of the item's own list before it is used as an index;
    // an item with fewer levels ends in the empty record below.
    for (const InteriorUpgradeLevel& it : db[static_cast<size_t>(r - 1)].levelDB)
        if (it.InteriorName == item && level >= 0 && level < static_cast<int>(it.levelNumber.size()))
            return it.levelNumber[static_cast<size_t>(level)];
    return {};
}

/// The buy panel of an item at level k: it offers level k + 1, or shows that the item is complete.
void levelPanel(Node* column, int r, const std::string& item, int k) {
    Node* p = kit::node(column, "level" + std::to_string(k), {0, 0}, {250, 360});
    p->setActive(false);
    const int top = GameConstant::maxInteriorUpgradeLevelPerItem;
    // The last panel has nothing higher to offer: with a top of 3, k = 2 offers 3, and k = 3 also
    // stays at 3 and shows the picture of the finished item.
    const int offered = std::min(k + 1, top);
    kit::image(p, "Picture", picture(item, offered), {0, 100}, {170, 130});
    auto* item_ = p->addComponent<InteriorUpgradesPopupItem>();
    item_->itemName = item;
    // The experience reward sits in the picture's upper right corner, inside it.
    kit::text(p, "XpText", "", {40, 150}, {80, 30}, 22, kit::kCream, kit::kBrown);
    // The bonus line takes two lines where a translation is longer than the card is wide.
    auto bonus = [&](const InteriorUpgradeInfo& info) {
        termText(p, "Bonus", bonusTerm(item, info), {0, -18}, {236, 46}, 19, kit::kBrown, {0, 0, 0, 0})->wrap = true;
    };
    // A complete item shows the bonus it has reached and returns here, so this panel gets neither
    // prices nor a buy button.
    if (k >= top) {
        termText(p, "Name", {"Interior" + item + "Complete", "", item + " complete"}, {0, 18}, {240, 34}, 24, kit::kBrown, {0, 0, 0, 0});
        bonus(record(r, item, top));
        kit::text(p, "Max", "FULLY UPGRADED", {0, -95}, {240, 40}, 24, kit::kGold, kit::kBrown);
        return;
    }
    termText(p, "Name", {"Interior" + item + "Level", std::to_string(offered), item + " level {n}"}, {0, 18}, {240, 34}, 24, kit::kBrown,
             {0, 0, 0, 0});
    bonus(record(r, item, offered));
    // Both prices are built hidden and with "0"; this builder doesn't decide in which currency the
    // level is sold.
    for (const auto& [name, icon, x] : {std::tuple{"CoinsPrice", "UI/Coin", -60.f}, std::tuple{"GemsPrice", "UI/Gem", 60.f}}) {
        Node* price = kit::node(p, name, {x, -66}, {120, 40});
        kit::text(price, "Value", "0", {18, 0}, {80, 36}, 26, kit::kCream, kit::kBrown);
        kit::image(price, "Icon", icon, {-38, 0}, {36, 36});
        price->setActive(false);
    }
    // The button acts through a handle, so a press after the panel's component is gone does
    // nothing. The component was given only the item's name, not the level.
    engine::Handle<InteriorUpgradesPopupItem> h(item_);
    kit::button(p, "BuyBtn", "UI/ButtonGreen", {0, -125}, {180, 66}, "BUY", [h] {
        if (InteriorUpgradesPopupItem* i = h.get()) i->Upgrade();
    });
}

// Builds the wallet, the progress bar, four item columns and their bonus sliders with neutral
// values. None of these nodes is handed to InteriorUpgradesPopup, so their names are the only link
// this builder offers to them.
void interiorPopup(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", "INTERIOR", {1200, 660});
    const int r = currentRestaurant();

    Node* wallet = kit::node(p, "Wallet", {-400, 205}, {300, 44});
    kit::image(wallet, "CoinsIcon", "UI/Coin", {-120, 0}, {40, 40});
    kit::text(wallet, "CoinsText", "0", {-55, 0}, {100, 36}, 26, kit::kBrown, {0, 0, 0, 0});
    kit::image(wallet, "GemsIcon", "UI/Gem", {20, 0}, {40, 40});
    kit::text(wallet, "GemsText", "0", {85, 0}, {100, 36}, 26, kit::kBrown, {0, 0, 0, 0});

    Node* loader = kit::node(p, "UpgradesLoader", {300, 205}, {360, 30});
    kit::image(loader, "Back", "UI/BarBack", {0, 0}, {360, 30});
    auto* fill = kit::image(loader, "UpgradesLoaderTimer", "UI/BarFill", {0, 0}, {360, 30});
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0;
    kit::text(loader, "Percentage", "0%", {0, 2}, {160, 26}, 20, kit::kCream, kit::kBrown);

    Node* area = kit::node(p, "UpgradeArea", {0, -5});
    Node* rest = kit::node(area, "Restaurant" + std::to_string(r));
    Node* boosts = kit::node(p, "Boosts", {0, -262});
    // Shared by the columns and the sliders, so each bonus stands under its item. Steps of 280
    // leave 18 units between cards 262 wide.
    const float xs[4] = {-420, -140, 140, 420};
    for (int i = 0; i < 4; ++i) {
        const Item& it = kItems[i];
        Node* column = kit::node(rest, it.name, {xs[i], 0}, {260, 360});
        kit::image(column, "Card", "UI/Slot", {0, 0}, {262, 360});
        // The bound is inclusive: level 0 is an item not yet upgraded and the top level is the
        // complete one, so a top of 3 makes four panels. They lie on one spot and all start
        // hidden.
        for (int k = 0; k <= GameConstant::maxInteriorUpgradeLevelPerItem; ++k) levelPanel(column, r, it.name, k);
        Node* s = kit::node(boosts, it.slider, {xs[i], 0}, {200, 22});
        kit::image(s, "Back", "UI/SliderBack", {0, 0}, {200, 22});
        kit::image(s, "Fill", "UI/SliderFill", {0, 0}, {200, 22});
        auto* slider = s->addComponent<engine::Slider>();
        slider->setValue(0, false); // empty until the popup fills it
        slider->setEnabled(false);  // shows a bonus; not for the player to drag
        kit::text(boosts, std::string(it.slider) + "Label", it.bonusLabel, {xs[i], 24}, {220, 26}, 20, kit::kBrown,
                  {0, 0, 0, 0});
    }
    kit::text(p, "Message", "", {0, -207}, {1000, 28}, 22, {0.75f, 0.1f, 0.05f, 1}, {0, 0, 0, 0});

    auto* popup = root.addComponent<InteriorUpgradesPopup>();
    engine::Handle<InteriorUpgradesPopup> h(popup);
    kit::button(p, "Close", "UI/Close", {570, 300}, {72, 72}, "", [h] {
        if (InteriorUpgradesPopup* pp = h.get()) pp->closePopup();
    });
}

// Assembles the hall: persistent objects and camera first, then the canvas with the items, and the
// tutorial last, once the nodes are in place. InteriorUpgrades sits on the canvas and handles the
// taps on items and the way back to the map.
void interiorScene(engine::World& world) {
    scenes::ensurePersistentObjects(world);
    world.createNode("Main Camera")->addComponent<CameraController>();
    Node* c = kit::canvas(world);
    const int r = currentRestaurant();
    Node* bg = kit::node(c, "RestaurantBG", {0, 0}, {1280, 720});
    bg->tag = "RestaurantBG";
    kit::image(bg, "Hall", "Restaurant/Hall" + std::to_string(r), {0, 0}, {1280, 720}); // the hall played in
    Node* rest = kit::node(bg, "Restaurant" + std::to_string(r));
    // The whole set of items starts hidden, as does every look, bullet filling and sparkle inside
    // it; what is bought isn't read here.
    rest->setActive(false);
    auto* view = c->addComponent<InteriorUpgrades>();
    engine::Handle<InteriorUpgrades> hv(view);
    for (const Item& it : kItems) {
        Node* item = kit::node(rest, it.name, it.hallAt, it.hallSize);
        // One picture per level, stacked on the same spot, so changing an item's look means
        // switching one node off and another on.
        for (int k = 0; k <= GameConstant::maxInteriorUpgradeLevelPerItem; ++k) {
            Node* look = kit::node(item, "level" + std::to_string(k), {0, 0}, it.hallSize);
            look->addComponent<engine::Image>(picture(it.name, k));
            look->setActive(false);
        }
        // The listener captures its own copy of the name, which tells showPopup the item that was
        // tapped.
        const std::string name = it.name;
        kit::button(item, "Tap", "Interior/TapArea", {0, 0}, it.hallSize, "", [hv, name] {
            if (InteriorUpgrades* v = hv.get()) v->showPopup(name);
        });
        // The row is centred 18 units below the item's lower edge: for a height of 200 that is y =
        // -118.
        Node* bullets = kit::node(item, "LevelBullets", {0, -it.hallSize.y / 2 - 18}, {110, 30});
        for (int i = 1; i <= GameConstant::maxInteriorUpgradeLevelPerItem; ++i) {
            // Gives -34, 0 and 34 for bullets 1 to 3, centred on the item. The 2 suits three
            // bullets; another maximum level would push the row off centre.
            Node* b = kit::node(bullets, "Bullet" + std::to_string(i), {(i - 2) * 34.f, 0}, {28, 28});
            b->addComponent<engine::Image>("Interior/Bullet");
            kit::image(b, "full", "Interior/BulletFull", {0, 0}, {28, 28})->node()->setActive(false);
        }
        Node* sparkle = kit::node(item, "InteriorParticles", {0, 0}, {it.hallSize.x * 1.2f, it.hallSize.y * 1.2f});
        // The sparkle is larger than the item and made after the tap button; not being a raycast
        // target, it lets taps through to the button.
        sparkle->addComponent<engine::Image>("Interior/Sparkle")->raycastTarget = false;
        sparkle->setActive(false);
    }
    // The restaurant's name is long in French and Spanish: the ribbon wide enough and the size small enough
    // for it to stay on the band between the folded tails.
    kit::image(c, "Ribbon", "UI/Ribbon", {0, 300}, {620, 120});
    // The names are indexed from 0 and restaurants from 1; the clamp in currentRestaurant keeps
    // this index from falling below 0.
    kit::text(c, "Title", GameConstant::RESTAURANT_NAME[static_cast<size_t>(r - 1)], {0, 306}, {460, 50}, 28,
              kit::kCream, kit::kBrown);
    kit::text(c, "Hint", "Tap an item to upgrade it", {0, -320}, {700, 40}, 28, kit::kCream, kit::kBrown);
    kit::button(c, "BackBtn", "UI/ButtonOrange", {-520, -300}, {200, 80}, "MAP", [hv] {
        if (InteriorUpgrades* v = hv.get()) v->goBackToMap();
    });
    scenes::buildInteriorTutorial(world);
}

} // namespace

namespace scenes {

// The hall is registered as a scene and the popup as a template, so the popup can be opened over
// the hall without leaving it.
void registerInteriorUpgrade(engine::World& w) {
    w.registerScene("InteriorUpgrade", interiorScene);
    w.registerTemplate("Game/InteriorUpgradePopup", interiorPopup);
}

} // namespace scenes
