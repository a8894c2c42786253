#pragma once
// The game's one seeded generator: same seed, same game.
#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(uint64_t s);
    /// Uniform integer in [low, high); low when high <= low.
    static int Range(int low, int high);
    /// Uniform real in [low, high).
    static float Range(float low, float high);
    /// Uniform real in [0, 1).
    static float value();
};

} // namespace engine
