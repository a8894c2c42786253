#include "meta/GiftSkin.h"

#include "data/GameConstant.h"
#include "meta/GiftSkinPopup.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"

#include <algorithm>
#include <cctype>

namespace {
/// The first level of restaurant r not won yet (the last one when all are won).
int nextLevel(int r) {
    for (int l = 1; l <= GameConstant::RESTAURANT_MAX_LEVELS_OVERALL; ++l)
        if (engine::Prefs::GetIntArray("Restaurant" + std::to_string(r) + "_level_" + std::to_string(l)).empty())
            return l;
    return GameConstant::RESTAURANT_MAX_LEVELS_OVERALL;
}
} // namespace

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
    if (LevelsSet::getCurrentRestaurant() >= T && LevelsSet::getCurrentLevelRestaurant() > L) return true;
    for (int r = std::max(T, 1); r <= GlobalFunctions::getUnlockedRestaurant(); ++r)
        if (nextLevel(r) > L) return true;
    return false;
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
