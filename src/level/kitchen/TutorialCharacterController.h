#pragma once
// On a step that shows the chef holding something: his skeleton loops the one-handed pose.
#include "platform/Component.h"

class TutorialCharacterController : public engine::Component {
public:
    void start() override { showCharacterOneHanded(); }
    void showCharacterOneHanded();
    void showCharacterIdle();

private:
    void loop(const char* animation);
};
