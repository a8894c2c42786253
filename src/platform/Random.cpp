#include "platform/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937_64& gen() {
    static std::mt19937_64 g(20261223);
    return g;
}
} // namespace

void Random::seed(uint64_t s) { gen().seed(s); }

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Built from raw bits so a seed gives the same draws with every standard library.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    return low + static_cast<int>(gen()() % span);
}

float Random::value() { return static_cast<float>((gen()() >> 11) * (1.0 / 9007199254740992.0)); }

float Random::Range(float low, float high) { return low + (high - low) * value(); }

} // namespace engine
