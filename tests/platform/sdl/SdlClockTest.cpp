#include "platform/sdl/SdlClock.h"

#include <gtest/gtest.h>

using namespace engine;

// The window loop steps the kitchen by the counter's difference and sleeps out the rest of a frame: a
// counter in the wrong unit would run the game a thousand times too fast or too slow.
TEST(SdlClock, ASleepOfTwentyMillisecondsMovesTheCounterByAboutThat) {
    const double before = sdlSeconds();
    sdlSleep(0.020);
    const double slept = sdlSeconds() - before;
    EXPECT_GE(slept, 0.019);
    EXPECT_LT(slept, 0.5);
}

TEST(SdlClock, ANegativeSleepReturnsAtOnce) {
    const double before = sdlSeconds();
    sdlSleep(-1.0);
    EXPECT_LT(sdlSeconds() - before, 0.5);
}
