/*
 * Activates the outside object at start; the event runs its callbacks in list order.
 */
#include "level/kitchen/TutorialChild.h"

#include "platform/Node.h"

void TutorialChild::start() {
    if (engine::Node* n = outsideTutorial.get()) n->setActive(true);
}

void TutorialChild::TriggerCustomtutorialEvent() {
    for (const auto& fn : CustomTutorialEvent)
        if (fn) fn();
}
