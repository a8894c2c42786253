/*
 * The bot plays the loaded level, looking at the kitchen on every sixth frame while the world
 * steps 1/60 s at a time. The run stops once the level is decided, the time is used up or the bot
 * reports a failure; the result is then read from the shared game state.
 */
#include "app/Autoplay.h"

#include "app/Bot.h"
#include "data/GameSetting.h"
#include "level/customers/RestaurantManager.h"

#include <cmath>

namespace {
constexpr float kFrame = 1.f / 60.f;
/// The bot looks at the kitchen ten times a second, about as often as a quick player.
constexpr int kFramesPerLook = 6;
} // namespace

int starsFor(int coins, int star1, int star2, int star3) {
    if (coins >= star3) return 3;
    if (coins >= star2) return 2;
    return coins >= star1 ? 1 : 0;
}

AutoplayResult autoplay(engine::World& world, double maxSeconds, const std::function<void()>& afterFrame) {
    AutoplayResult result;
    Bot bot(world);
    // A part of a frame counts as a whole one: 0.51 s is 30.6 frames and allows 31. The tiny
    // subtraction keeps a rounding error just above a whole number from adding a frame.
    const long long frames = static_cast<long long>(std::ceil(maxSeconds * 60 - 1e-9));
    const double start = world.time().time;
    auto decided = [] {
        RestaurantManager* m = RestaurantManager::instance.get();
        return (m && m->endSequenceStarted()) || GS._gameState == GameSetting::isGameWin ||
               GS._gameState == GameSetting::isGameover;
    };
    for (long long f = 0; f < frames && !decided(); ++f) {
        if (f % kFramesPerLook == 0) {
            bot.think();
            if (!bot.failure().empty()) {
                result.error = bot.failure();
                break;
            }
        }
        world.step(kFrame);
        bot.refuseExtraTime();
        if (afterFrame) afterFrame();
    }
    result.ended = decided();
    result.won = GS._gameState == GameSetting::isGameWin;
    result.coins = GS.Current_Coins;
    // A win is worth one star even with coins below the first target.
    result.stars = result.won ? std::max(1, starsFor(GS.Current_Coins, GS.STAR1, GS.STAR2, GS.STAR3)) : 0;
    result.customersServed = GS.customersServed;
    result.customersLeftUnserved = GS.customersLeftUnserved;
    result.foodBurned = GS.foodBurned;
    result.seconds = world.time().time - start;
    result.taps = bot.taps();
    return result;
}
