/*
 * Converts SDL's counter ticks to seconds, and seconds to a millisecond delay.
 */
#include "platform/sdl/SdlClock.h"

#include <SDL.h>

namespace engine {

double sdlSeconds() {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void sdlSleep(double seconds) {
    // Negative time has no valid Uint32 delay, so it returns at once; 0.0167 waits 16 ms.
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

} // namespace engine
