#pragma once
// Plays the game in a window: taps from mouse and touch, frames at the measured frame time.
#include "app/GameApp.h"

/// Whether a window can be shown; if not, says so in one line pointing to the headless mode.
bool windowPossible();
/// Returns the exit status; a missing display is said in one line pointing to the headless mode.
int runWindow(GameApp& app, const CommandLine& cl);
