/*
 * Calls the target button's tap handler directly; a missing target or button is ignored.
 */
#include "level/kitchen/TriggerClick.h"

#include "platform/Button.h"

void TriggerClick::triggerTheClick() {
    if (auto* button = target ? target->getComponent<engine::Button>() : nullptr) button->onTap();
}
