#pragma once
// The dress-up screen: one card per chef outfit, offering it for use once progress has reached the
// card's unlock point or it was bought with gems, and marking the one in use ("PlayerSkin").
#include "platform/Component.h"
#include "platform/SkeletonAnimation.h"

#include <string>
#include <vector>

/// On a chef figure: puts its skeleton back in the setup pose (on its first frame and on request).
class SetPlayerSkin : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> skeleton;

    void start() override;
    void SetSkin();
};

class CardSetPlayerSkin;

class DressUpCards : public engine::Component {
public:
    std::vector<engine::Handle<engine::Node>> Cards;
    /// The cards' titles join terms and numbers, so a language switch redraws them.
    void awake() override;
    void ResetAllCards();
};

class CardSetPlayerSkin : public engine::Component {
public:
    int SkinNbr = 0;
    int GemsCost = 0;
    int LvlToUnlock = 1;
    int RestaurantToUnlock = 1;
    engine::Handle<engine::Node> Title, useBtn, currentBtn, buyBtn, Character, DressUpCards;

    int currentLevel = 0, currentRestaurant = 0, CurrentSkinNbr = 0;

    void start() override;
    void ShowBtnsAndTexts();
    /// Pays the gems, owns the skin and wears it, all in one commit; nothing changes when gems are short.
    void buySkin();
    void SetSkin();

    /// The skin the chef wears: the stored "PlayerSkin", or 1 when it names no outfit of the rig.
    static int wornSkin(int skins);

private:
    void afterUse();
};
