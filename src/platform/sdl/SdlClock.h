#pragma once
// The window loop's frame timing, on SDL's high-resolution counter.

namespace engine {

/// Seconds on the counter; only the difference of two readings means anything.
double sdlSeconds();
/// Sleeps about that long, in whole milliseconds (a fraction is dropped).
void sdlSleep(double seconds);

} // namespace engine
