#pragma once
// The trash button: throws away whatever the chef holds, at once (he does not walk). Bound to the
// engine::Button on its own node when it wakes.
#include "platform/Component.h"

class GoToTrashBtn : public engine::Component {
public:
    engine::Handle<engine::Node> mainCharacter; ///< the chef; looked up by tag when not set

    void awake() override;
    void ThrowToTrash();
};
