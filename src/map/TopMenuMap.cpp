#include "map/TopMenuMap.h"

#include "platform/Text.h"
#include "profile/GlobalFunctions.h"

engine::Handle<TopMenuMap> TopMenuMap::instance;

namespace {
void setText(engine::Node* root, const std::string& path, const std::string& value) {
    if (engine::Node* n = root->find(path))
        if (auto* t = n->getComponent<engine::Text>()) t->text = value;
}
} // namespace

void TopMenuMap::awake() { instance = this; }
void TopMenuMap::onEnable() { instance = this; }

void TopMenuMap::updateCoinsGemsXp() {
    setText(node(), "CoinsContainer/CoinsText", GlobalFunctions::FormatAmount(GlobalFunctions::GetCoins()));
    setText(node(), "GemsContainer/GemsText", GlobalFunctions::FormatAmount(GlobalFunctions::GetGems()));
    setText(node(), "PinkGemsContainer/PinkGemsText", GlobalFunctions::FormatAmount(GlobalFunctions::GetPinkGems()));
    // The level check first, so the progress text shows the threshold of the level shown beside it.
    setText(node(), "XpContainer/XpLevel", std::to_string(GlobalFunctions::GetGameXpLvl()));
    setText(node(), "XpContainer/XpText", GlobalFunctions::GetGameXpText());
}
