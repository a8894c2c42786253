#include "level/kitchen/CookingTimer.h"

#include "data/GameSetting.h"
#include "platform/World.h"

void CookingTimer::onEnable() {
    isDone = false;
    _timeCook = 0;
}

void CookingTimer::update() {
    if (GameSetting::_gameState != GameSetting::isPlaying || isDone) return;
    _timeCook += world().time().deltaTime;
    if (_timeCook < _timeNum) return;
    _timeCook = 0;
    isDone = true;
}

void CookingTimer::ResetTimer() {
    isDone = false;
    isBurned = false;
    _timeCook = 0;
}
