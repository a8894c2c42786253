#include "map/NextWorldBtn.h"

#include "audio/SoundManager.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/World.h"

#include <cmath>

namespace {
constexpr float kPulsePeriod = 3.f;   // seconds between two swells
constexpr float kPulseLength = 0.45f; // seconds of one swell
constexpr float kPulseGrowth = 0.08f; // share of its size the button gains at the top of a swell
} // namespace

void NextWorldBtn::awake() {
    if (auto* b = node()->getComponent<engine::Button>()) b->addListener(this, [this] { NextWorldClick(); });
}

void NextWorldBtn::update() {
    clock_ = std::fmod(clock_ + world().time().deltaTime, kPulsePeriod);
    float swell = clock_ < kPulseLength ? kPulseGrowth * std::sin(3.14159265f * clock_ / kPulseLength) : 0.f;
    node()->localScale = {1 + swell, 1 + swell};
}

void NextWorldBtn::NextWorldClick() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    if (WorldToShow) WorldToShow->setActive(true);
    if (WorldToHide) WorldToHide->setActive(false);
}
