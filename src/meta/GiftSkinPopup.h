#pragma once
// Shows the chef wearing a newly wearable skin.
#include "platform/SkeletonAnimation.h"

class GiftSkinPopup : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> mainCharacter;
    int skinNbr = 1;

    /// Puts the character in "skin1", then in "skin" + skinNbr.
    void ChangeSkin();
    void closePopup();
};
