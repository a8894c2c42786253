/*
 * Fills a prebuilt node tree with the current restaurant's item levels and prices, and passes a
 * purchase on to KitchenUpgrade::buy. No level is kept here: each refresh reads the levels again
 * from the profile, while prices come from KitchenUpgradesLevels. CurrentRestaurant picks both the
 * subtree and the stem list, so start sets it before anything is drawn. After a purchase the whole
 * screen is refreshed and the item's panel is then opened again; a refusal only writes its reason
 * to BG/Message.
 */
#include "upgrades/KitchenUpgrades.h"

#include "audio/SoundManager.h"
#include "data/KitchenStems.h"
#include "platform/Node.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/LevelsSet.h"
#include "upgrades/KitchenUpgradesLevels.h"

#include <algorithm>

using engine::Node;
using engine::Prefs;

engine::Handle<KitchenUpgrades> KitchenUpgrades::instance;

namespace {

// A null root or a path that is not in the tree is skipped, so callers can pass on a lookup that
// found nothing.
void show(Node* root, const std::string& path, bool on) {
    if (!root) return;
    if (Node* n = root->find(path)) n->setActive(on);
}

void setText(Node* root, const std::string& path, const std::string& value) {
    if (!root) return;
    if (Node* n = root->find(path))
        if (auto* t = n->getComponent<engine::Text>()) t->text = value;
}

// The position in the stem list is also the index of the item's price record, so both must keep
// the same order. An unknown stem gives -1, which KitchenUpgrade::offered refuses.
int indexOf(int restaurant, const std::string& stem) {
    const std::vector<std::string> stems = KitchenStems::of(restaurant);
    auto it = std::find(stems.begin(), stems.end(), stem);
    return it == stems.end() ? -1 : static_cast<int>(it - stems.begin());
}

void clickSound() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

} // namespace

void KitchenUpgrades::start() {
    instance = this;
    // The map opens the screen by itself only once per request of a won level.
    Prefs::SetInt("showKitchenUpgrade", 0);
    Prefs::Save();
    CurrentRestaurant = LevelsSet::getCurrentRestaurant();
    showRestaurantUpgrades();
    const std::vector<std::string> stems = KitchenStems::of(CurrentRestaurant);
    if (!stems.empty()) showRestaurantUpgrade(stems.front());
}

void KitchenUpgrades::onDestroy() {
    // A screen that registered itself later keeps the handle when an older one goes.
    if (instance.get() == this) instance = nullptr;
}

Node* KitchenUpgrades::area() const {
    return node()->find("BG/UpgradeArea/Restaurant" + std::to_string(CurrentRestaurant));
}

void KitchenUpgrades::showRestaurantUpgrades() {
    for (int r = 1; r <= 8; ++r) {
        const std::string name = "Restaurant" + std::to_string(r);
        show(node(), "BG/List/" + name, r == CurrentRestaurant);
        show(node(), "BG/UpgradeArea/" + name, r == CurrentRestaurant);
    }
    const KitchenUpgradesLevels* db = KitchenUpgradesLevels::instance.get();
    Node* list = node()->find("BG/List/Restaurant" + std::to_string(CurrentRestaurant));
    Node* right = area();
    const std::vector<std::string> stems = KitchenStems::of(CurrentRestaurant);
    for (size_t i = 0; i < stems.size(); ++i) {
        const std::string& stem = stems[i];
        const int l = KitchenUpgrade::level(stem);
        Node* panel = right ? right->find(stem) : nullptr;
        // At the top level there is no next price to look up, so the level 3 panel swaps its price
        // parts and button for the full text.
        if (l >= kKitchenUpgradeMaxLevel) {
            for (const char* part : {"Coins", "Gems", "XpBadge", "Button"})
                show(panel, std::string("level3/mainItems/") + part, false);
            show(panel, "level3/FullText", true);
        } else if (const KitchenDishUpgradeDB* price =
                       db ? db->price(CurrentRestaurant, static_cast<int>(i), l) : nullptr) {
            // The price is looked up by the level owned but written on the panel of the level it
            // buys: an item at level 1 fills "level2/mainItems/". With no database or no record
            // the texts stay as they were.
            const std::string at = "level" + std::to_string(l + 1) + "/mainItems/";
            setText(panel, at + "Coins/CoinsText", std::to_string(price->coins));
            setText(panel, at + "Gems/GemsText", std::to_string(price->gems));
            setText(panel, at + "XpBadge/XpVal", "+" + std::to_string(price->xp));
        }
        Node* entry = list ? list->find(stem) : nullptr;
        // Marks up to the owned level are lit: level 2 shows level1 and level2 and hides level3.
        for (int k = 1; k <= kKitchenUpgradeMaxLevel; ++k)
            show(entry, "level" + std::to_string(k), k <= l);
    }
}

void KitchenUpgrades::showRestaurantUpgrade(const std::string& stem) {
    Node* right = area();
    if (!right) return;
    // Every panel is hidden before the lookup, so an unknown stem leaves the area empty.
    for (auto& child : right->children()) child->setActive(false);
    Node* panel = right->find(stem);
    if (!panel) return;
    panel->setActive(true);
    const int l = KitchenUpgrade::level(stem);
    // Level 3 has nothing left to buy: its panel stays with the button hidden and the full text shown.
    const int shown = std::min(l + 1, kKitchenUpgradeMaxLevel);
    // An item at level 1 shows its level2 panel; at level 3 the sum of 4 is capped, so level3
    // stays open.
    for (int k = 1; k <= kKitchenUpgradeMaxLevel; ++k)
        show(panel, "level" + std::to_string(k), k == shown);
    if (l >= kKitchenUpgradeMaxLevel) show(panel, "level3/mainItems/Button", false);
    // Clears the reason left by an earlier refusal. Upgrade returns before reaching this call when
    // a purchase fails, or its message would be wiped at once.
    say("");
}

void KitchenUpgrades::Upgrade(const std::string& stem) {
    clickSound();
    const KitchenUpgradesLevels* db = KitchenUpgradesLevels::instance.get();
    if (!db) return;
    const KitchenUpgrade::Result r = KitchenUpgrade::buy(*db, CurrentRestaurant, indexOf(CurrentRestaurant, stem));
    if (r.outcome != KitchenUpgrade::Outcome::Bought) {
        say(KitchenUpgrade::reason(r));
        return;
    }
    showRestaurantUpgrades();
    showRestaurantUpgrade(stem);
}

void KitchenUpgrades::say(const std::string& message) {
    setText(node(), "BG/Message", message);
    show(node(), "BG/Message", !message.empty());
}

void KitchenUpgrades::closeKitchenPopup() {
    clickSound();
    engine::World& w = world();
    Node* canvas = w.findWithTag("Canvas");
    Node* open = canvas ? canvas->childByName("PrePlay") : nullptr;
    // A restaurant popup that is already open and alive is reused, so closing does not stack a
    // second one on the canvas.
    if (!open || !open->alive())
        if (Node* popup = w.instantiate("Game/PrePlay", canvas)) popup->setActive(true);
    node()->destroy();
}
