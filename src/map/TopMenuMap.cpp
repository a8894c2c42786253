#include "map/TopMenuMap.h"

#include "platform/Text.h"
#include "profile/GlobalFunctions.h"

engine::Handle<TopMenuMap> TopMenuMap::instance;

void TopMenuMap::awake() { instance = this; }
void TopMenuMap::onEnable() { instance = this; }

void TopMenuMap::updateCoinsGemsXp() {
    engine::setTextAt(node(), "CoinsContainer/CoinsText", GlobalFunctions::FormatAmount(GlobalFunctions::GetCoins()));
    engine::setTextAt(node(), "GemsContainer/GemsText", GlobalFunctions::FormatAmount(GlobalFunctions::GetGems()));
    engine::setTextAt(node(), "PinkGemsContainer/PinkGemsText", GlobalFunctions::FormatAmount(GlobalFunctions::GetPinkGems()));
    // The level check first, so the progress text shows the threshold of the level shown beside it.
    engine::setTextAt(node(), "XpContainer/XpLevel", std::to_string(GlobalFunctions::GetGameXpLvl()));
    engine::setTextAt(node(), "XpContainer/XpText", GlobalFunctions::GetGameXpText());
}
