/*
 * Schedules a single delayed call at start that hides or destroys the node.
 */
#include "level/kitchen/AutoDestroy.h"

void AutoDestroy::start() {
    invoke(AutoDestroyTime, [this] {
        if (AutoHide)
            node()->setActive(false);
        else
            node()->destroy();
    });
}
