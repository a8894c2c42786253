/*
 * Names the play states and resets the shared GS by assigning a freshly built GameSetting over it.
 */
#include "data/GameSetting.h"

std::string_view GameSetting::gameStateName(GameState state) {
    switch (state) {
    case isPlaying: return "isPlaying";
    case isPause: return "isPause";
    case isGameover: return "isGameover";
    case isGameWin: return "isGameWin";
    }
    return "unknown";
}

void GameSetting::reset() { GS = GameSetting{}; }
