#pragma once
// Whether a restaurant tap may open the pre-play popup: not while one is open nor while a tutorial runs.
// The popup and the tutorial register themselves here, so the level selection need not know either.
#include "platform/Component.h"

class PlayGate {
public:
    /// The open pre-play popup; forgotten by itself once the popup is destroyed.
    static void setPrePlay(engine::Component* popup) { prePlay_ = popup; }
    /// The level's tutorial controller and its running flag, read only while the controller lives.
    static void setTutorial(engine::Component* controller, const bool* running) {
        tutorial_ = controller;
        tutorialRunning_ = running;
    }
    static bool blocked() { return prePlay_ || (tutorial_ && *tutorialRunning_); }

private:
    static inline engine::Handle<engine::Component> prePlay_;
    static inline engine::Handle<engine::Component> tutorial_;
    static inline const bool* tutorialRunning_ = nullptr;
};
