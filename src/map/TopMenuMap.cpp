#include "map/TopMenuMap.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "level/customers/StarEffect.h"
#include "map/PrePlayPopup.h"
#include "meta/ArrivalPopups.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"

using engine::Prefs;

engine::Handle<TopMenuMap> TopMenuMap::instance;

namespace {

/// Opens a popup by its resource path when the game has it.
bool open(engine::World& w, const std::string& path) {
    if (!w.hasTemplate(path)) return false;
    engine::Node* n = w.instantiate(path, w.findWithTag("Canvas"));
    if (n) n->setActive(true);
    return n != nullptr;
}

} // namespace

void TopMenuMap::awake() {
    GlobalFunctions::walletChanged.connect(this, [this] { updateCoinsGemsXp(); });
    GlobalFunctions::experienceChanged.connect(this, [this] {
        showLevelUp();
        updateCoinsGemsXp();
    });
}

void TopMenuMap::start() {
    instance = this;
    sceneName_ = world().sceneName();
    const bool onMap = sceneName_ == "Map";
    engine::World& w = world();
    // A screen the game does not have yet cannot hold back the restaurant popup.
    const bool kitchenAsked = onMap && Prefs::GetInt("showKitchenUpgrade") == 1 && w.hasTemplate("Game/KitchenUpgrades");
    engine::Handle<TopMenuMap> self(this);
    auto opens = [self](const char* path) {
        return [self, path] {
            TopMenuMap* bar = self.get();
            return bar && open(bar->world(), path);
        };
    };
    if (kitchenAsked) ArrivalPopups::enqueue(w, ArrivalPopups::KitchenShop, opens("Game/KitchenUpgrades"));
    if (onMap && LevelsSet::getCurrentRestaurant() == 1 && LevelsSet::getCurrentLevelRestaurant() == 5)
        ArrivalPopups::enqueue(w, ArrivalPopups::DailyReward, opens("Game/Daily Rewards Landscape"));
    unlockNextRestaurant();
    const int level = LevelsSet::getCurrentLevelRestaurant();
    // The restaurant card comes last, once the popups before it are closed: a player who goes straight on
    // to play has seen them.
    if (onMap && !kitchenAsked && level != GameConstant::RESTAURANT_MAX_LEVELS_OVERALL && level > 1)
        ArrivalPopups::enqueue(w, ArrivalPopups::RestaurantCard, [self] {
            TopMenuMap* bar = self.get();
            return bar && !PrePlayPopup::instance && open(bar->world(), "Game/PrePlay");
        });
    updateCoinsGemsXp();
    // Experience is mostly won in the restaurants, where no map is up: the level-up it owes is shown
    // after arrival in its turn, or a player who buys nothing would never be paid it.
    if (onMap)
        ArrivalPopups::enqueue(w, ArrivalPopups::LevelUp, [self] {
            TopMenuMap* bar = self.get();
            return bar && bar->showLevelUp();
        });
}

bool TopMenuMap::unlockNextRestaurant() {
    if (!Prefs::HasKey("NewRestaurantUnlockedPopup")) return false;
    // Evaluated once: a flag left over would otherwise open a restaurant in the middle of the next one.
    Prefs::DeleteKey("NewRestaurantUnlockedPopup");
    const int r = LevelsSet::getCurrentRestaurant();
    const int overall = LevelsSet::getCurrentLevelRestaurant() + GameConstant::RESTAURANT_MAX_LEVELS_OVERALL * (r - 1);
    // The target is that of the restaurant to open, r + 1 (its row r).
    const bool earned = r >= 1 && r < GameConstant::RestaurantsNumber &&
                        overall >= GameConstant::RestaurantUnlockPrice[static_cast<size_t>(r)][0];
    if (!earned || !GlobalFunctions::UnlockRestaurantAndMoveTo(r + 1)) {
        Prefs::Save();
        return false;
    }
    // First in the queue: it opens in the arrival's first frame, and leads on to the new restaurant's card.
    engine::Handle<TopMenuMap> self(this);
    ArrivalPopups::enqueue(world(), ArrivalPopups::NewRestaurant, [self] {
        TopMenuMap* bar = self.get();
        return bar && open(bar->world(), "Game/UnlockRestaurantComplete");
    });
    return true;
}

void TopMenuMap::updateCoinsGemsXp() {
    if (countInit == 0) {
        if (SoundManager* s = SoundManager::instance()) s->Sound_BuyIAP();
        countInit = 1;
    }
    engine::setTextAt(node(), "CoinsContainer/CoinsText",
                      GlobalFunctions::FormatAmount(GlobalFunctions::GetCoins()));
    engine::setTextAt(node(), "GemsContainer/GemsText",
                      GlobalFunctions::FormatAmount(GlobalFunctions::GetGems()));
    engine::setTextAt(node(), "PinkGemsContainer/PinkGemsText",
                      GlobalFunctions::FormatAmount(GlobalFunctions::GetPinkGems()));
    engine::setTextAt(node(), "XpContainer/XpLevel", std::to_string(GlobalFunctions::GetGameXpLvl()));
    engine::setTextAt(node(), "XpContainer/XpText", GlobalFunctions::GetGameXpText());
}

bool TopMenuMap::showLevelUp() {
    std::optional<GlobalFunctions::LevelUpReward> reward = GlobalFunctions::payLevelUp();
    if (!reward) return false;
    engine::World& w = world();
    engine::Node* popup = w.instantiate("Game/LevelUp", w.findWithTag("Canvas"));
    if (popup) {
        popup->setActive(true);
        engine::setTextAt(popup, "Level/LevelNbr", std::to_string(reward->level));
        engine::setTextAt(popup, "Coins/CoinsValue", std::to_string(reward->coins));
        engine::setTextAt(popup, "Gems/GemsValue", std::to_string(reward->gems));
    }
    if (SoundManager* s = SoundManager::instance()) s->Sound_CollectGem();
    if (popup) {
        StarEffect::fly(w, "Game/CoinEffect", popup->find("Coins/CoinsValue"),
                  node()->find("CoinsContainer/CoinsImg"));
        StarEffect::fly(w, "Game/GemsEffect", popup->find("Gems/GemsValue"), node()->find("GemsContainer/GemsImg"));
    }
    return popup != nullptr;
}
