#pragma once
// A scene-change control bound to a button: loads its scene at once, without the overlay.
#include "platform/Component.h"

class GotoSceneButtonController : public engine::Component {
public:
    std::string GotoSceneName;
    void OnButtonPressed();
};
