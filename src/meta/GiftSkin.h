#pragma once
// The announcement of a chef skin that progress has made wearable: shown once ("PlayerSkinUnlockedGift" +
// n), never for a skin already bought, and the map object goes in every case.
#include "platform/Component.h"

class GiftSkin : public engine::Component {
public:
    int RestaurantToUnlock = 1; ///< T
    int LvlToUnlock = 1;        ///< L
    int SkinNbr = 0;            ///< the first digits of the object's name

    void start() override;
    /// Shows the announcement in the frame's updates, above the popups the map opens on arrival.
    void update() override;
    /// Announces the skin when its level was passed and it is neither owned nor announced: the flag is
    /// stored at once and the popup follows.
    void checkIfGiftAvailable();

    /// The first run of digits in name; 0 when it has none.
    static int skinNumberOf(const std::string& name);
    /// Whether progress has reached restaurant T past level L: the level selected now, or any unlocked
    /// restaurant from T on whose first unwon level is past L. The furthest progress counts, so picking
    /// an earlier level on the map never takes a reached skin back.
    static bool targetPassed(int T, int L);

private:
    bool announce_ = false;
};
