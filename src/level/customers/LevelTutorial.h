#pragma once
// What the customers and their patience need of the level's tutorial: whether one is present, whether
// its script runs and at which step. The tutorial itself (TutorialController, in the kitchen) is this
// component; the customers sit below the kitchen and so know it only by this part.
#include "platform/Component.h"
#include "profile/PlayGate.h"

class LevelTutorial : public engine::Component {
public:
    /// The tutorial of the loaded level; set when it wakes or is enabled.
    static engine::Handle<LevelTutorial> instance;
    bool isTutorial = false;
    int CurrentStep = 0; ///< the step of the running tutorial; scripted orders go by it

    void awake() override { attach(); }
    void onEnable() override { attach(); }

    /// A tutorial is present, running or not.
    static bool present() { return static_cast<bool>(instance); }
    /// A tutorial is present and its script runs.
    static bool running() {
        LevelTutorial* t = instance.get();
        return t && t->isTutorial;
    }

private:
    void attach() {
        instance = this;
        PlayGate::setTutorial(this, &isTutorial); // the map's level selection waits while it runs
    }
};
