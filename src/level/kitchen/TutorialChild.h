#pragma once
// Parts of a tutorial step: an object shown with the step's first frame, and an authored event.
#include "platform/Component.h"

#include <functional>
#include <vector>

class TutorialChild : public engine::Component {
public:
    engine::Handle<engine::Node> outsideTutorial;
    std::vector<std::function<void()>> CustomTutorialEvent;
    bool forceNextTutorial = false;

    void start() override;
    void TriggerCustomtutorialEvent();
};
