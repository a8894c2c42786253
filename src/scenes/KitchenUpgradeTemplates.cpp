// The kitchen upgrade screen "Game/KitchenUpgrades": for each restaurant a list of its kitchen items
// and, beside it, one detail panel per item with a level panel per level (price, experience, buy).
#include "data/KitchenStems.h"
#include "scenes/EndScreenKit.h"
#include "scenes/Scenes.h"
#include "upgrades/KitchenUpgrades.h"
#include "upgrades/KitchenUpgradesLevels.h"

#include <map>
#include "platform/Localisation.h"

namespace {

using engine::Node;

/// Pictures of the kitchen items, drawn from the kitchens themselves (stems of restaurants 1 to 4).
const std::map<std::string, std::pair<std::string, std::string>>& items() {
    // Built on the first call and shared by all later lookups. The keys are stems as restaurants 1
    // to 4 spell them; the value holds the picture path first, then the label shown to the player.
    static const std::map<std::string, std::pair<std::string, std::string>> m = {
        {"CokeMachine", {"Kitchen/Kitchen1/ColaMachine", "Drinks machine"}},
        {"Fry", {"Kitchen/Kitchen1/Fryer", "Fryer"}},
        {"BurgerDish", {"Kitchen/Kitchen1/BurgerPlate", "Burger plates"}},
        {"HotdogDish", {"Kitchen/Kitchen1/HotDogPlate", "Hot dog plates"}},
        {"BurgerPan", {"Kitchen/Kitchen1/BurgerPan", "Burger grill"}},
        {"HotdogPan", {"Kitchen/Kitchen1/HotDogPan", "Hot dog grill"}},
        {"CoffeeMachine", {"Kitchen/Kitchen2/CoffeeMachine", "Coffee machine"}},
        {"Soup", {"Kitchen/Kitchen2/SoupPot", "Soup pots"}},
        {"PastaDish", {"Kitchen/Kitchen2/PastaPlate", "Pasta plates"}},
        {"SalmonDish", {"Kitchen/Kitchen2/FishPlate", "Salmon plates"}},
        {"PastaPan", {"Kitchen/Kitchen2/PastaPan", "Pasta pans"}},
        {"SalmonPan", {"Kitchen/Kitchen2/SalmonPan", "Salmon pans"}},
        {"Tea", {"Kitchen/Kitchen3/TeaMachine", "Tea machine"}},
        {"ChineseSoup", {"Kitchen/Kitchen3/ChineseSoupPot", "Soup pots"}},
        {"SpringRollsDish", {"Kitchen/Kitchen3/SpringRollsPlate", "Spring roll plates"}},
        {"ChickenWingsDish", {"Kitchen/Kitchen3/ChickenWingsPlate", "Wing plates"}},
        {"SpringRollsPan", {"Kitchen/Kitchen3/SpringRollsPan", "Spring roll pans"}},
        {"ChickenWingsPan", {"Kitchen/Kitchen3/ChickenWingsPan", "Wing pans"}},
        {"ShrimpsPan", {"Kitchen/Kitchen3/ShrimpsPan", "Shrimp pans"}},
        {"ShakesMachine", {"Kitchen/Kitchen4/ShakeMachine", "Shake machine"}},
        {"CreamBlender", {"Kitchen/Kitchen4/CreamBlender", "Cream blender"}},
        {"RectangleWaffleDish", {"Kitchen/Kitchen4/SquareWafflePlate", "Square waffle plates"}},
        {"RoundWaffleDish", {"Kitchen/Kitchen4/RoundWafflePlate", "Round waffle plates"}},
        {"RectangleWaffleGrillPan", {"Kitchen/Kitchen4/SquareWafflePan", "Square waffle irons"}},
        {"RoundWaffleGrillPan", {"Kitchen/Kitchen4/RoundWafflePan", "Round waffle irons"}},
    };
    return m;
}

/// The restaurant 1 to 4 stem an item stem is drawn with ("Fry1" -> "Fry").
std::pair<std::string, std::string> lookOf(int restaurant, const std::string& stem) {
    // Restaurants 5 to 8 mark their stems with one trailing character, and exactly one is cut off.
    // A longer suffix would leave part of itself in the key, and the lookup would miss.
    const std::string base = restaurant > 4 ? stem.substr(0, stem.size() - 1) : stem;
    auto it = items().find(base);
    // A stem without an entry still gives a usable panel: the plain slot picture, with the
    // shortened stem itself as its label.
    return it == items().end() ? std::pair<std::string, std::string>{"UI/Slot", base} : it->second;
}

// Distance between the centres of two list rows. The buttons are 60 high, so 6 stays free between
// them: row 0 sits at 190, row 1 at 124, row 2 at 58.
constexpr float kEntryHeight = 66;

// Adds one row to a restaurant's list. The button carries the full stem as its name, suffix
// included, and detailPanel names its panel the same way, so the two must keep using the same
// string; only picture and label come from the shortened stem.
void listEntry(Node* list, KitchenUpgrades* screen, int restaurant, const std::string& stem, int row) {
    const auto [picture, label] = lookOf(restaurant, stem);
    engine::Button* b = kit::button(list, stem, "UI/Slot", {0, 190 - row * kEntryHeight}, {330, 60}, "", nullptr);
    // The stem is captured by copy because the reference points into a vector local to the loop in
    // kitchenUpgrades, which is gone long before a tap.
    b->addListener(screen, [screen, stem] { screen->showRestaurantUpgrade(stem); });
    kit::image(b->node(), "Icon", picture, {-135, 0}, {50, 50});
    engine::Text* name = kit::text(b->node(), "Name", label, {-10, 8}, {190, 26}, 19, kit::kBrown, {0, 0, 0, 0});
    name->alignment = engine::TextAlign::Left;
    // Each filled pip lies exactly over its empty mark and starts hidden, so a level is lit by
    // activating one node. The centres fall at -24, 2 and 28, which leaves 4 between pips 22 wide.
    for (int k = 1; k <= 3; ++k) {
        kit::image(b->node(), "Mark" + std::to_string(k), "Upgrades/LevelPipEmpty", {-50.f + k * 26, -16}, {22, 22});
        kit::image(b->node(), "level" + std::to_string(k), "Upgrades/LevelPip", {-50.f + k * 26, -16}, {22, 22})
            ->node()
            ->setActive(false);
    }
}

// Builds the panel of level k. The three panels of an item lie on the same spot and are not hidden
// here, so whoever shows the item has to leave just one of them active.
void levelPanel(Node* detail, KitchenUpgrades* screen, const std::string& stem, int k) {
    Node* p = kit::node(detail, "level" + std::to_string(k), {0, 0}, {560, 440});
    kit::text(p, "Title", engine::Localisation::format("LevelLabelUpper", {std::to_string(k)}, "LEVEL {n}"), {0, 22}, {300, 40}, 30, kit::kGold, kit::kBrown);
    // Price, experience and button share this parent, so that hiding it takes the whole offer away
    // at once.
    Node* main = kit::node(p, "mainItems", {0, -70}, {520, 200});
    Node* coins = kit::node(main, "Coins", {-150, 40}, {150, 60});
    kit::image(coins, "Icon", "UI/Coin", {-50, 0}, {46, 46});
    // The zeros here and below are only starting texts; no real price or experience is known while
    // the panel is built.
    kit::text(coins, "CoinsText", "0", {25, 0}, {100, 44}, 30, kit::kCream, kit::kBrown);
    Node* gems = kit::node(main, "Gems", {0, 40}, {150, 60});
    kit::image(gems, "Icon", "UI/Gem", {-50, 0}, {46, 46});
    kit::text(gems, "GemsText", "0", {25, 0}, {100, 44}, 30, kit::kCream, kit::kBrown);
    Node* xp = kit::node(main, "XpBadge", {150, 40}, {150, 60});
    kit::image(xp, "Icon", "UI/XP", {-50, 0}, {46, 46});
    kit::text(xp, "XpVal", "+0", {25, 0}, {100, 44}, 30, kit::kCream, kit::kBrown);
    engine::Button* buy = kit::button(main, "Button", "UI/ButtonGreen", {0, -50}, {240, 84}, "UPGRADE", nullptr);
    // Only the stem is passed, not k: the buttons of all three panels make the same call, and the
    // level to buy is left to the screen.
    buy->addListener(screen, [screen, stem] { screen->Upgrade(stem); });
    // Hangs on the panel rather than on mainItems, so it can be shown while the offer is hidden.
    Node* full = kit::text(p, "FullText", "FULLY UPGRADED", {0, -50}, {400, 50}, 30, kit::kGold, kit::kBrown)->node();
    kit::image(full, "Seal", "Upgrades/FullSeal", {0, -75}, {90, 90});
    full->setActive(false);
    if (k == 1) main->setActive(false); // every item starts at level 1: nothing to buy on this panel
}

void detailPanel(Node* area, KitchenUpgrades* screen, int restaurant, const std::string& stem) {
    const auto [picture, label] = lookOf(restaurant, stem);
    Node* d = kit::node(area, stem, {0, 0}, {560, 440});
    kit::image(d, "Spot", "Upgrades/ItemSpot", {0, 164}, {170, 153});
    kit::image(d, "Picture", picture, {0, 164}, {130, 130});
    // Clear of the spot also with an accent on a capital (MÁQUINA, É).
    kit::text(d, "Name", label, {0, 68}, {480, 40}, 28, kit::kBrown, {0, 0, 0, 0});
    // The same range as the pips in listEntry; a further level needs both loops changed.
    for (int k = 1; k <= 3; ++k)
        levelPanel(d, screen, stem, k);
    d->setActive(false);
}

void kitchenUpgrades(Node& root) {
    KitchenUpgradesLevels::findOrCreate(root.world());
    Node* bg = kit::popupShell(root, "KITCHEN UPGRADES", {1100, 620});
    bg->name = "BG";
    // Added before the lists and panels, since their buttons capture this pointer.
    auto* screen = root.addComponent<KitchenUpgrades>();
    Node* list = kit::node(bg, "List", {-340, -20}, {340, 480});
    Node* area = kit::node(bg, "UpgradeArea", {190, -20}, {560, 480});
    for (int r = 1; r <= 8; ++r) {
        Node* l = kit::node(list, "Restaurant" + std::to_string(r));
        Node* a = kit::node(area, "Restaurant" + std::to_string(r));
        const std::vector<std::string> stems = KitchenStems::of(r);
        int row = 0;
        for (size_t i = 0; i < stems.size(); ++i) {
            detailPanel(a, screen, r, stems[i]);
            // Every item gets a detail panel, but only offered ones get a row. The row counter
            // moves separately from i, so a skipped item leaves no gap: with items 0 and 2
            // offered, they take rows 0 and 1. The index passed is the position in the stem list,
            // so the order of that list matters.
            if (KitchenUpgrade::offered(r, static_cast<int>(i))) listEntry(l, screen, r, stems[i], row++);
        }
        // The lists of all eight restaurants overlap, as do their panel areas, so both start
        // hidden and a restaurant's pair has to be shown together.
        l->setActive(false);
        a->setActive(false);
    }
    engine::Text* message = kit::text(bg, "Message", "", {190, -222}, {560, 64}, 22, {0.8f, 0.1f, 0.05f, 1},
                                      {0, 0, 0, 0});
    message->wrap = true;
    message->node()->setActive(false);
    kit::bind(kit::button(bg, "Close", "UI/Close", {520, 280}, {72, 72}, "", nullptr), screen,
              &KitchenUpgrades::closeKitchenPopup);
}

} // namespace

namespace scenes {

void registerKitchenUpgradeTemplates(engine::World& w) {
    // Hands over the builder without calling it; the name must match the one the screen is opened
    // by.
    w.registerTemplate("Game/KitchenUpgrades", kitchenUpgrades);
}

} // namespace scenes
