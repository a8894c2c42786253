#pragma once
// A scene-change control bound to a button: changes scene behind the loading overlay.
#include "platform/Component.h"

class GoToScene : public engine::Component {
public:
    std::string sceneName;
    bool isClicked = false;
    /// Acts once per object.
    void GoToSceneNow();
};
