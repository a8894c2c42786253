#pragma once
// A tap target of a tutorial step: a tap on its object shows the step it names, or ends the tutorial.
// It reacts only while its own step is shown, so an object that is the target of several steps
// carries one per step, and it takes no taps from its object the rest of the time.
#include "platform/Component.h"

#include <string>

/// Notices a tap that follows the one before within the double-tap window of a carried dish.
struct DoubleTapWatch {
    double lastTap = -1; ///< real time of the last tap
    /// Records a tap at now (real seconds); true when it came within the window of the one before.
    bool tap(double now);
};

class TutorialClick : public engine::Component {
public:
    static constexpr float autoHideSeconds = 3; ///< an AutoHide target reacts by itself after this

    int showTutorialNumber = 0;
    bool hideTutorial = false;
    bool releaseNewCustomer = false;
    bool DoubleTap = false;
    bool DoubleTapActivated = false;
    bool AutoHide = false;
    bool StartFromNextTutNumber = false;
    bool nextTutorialStepOnClick = false;
    bool AutoHideAfterNextStep = false;
    std::string currentSceneName;
    int forStep = -1; ///< the step this target belongs to

    void start() override;
    void update() override;
    bool handlesTap() const override { return current(); }
    void onTap() override;

    void ShowHideTutorial();
    void processTutorial();
    /// Processes the tap target of the shown step on n, if n has one (a cooked item put into a hand).
    static void processOn(engine::Node* n);
    /// Its step is the one shown by a running tutorial.
    bool current() const;

private:
    DoubleTapWatch doubleTaps_;
    float shownFor_ = 0; ///< seconds its step has been shown, for AutoHide
    bool autoHidden_ = false;
};
