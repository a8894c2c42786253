#pragma once
// Marks a station unit (a pan, a cup, a portion) as in play for this level. Authored locked; only the
// kitchen layout unlocks it.
#include "platform/Component.h"

class UnlockItem : public engine::Component {
public:
    bool Unlocked = false;
    /// A pan that takes raw food from its station.
    bool WithChildrenToUnlock = false;

    /// Whether n carries an unlocked UnlockItem (null n: no).
    static bool isUnlocked(const engine::Node* n) {
        const UnlockItem* u = n ? n->getComponent<UnlockItem>() : nullptr;
        return u && u->Unlocked;
    }
};
