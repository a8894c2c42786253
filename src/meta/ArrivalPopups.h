#pragma once
// The popups that arriving at the map owes the player (a new restaurant's greeting, gift bags, an outfit
// announcement, a level-up, the kitchen shop a won level asked for, the daily reward, the restaurant card)
// come one at a time: each waits until no popup is shown, and they open in a fixed order whatever order
// their objects started in. What is paid comes before the shop, where it can be spent. A popup that pays or stores
// something does so when it opens, so a game closed while one waits has lost nothing and pays it once.
#include "platform/Component.h"

#include <functional>
#include <vector>

class ArrivalPopups : public engine::Component {
public:
    /// Turns, earliest first.
    enum Rank { NewRestaurant, GiftBag, Outfit, LevelUp, KitchenShop, DailyReward, RestaurantCard };
    /// Opens the popup (and pays or stores what it stands for); false when it no longer has a reason to.
    using Opener = std::function<bool()>;

    /// Queues open on the map's queue, which lives on its canvas; where there is none (a scene without
    /// arrival popups) it opens at once.
    static void enqueue(engine::World& w, Rank rank, Opener open);
    /// Whether a popup is shown on the canvas: a child under a dim that covers the screen.
    static bool popupShown(engine::World& w);
    /// Queued popups still to open.
    size_t waiting() const { return queue_.size(); }

    void update() override;

private:
    struct Entry {
        Rank rank;
        Opener open;
    };
    std::vector<Entry> queue_;
};
