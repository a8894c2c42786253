#pragma once
// Ends a short-lived object a while after its first frame: hides it, or destroys it. Once per object.
#include "platform/Component.h"

class AutoDestroy : public engine::Component {
public:
    float AutoDestroyTime = 1; ///< seconds after the first frame
    bool AutoHide = false;     ///< hide instead of destroy

    void start() override;
};
