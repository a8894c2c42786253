#pragma once
// A gift bag on the map, tied to a level: once that level is won, the next map visit hands out its coins
// and gems (credited with the flag "RewardedGift_" + T + "_" + L in one commit, as its popup opens in its
// turn among the arrival's popups) and the bag goes. A tap on a bag not yet earned says which level to win.
#include "platform/Component.h"

class GiftBag : public engine::Component {
public:
    int RestaurantNbrToFinish = 1; ///< T
    int LevelToFinish = 1;         ///< L, within restaurant T
    int RewardedGems = 0;
    int RewardedCoins = 0;
    int currentRestaurant = 0, currentLevel = 0; ///< read on the first frame

    void start() override;
    /// Queues the gift when its level was won: it is paid and shown when no other popup is up.
    void checkIfGiftAvailable();
    /// Pays the gift with its flag, shows its popup and removes the bag; false when it was paid already.
    bool handOut();
    /// The bag's tap.
    void checkIfGiftAvailableOnClick();

    std::string flagKey() const;
    /// Won: a later restaurant is current, or a later level of the bag's own.
    bool targetPassed() const;
    /// The level's number counted over every restaurant: L + 25 x (T - 1).
    int overallLevel() const;

private:
    bool queued_ = false;
};
