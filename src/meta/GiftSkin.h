#pragma once
// The announcement of a chef skin that progress has made wearable: shown once ("PlayerSkinUnlockedGift" +
// n, stored as it shows in its turn among the arrival's popups), never for a skin already bought, and the
// map object goes in every case.
#include "platform/Component.h"

class GiftSkin : public engine::Component {
public:
    int RestaurantToUnlock = 1; ///< T
    int LvlToUnlock = 1;        ///< L
    int SkinNbr = 0;            ///< the first digits of the object's name

    void start() override;
    /// Queues the announcement when the skin's level was passed and it is neither owned nor announced.
    void checkIfGiftAvailable();
    /// Stores the announcement, shows it and removes the map object; false when it is no longer due.
    bool announce();
    /// Passed, and neither owned nor announced.
    bool due() const;

    /// The first run of digits in name; 0 when it has none.
    static int skinNumberOf(const std::string& name);
    /// Whether progress has reached restaurant T past level L: the level selected now, or any unlocked
    /// restaurant from T on whose first unwon level is past L. The furthest progress counts, so picking
    /// an earlier level on the map never takes a reached skin back.
    static bool targetPassed(int T, int L);

private:
    bool queued_ = false;
};
