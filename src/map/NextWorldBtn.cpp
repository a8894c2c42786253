#include "map/NextWorldBtn.h"

#include "audio/SoundManager.h"
#include "platform/Button.h"
#include "platform/Node.h"

void NextWorldBtn::awake() {
    if (auto* b = node()->getComponent<engine::Button>()) b->addListener(this, [this] { NextWorldClick(); });
}

void NextWorldBtn::NextWorldClick() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    if (WorldToShow) WorldToShow->setActive(true);
    if (WorldToHide) WorldToHide->setActive(false);
}
