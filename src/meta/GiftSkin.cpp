#include "meta/GiftSkin.h"

#include "meta/GiftSkinPopup.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "profile/LevelsSet.h"

#include <cctype>

int GiftSkin::skinNumberOf(const std::string& name) {
    size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i])))
        ++i;
    int n = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && n < 100000; ++i)
        n = n * 10 + (name[i] - '0');
    return n;
}

bool GiftSkin::targetPassed(int T, int L) {
    return LevelsSet::getCurrentRestaurant() >= T && LevelsSet::getCurrentLevelRestaurant() > L;
}

void GiftSkin::start() {
    SkinNbr = skinNumberOf(node()->name);
    checkIfGiftAvailable();
    if (!announce_) node()->destroy();
}

void GiftSkin::update() {
    if (!announce_) return;
    announce_ = false;
    engine::World& w = world();
    if (engine::Node* popup = w.instantiate("Game/GiftSkin", w.findWithTag("Canvas"))) {
        popup->setActive(true);
        if (auto* p = popup->getComponent<GiftSkinPopup>()) {
            p->skinNbr = SkinNbr;
            p->ChangeSkin();
        }
    }
    node()->destroy();
}

void GiftSkin::checkIfGiftAvailable() {
    const std::string n = std::to_string(SkinNbr);
    if (SkinNbr <= 0 || !targetPassed(RestaurantToUnlock, LvlToUnlock)) return;
    if (engine::Prefs::HasKey("PlayerSkinUnlocked" + n) ||
        engine::Prefs::HasKey("PlayerSkinUnlockedGift" + n))
        return;
    engine::Prefs::SetInt("PlayerSkinUnlockedGift" + n, 1);
    engine::Prefs::Save();
    announce_ = true;
}
