/*
 * Dresses the popup's chef in the skin numbered skinNbr, which the opener sets before calling
 * ChangeSkin.
 */
#include "meta/GiftSkinPopup.h"

#include "meta/RewardPayment.h"

void GiftSkinPopup::ChangeSkin() {
    engine::SkeletonAnimation* c = mainCharacter.get();
    if (!c) return;
    c->setSkin("skin1");
    c->setSkin("skin" + std::to_string(skinNbr));
}

void GiftSkinPopup::closePopup() {
    rewards::click();
    node()->destroy();
}
