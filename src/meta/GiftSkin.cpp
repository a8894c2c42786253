/*
 * Announces a skin that progress has unlocked. On start the skin number is read from the node's
 * name, and due combines progress with the stored flags for owned and announced skins. A skin that
 * is due queues announce among the arrival popups; otherwise the map object is destroyed at once.
 * When its turn comes, announce tests due again, saves the flag and opens the popup.
 */
#include "meta/GiftSkin.h"

#include "data/GameConstant.h"
#include "meta/ArrivalPopups.h"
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
    // A level counts as won when its stored array has entries, and the scan stops at the first
    // gap: with levels 1 to 3 stored and 4 empty the result is 4, whatever follows.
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
    // The limit on n keeps the number within an int: at most six digits are read, so 999999 is the
    // largest result. A name such as "skin12b3" gives 12.
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && n < 100000; ++i)
        n = n * 10 + (name[i] - '0');
    return n;
}

bool GiftSkin::targetPassed(int T, int L) {
    // With T = 2 and L = 5, restaurant 3 at level 6 passes here. Restaurant 3 at level 2 does not,
    // but the loop below still passes if the first unwon level of restaurant 2 is 6.
    if (LevelsSet::getCurrentRestaurant() >= T && LevelsSet::getCurrentLevelRestaurant() > L) return true;
    for (int r = std::max(T, 1); r <= GlobalFunctions::getUnlockedRestaurant(); ++r)
        if (nextLevel(r) > L) return true;
    return false;
}

void GiftSkin::start() {
    SkinNbr = skinNumberOf(node()->name);
    checkIfGiftAvailable();
    // Nothing was queued, so the object has no further use; a queued one must stay, since the
    // queued call reaches it through its handle.
    if (!queued_) node()->destroy();
}

void GiftSkin::checkIfGiftAvailable() {
    if (!due() || queued_) return;
    queued_ = true;
    engine::Handle<GiftSkin> self(this);
    ArrivalPopups::enqueue(world(), ArrivalPopups::Outfit, [self] {
        GiftSkin* g = self.get();
        return g && g->announce();
    });
}

bool GiftSkin::due() const {
    const std::string n = std::to_string(SkinNbr);
    return SkinNbr > 0 && targetPassed(RestaurantToUnlock, LvlToUnlock) &&
           !engine::Prefs::HasKey("PlayerSkinUnlocked" + n) && !engine::Prefs::HasKey("PlayerSkinUnlockedGift" + n);
}

bool GiftSkin::announce() {
    // Done first so that both early returns below also leave the map without this object.
    node()->destroy();
    // Stored as it shows: a game closed while the announcement waited its turn announces it next time.
    if (!due()) return false;
    engine::Prefs::SetInt("PlayerSkinUnlockedGift" + std::to_string(SkinNbr), 1);
    engine::Prefs::Save();
    engine::World& w = world();
    engine::Node* popup = w.instantiate("Game/GiftSkin", w.findWithTag("Canvas"));
    if (!popup) return false;
    popup->setActive(true);
    if (auto* p = popup->getComponent<GiftSkinPopup>()) {
        // Must be set before ChangeSkin, which builds the skin's name from it.
        p->skinNbr = SkinNbr;
        p->ChangeSkin();
    }
    return true;
}
