#pragma once
// A level played to its end by the bot, frame by frame at exactly 1/60 s, and what came of it.
#include "platform/World.h"

#include <functional>
#include <string>

struct AutoplayResult {
    bool ended = false; ///< the level was decided (won or lost) within the time allowed
    bool won = false;
    int stars = 0;      ///< the win screen's rating: 0 when lost
    int coins = 0;
    int customersServed = 0;
    int customersLeftUnserved = 0;
    int foodBurned = 0;
    double seconds = 0; ///< game time from the first frame of the run to the end
    int taps = 0;
    std::string error;  ///< why the bot gave up; empty when it played to the end or to the time limit
};

/// Plays the loaded level with the bot until it is decided or maxSeconds of game time have passed.
/// afterFrame, when set, runs after every frame (the window draws there).
AutoplayResult autoplay(engine::World& world, double maxSeconds,
                        const std::function<void()>& afterFrame = nullptr);

/// The stars a level's coins earn against its three targets, once the level is won.
int starsFor(int coins, int star1, int star2, int star3);
