#include "map/TopMenuMap.h"

#include "audio/SoundManager.h"
#include "level/customers/StarEffect.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"

namespace {

/// A reward flying from its label on the popup to its icon on the bar.
void flyReward(engine::World& w, const std::string& effect, engine::Node* from, engine::Node* to) {
    if (!from) return;
    engine::Node* flight = w.instantiate(effect, w.findWithTag("Canvas"));
    if (!flight) return;
    engine::Vec3 at = from->worldPosition();
    flight->setWorldPosition({at.x, at.y, -100});
    flight->localScale = {1, 1};
    flight->setActive(true);
    if (!flight->children().empty())
        if (auto* star = flight->children().front()->getComponent<StarEffect>()) star->_target = to;
}

} // namespace

void TopMenuMap::awake() {
    GlobalFunctions::walletChanged.connect(this, [this] { updateCoinsGemsXp(); });
    GlobalFunctions::experienceChanged.connect(this, [this] {
        showLevelUp();
        updateCoinsGemsXp();
    });
}

void TopMenuMap::updateCoinsGemsXp() {
    engine::setTextAt(node(), "CoinsContainer/CoinsText",
                      GlobalFunctions::FormatAmount(GlobalFunctions::GetCoins()));
    engine::setTextAt(node(), "GemsContainer/GemsText",
                      GlobalFunctions::FormatAmount(GlobalFunctions::GetGems()));
    engine::setTextAt(node(), "PinkGemsContainer/PinkGemsText",
                      GlobalFunctions::FormatAmount(GlobalFunctions::GetPinkGems()));
    engine::setTextAt(node(), "XpContainer/XpLevel", std::to_string(GlobalFunctions::GetGameXpLvl()));
    engine::setTextAt(node(), "XpContainer/XpText", GlobalFunctions::GetGameXpText());
}

void TopMenuMap::showLevelUp() {
    std::optional<GlobalFunctions::LevelUpReward> reward = GlobalFunctions::payLevelUp();
    if (!reward) return;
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
        flyReward(w, "Game/CoinEffect", popup->find("Coins/CoinsValue"),
                  node()->find("CoinsContainer/CoinsImg"));
        flyReward(w, "Game/GemsEffect", popup->find("Gems/GemsValue"), node()->find("GemsContainer/GemsImg"));
    }
}
