/*
 * Shows the interior items of the current restaurant and runs the popup that sells their levels.
 * InteriorUpgrades loads the stored levels and switches scene nodes on and off by path,
 * InteriorUpgradesPopup shows the item panels, progress bars and wallet, and
 * InteriorUpgradesPopupItem does the buying. A purchase goes from Upgrade to buyInteriorLevel,
 * then to SetInteriorTypes and refreshInteriorUpgrades, which reread the profile instead of being
 * handed the new level. The popup and the hall are found through static handles set in their
 * start, and Upgrade copes with either being absent.
 */
#include "upgrades/InteriorUpgrades.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "platform/Image.h"
#include "platform/ProfileStore.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"
#include "upgrades/InteriorUpgradePurchase.h"

#include <algorithm>
#include "platform/Localisation.h"

engine::Handle<InteriorUpgrades> InteriorUpgrades::instance;
engine::Handle<InteriorUpgradesPopup> InteriorUpgradesPopup::instance;

namespace {

void click() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

// A missing root or path is skipped silently, so callers may name nodes that a scene does not
// have.
void show(engine::Node* root, const std::string& path, bool on) {
    if (!root) return;
    if (engine::Node* n = root->find(path)) n->setActive(on);
}

} // namespace

// --- the hall -------------------------------------------------------------------------------------

engine::Node* InteriorUpgrades::restaurantRoot(const std::string& tag) const {
    return world().findWithTag(tag);
}

void InteriorUpgrades::start() {
    instance = this;
    // Has to run before either show method: both build their paths from the restaurant and levels
    // it fills in.
    getCurrentInteriorLevels();
    if (world().sceneName() == "InteriorUpgrade") showInteriorUpgrades();
    else showCurrentUpgrades();
}

void InteriorUpgrades::getCurrentInteriorLevels() {
    restaurant = LevelsSet::getCurrentRestaurant();
    for (const char* item : kInteriorItemNames) levels[item] = storedInteriorLevel(item, restaurant);
}

// Nothing is switched off here, unlike in showInteriorUpgrades, so a level node that is already
// active stays visible.
void InteriorUpgrades::showCurrentUpgrades() {
    engine::Node* bg = restaurantRoot("RestaurantBGinGame");
    const std::string r = "Restaurant" + std::to_string(restaurant);
    show(bg, r, true);
    for (const auto& [item, level] : levels) show(bg, r + "/" + item + "/level" + std::to_string(level), true);
}

void InteriorUpgrades::showInteriorUpgrades() {
    engine::Node* bg = restaurantRoot("RestaurantBG");
    const std::string r = "Restaurant" + std::to_string(restaurant);
    // Everything is hidden first. After a purchase from level 1 to 2, the level1 node would
    // otherwise stay visible beside level2.
    for (const char* item : kInteriorItemNames) {
        for (int i = 0; i <= GameConstant::maxInteriorUpgradeLevelPerItem; ++i)
            show(bg, r + "/" + item + "/level" + std::to_string(i), false);
        show(bg, r + "/" + item, false);
    }
    show(bg, r, true);
    for (const auto& [item, level] : levels) {
        show(bg, r + "/" + item, true);
        show(bg, r + "/" + item + "/level" + std::to_string(level), true);
    }
    showBullets();
}

// Bullets up to the level are full and the rest are switched off: at level 2, bullets 1 and 2 are
// full and 3 is not. At level 0 none is.
void InteriorUpgrades::showBullets() {
    engine::Node* bg = restaurantRoot("RestaurantBG");
    const std::string r = "Restaurant" + std::to_string(restaurant);
    for (const auto& [item, level] : levels)
        for (int i = 1; i <= GameConstant::maxInteriorUpgradeLevelPerItem; ++i)
            show(bg, r + "/" + item + "/LevelBullets/Bullet" + std::to_string(i) + "/full", i <= level);
}

void InteriorUpgrades::refreshInteriorUpgrades(const std::string& InteriorType) {
    // The levels held in memory are still those from before the purchase, so they are reloaded
    // before drawing.
    getCurrentInteriorLevels();
    showInteriorUpgrades();
    engine::Node* bg = restaurantRoot("RestaurantBG");
    if (!bg) return;
    engine::Node* sparkle =
        bg->find("Restaurant" + std::to_string(restaurant) + "/" + InteriorType + "/InteriorParticles");
    if (!sparkle) return;
    sparkle->setActive(true);
    // Reset each time, because the last run left the node at 1.2 and a new one would have nothing
    // to grow.
    sparkle->localScale = {0.3f, 0.3f};
    world().tweens().scale(sparkle, {1.2f, 1.2f}, 0.6f).setEase(engine::Ease::OutQuart);
    // The node may be destroyed before the delay ends, so the callback keeps a handle. Its 0.8
    // seconds outlast the 0.6 of the scaling, so the effect is hidden only after it has grown
    // fully.
    engine::Handle<engine::Node> h(sparkle);
    invoke(0.8, [h] {
        if (engine::Node* n = h.get()) n->setActive(false);
    });
}

void InteriorUpgrades::showPopup(const std::string& InteriorType) {
    click();
    engine::World& w = world();
    engine::Node* popup = w.instantiate("Game/InteriorUpgradePopup", w.findWithTag("Canvas"));
    if (!popup) return;
    // The chosen item's panel is set up before the popup is activated; the popup's own start
    // repeats this for all four items.
    if (auto* p = popup->getComponent<InteriorUpgradesPopup>()) p->setInteriorType(InteriorType);
    popup->setActive(true);
}

void InteriorUpgrades::goBackToMap() {
    click();
    startRoutine(GlobalFunctions::LoadNewScene("Map"));
}

// --- the popup ------------------------------------------------------------------------------------

void InteriorUpgradesPopup::start() {
    SetInteriorTypes();
    instance = this;
    // buyInteriorLevel emits this after its commit, so the wallet texts follow a purchase by
    // themselves. Tying the connection to the popup keeps the callback from outliving it.
    GlobalFunctions::walletChanged.connect(this, [this] { showWallet(); });
}

void InteriorUpgradesPopup::SetInteriorTypes() {
    for (const char* item : {"Tables", "Plants", "Aquarium", "TV"}) setInteriorType(item);
    showWallet();
}

// Can be called again at any time: it rereads the stored level and sets the visibility of each
// level panel, then recomputes the targets that update moves the bars towards.
void InteriorUpgradesPopup::setInteriorType(const std::string& InteriorType) {
    const int n = LevelsSet::getCurrentRestaurant();
    engine::Node* area = node()->find("Panel/UpgradeArea");
    const std::string r = "Restaurant" + std::to_string(n);
    const int level = storedInteriorLevel(InteriorType, n);
    show(area, r + "/" + InteriorType, true);
    // Only the panel of the stored level: after a purchase the one below must not stay on top.
    for (int k = 0; k <= GameConstant::maxInteriorUpgradeLevelPerItem; ++k)
        show(area, r + "/" + InteriorType + "/level" + std::to_string(k), k == level);
    show(area, r, true);
    setUpgradesPercentage();
    setBoostUpgradesPercentage();
}

void InteriorUpgradesPopup::setUpgradesPercentage() {
    // Clamped because n - 1 indexes the table of maximums below; a restaurant number out of range
    // would read outside it.
    const int n = std::clamp(LevelsSet::getCurrentRestaurant(), 1, GameConstant::RestaurantsNumber);
    const int counter = engine::Prefs::GetInt(interiorCounterKey(n));
    const int most = GameConstant::RESTAURANT_MAX_INTERIOR_UPGRADES[static_cast<size_t>(n - 1)];
    // A counter beyond the maximum (an old or edited profile) still reads 100%.
    UpgradePercentage = most > 0 ? std::clamp(counter / static_cast<float>(most), 0.f, 1.f) : 0.f;
    // The share is cut, not rounded: with a maximum of 12, a counter of 5 gives 0.416 and shows
    // "41%". The text jumps to the new value at once, while the bar catches up in update.
    engine::setTextAt(node(), "Panel/UpgradesLoader/Percentage",
                      counter <= 0 ? "0%" : std::to_string(static_cast<int>(UpgradePercentage * 100)) + "%");
}

void InteriorUpgradesPopup::setBoostUpgradesPercentage() {
    const int n = LevelsSet::getCurrentRestaurant();
    // Held as a float so the divisions below keep their fraction: level 2 of 3 gives about 0.67,
    // where whole numbers would give 0.
    const float top = GameConstant::maxInteriorUpgradeLevelPerItem;
    DishPricePercentage = storedInteriorLevel("Aquarium", n) / top;
    CookingTimePercentage = storedInteriorLevel("Tables", n) / top;
    TipsIncreasePercentage = storedInteriorLevel("TV", n) / top;
    ClientsWaitingPercentage = storedInteriorLevel("Plants", n) / top;
}

// Moves the bars towards their targets at a speed independent of the frame rate. The loader gains
// 0.5 a second, so a full bar takes 2 seconds; the sliders gain 0.7. Bars only rise: a target
// below the current value leaves them where they are.
void InteriorUpgradesPopup::update() {
    const float dt = world().time().deltaTime;
    if (engine::Node* t = node()->find("Panel/UpgradesLoader/UpgradesLoaderTimer"))
        if (auto* img = t->getComponent<engine::Image>(); img && img->fillAmount < UpgradePercentage)
            img->fillAmount = std::min(1.f, img->fillAmount + 0.5f * dt);
    // Rebuilt on each update, so new targets after a purchase take effect at once and the sliders
    // climb on from where they stand.
    const std::pair<const char*, float> sliders[] = {{"BoostDishPriceSlider", DishPricePercentage},
                                                     {"BoostCookingTimeSlider", CookingTimePercentage},
                                                     {"TipsIncreaseSlider", TipsIncreasePercentage},
                                                     {"ClientsWaitingTimeSlider", ClientsWaitingPercentage}};
    for (const auto& [name, target] : sliders)
        if (engine::Node* s = node()->find(std::string("Panel/Boosts/") + name))
            if (auto* slider = s->getComponent<engine::Slider>(); slider && slider->value() < target)
                slider->setValue(slider->value() + 0.7f * dt, false);
}

void InteriorUpgradesPopup::showWallet() {
    engine::setTextAt(node(), "Panel/Wallet/CoinsText", GlobalFunctions::FormatAmount(GlobalFunctions::GetCoins()));
    engine::setTextAt(node(), "Panel/Wallet/GemsText", GlobalFunctions::FormatAmount(GlobalFunctions::GetGems()));
}

void InteriorUpgradesPopup::showMessage(const std::string& text) {
    engine::setTextAt(node(), "Panel/Message", text);
}

void InteriorUpgradesPopup::closePopup() {
    click();
    node()->destroy();
}

void InteriorUpgradesPopup::closeInteriorPopup() {
    click();
    engine::World& w = world();
    // The level tutorial only runs inside a level scene, so outside one there is nothing to interrupt.
    const bool inLevel = w.sceneName().rfind("Restaurant", 0) == 0;
    // inLevel is a prefix test: a scene called "Restaurant3" counts as a level, "InteriorUpgrade"
    // does not. The search by name avoids opening a second "PrePlay" over one that is already
    // there.
    if (!inLevel && !w.findByName("PrePlay"))
        if (engine::Node* pre = w.instantiate("Game/PrePlay", w.findWithTag("Canvas"))) pre->setActive(true);
    node()->destroy();
}

// --- one item's buy panel -------------------------------------------------------------------------

void InteriorUpgradesPopupItem::start() {
    const int n = LevelsSet::getCurrentRestaurant();
    const int stored = storedInteriorLevel(itemName, n);
    // The panel describes the level on offer: stored level 1 shows record 2. At the top level 3
    // the cap keeps it at record 3.
    currentInteriorUpgradeLevel = std::min(stored + 1, GameConstant::maxInteriorUpgradeLevelPerItem);
    ItemInfo = InteriorUpgradeDB::findOrCreate(world()).getInteriorUpgrade(itemName, currentInteriorUpgradeLevel);
    engine::setTextAt(node(), "XpText", "+" + std::to_string(ItemInfo.xp));
    // At the top level there is nothing left to buy, so the price nodes are not switched on or
    // filled.
    if (stored + 1 > GameConstant::maxInteriorUpgradeLevelPerItem) return;
    show(node(), "GemsPrice", true);
    show(node(), "CoinsPrice", true);
    engine::setTextAt(node(), "GemsPrice/Value", std::to_string(ItemInfo.gems));
    engine::setTextAt(node(), "CoinsPrice/Value", std::to_string(ItemInfo.coins));
}

void InteriorUpgradesPopupItem::Upgrade() {
    click();
    InteriorUpgradesPopup* popup = InteriorUpgradesPopup::instance.get();
    // The purchase reads the stored level again and does not use the ItemInfo cached by start, so
    // the charge follows the profile at the time of the click.
    const InteriorPurchase result = buyInteriorLevel(InteriorUpgradeDB::findOrCreate(world()), itemName);
    // Set for each result, Bought included, so the message of an earlier refusal is replaced.
    if (popup) popup->showMessage(engine::Localisation::translate(interiorPurchaseMessage(result)));
    if (result != InteriorPurchase::Bought) return;
    if (SoundManager* s = SoundManager::instance()) s->Sound_CollectGem();
    // Hidden before the refresh below, which then has the last word on which panels are visible;
    // the other way round, this could hide a panel just switched on.
    node()->setActive(false);
    if (popup) popup->SetInteriorTypes();
    // The hall is redrawn last, from the level already committed, and plays the sparkle on the
    // item bought. Without a live hall the purchase still stands.
    if (InteriorUpgrades* view = InteriorUpgrades::instance.get()) view->refreshInteriorUpgrades(itemName);
}
