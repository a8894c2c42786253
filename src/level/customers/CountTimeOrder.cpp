/*
 * Drains an order's patience bar each frame and records when it falls below half and a quarter. A
 * refill asked for through ResetTime is taken first, even while paused or in a tutorial.
 */
#include "level/customers/CountTimeOrder.h"

#include "data/GameSetting.h"
#include "level/customers/LevelTutorial.h"
#include "platform/World.h"

#include <algorithm>

void CountTimeOrder::awake() {
    if (!img) img = node()->getComponent<engine::Image>();
}

void CountTimeOrder::onEnable() {
    state50 = state25 = false;
    setFill(1);
}

void CountTimeOrder::setFill(float f) {
    fill_ = f;
    if (img) img->fillAmount = f;
}

void CountTimeOrder::update() {
    if (ResetTime) {
        setFill(1);
        ResetTime = false;
        state50 = state25 = false;
    }
    if (fill_ < 0.5f) state50 = true;
    if (fill_ < 0.25f) state25 = true;
    if (LevelTutorial::running()) return;
    if (GS._gameState == GameSetting::isPause || GS._gameState == GameSetting::isGameover) return;
    // With _TimeWait 20 and _fillmount 1, a 0.1 s frame drains 0.005. A _TimeWait of zero empties
    // the bar at once.
    const float drain = _TimeWait > 0 ? _fillmount / _TimeWait * world().time().deltaTime : fill_;
    setFill(std::max(0.f, fill_ - drain));
    imageFillAmount = fill_;
}
