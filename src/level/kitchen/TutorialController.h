#pragma once
// The level's tutorial controller. Present in every level scene because patience and timers ask it
// whether a scripted tutorial is running; the scripted steps themselves are not authored yet, so
// isTutorial stays false.
#include "platform/Component.h"
#include "profile/PlayGate.h"

class TutorialController : public engine::Component {
public:
    static engine::Handle<TutorialController> instance;
    bool isTutorial = false;
    int CurrentStep = 0; ///< the step of the running tutorial; scripted orders go by it

    void awake() override { onEnable(); }
    void onEnable() override {
        instance = this;
        PlayGate::setTutorial(this, &isTutorial); // the map's level selection waits while it runs
    }
};
