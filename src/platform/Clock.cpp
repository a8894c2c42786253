/*
 * Reads the system clock as seconds since the epoch, fractions included.
 */
#include "platform/Clock.h"

#include <chrono>

namespace engine {

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

} // namespace engine
