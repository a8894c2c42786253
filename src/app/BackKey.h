#pragma once
// The way back: Esc on a computer and the back key of a phone. It closes the popup on top, pauses a level
// being played, leaves a screen for the map, or asks before quitting from the map; while an advert runs,
// or a screen offers no way back (the end of a level), it does nothing.
#include "platform/World.h"

#include <string>

namespace backkey {

/// Acts as the key does, and says what it did: "closed PATH", "paused", "left PATH", "asked to quit" or
/// "nothing".
std::string press(engine::World& w);

} // namespace backkey
