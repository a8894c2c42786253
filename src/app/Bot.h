#pragma once
// The autoplay bot: plays the loaded level as a player would. It reads only what the screen shows
// (the customers' order icons and patience bars, the food on the pans and its clocks, the cups, the
// portions, the plates in the chef's hands, the coin piles) and acts only by taps on shown objects,
// which the chef queues as he queues a player's taps. It never writes the level state.
//
// Each call to think() looks at the kitchen once and taps at most a few objects: coin piles and
// burned food whenever they show, and one chef errand when the chef stands idle. The bot keeps no
// randomness of its own, so a level played from the same seed is played the same way.
#include "platform/Node.h"
#include "platform/World.h"

#include <memory>
#include <string>

class Bot {
public:
    explicit Bot(engine::World& world);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    /// One look at the level and the taps it calls for. Call once per frame or every few frames.
    void think();
    /// Refuses the extra-time offer when a loss shows it, so that what the bot measures never depends on
    /// the wallet. Call after every frame: the loss then stays final in the frame it happened.
    bool refuseExtraTime();
    /// Empty while the bot can play; otherwise one line on why it cannot (an order that no shown
    /// station or source can build).
    const std::string& failure() const;
    /// Taps the bot has made so far.
    int taps() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
