// Experience levels of GlobalFunctions and the level-up popup.
#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "level/customers/StarEffect.h"
#include "map/TopMenuMap.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"

#include <algorithm>
#include <cstdint>

using engine::Prefs;

namespace {
// The level whose reward the last popup paid; lets one popup pay every level risen since.
constexpr const char* kLevelUpPaidKey = "LevelUpPaidLevel";

int storedLevel() {
    int level = Prefs::GetInt("Current_Player_XP_LEVEL");
    if (level <= 0) {
        Prefs::SetInt("Current_Player_XP_LEVEL", 1);
        level = 1;
    }
    return level;
}

/// A reward flying from its label on the popup to its icon on the map's top bar.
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

int GlobalFunctions::threshold(int level) {
    return static_cast<int>(level * GameConstant::XPGrowthModifier * (level * GameConstant::maxXPLevel));
}

int GlobalFunctions::GetGameXP() { return Prefs::GetInt("Current_Player_XP"); }

int GlobalFunctions::ComputeExperiencePoints() { return threshold(storedLevel()); }

int GlobalFunctions::GetGameXpLvl() {
    int level = storedLevel();
    if (threshold(level) < GetGameXP()) {
        ++level;
        Prefs::SetInt("Current_Player_XP_LEVEL", level);
        Prefs::SetInt("ShowLevelUp", 1);
    }
    return level;
}

std::string GlobalFunctions::GetGameXpText() {
    return std::to_string(GetGameXP()) + "/" + std::to_string(threshold(storedLevel()));
}

void GlobalFunctions::AddGameXP(int number) {
    long long total = std::clamp<long long>(0LL + GetGameXP() + number, 0, INT32_MAX);
    Prefs::SetInt("Current_Player_XP", static_cast<int>(total));
    GetGameXpLvl();
    if (TopMenuMap* bar = TopMenuMap::instance.get()) {
        showLevelUp();
        bar->updateCoinsGemsXp();
    }
}

void GlobalFunctions::showLevelUp() {
    TopMenuMap* bar = TopMenuMap::instance.get();
    if (!bar || Prefs::GetInt("ShowLevelUp") != 1) return;
    engine::World& w = bar->world();
    int level = storedLevel();
    // Every level risen since the last popup is paid, not only the one reached.
    int paid = Prefs::HasKey(kLevelUpPaidKey) ? Prefs::GetInt(kLevelUpPaidKey) : 1;
    if (paid >= level) paid = level - 1;
    int coins = 0, gems = 0;
    for (int l = paid + 1; l <= level; ++l) {
        coins += l * GameConstant::XPCoinsLevelBonus;
        gems += l * GameConstant::XPGemsLevelBonus;
    }
    engine::Node* popup = w.instantiate("Game/LevelUp", w.findWithTag("Canvas"));
    if (popup) {
        popup->setActive(true);
        engine::setTextAt(popup, "Level/LevelNbr", std::to_string(level));
        engine::setTextAt(popup, "Coins/CoinsValue", std::to_string(coins));
        engine::setTextAt(popup, "Gems/GemsValue", std::to_string(gems));
    }
    // Settled before paying: the payment's commit then carries them, so a restart never pays again,
    // and a level risen by the top bar's refresh during the payment stays owed.
    Prefs::SetInt(kLevelUpPaidKey, level);
    Prefs::SetInt("ShowLevelUp", 0);
    AddCoins(coins);
    AddGems(gems);
    if (SoundManager* s = SoundManager::instance()) s->Sound_CollectGem();
    if (popup) {
        flyReward(w, "Game/CoinEffect", popup->find("Coins/CoinsValue"), bar->node()->find("CoinsContainer/CoinsImg"));
        flyReward(w, "Game/GemsEffect", popup->find("Gems/GemsValue"), bar->node()->find("GemsContainer/GemsImg"));
    }
}
