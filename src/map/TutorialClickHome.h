#pragma once
// A tap target of a map tutorial step: a tap on its object shows the step it names, or ends the
// tutorial. Once it has stepped the tutorial on it ignores further taps until the next step shows, so
// a quick second tap cannot skip a step.
#include "level/kitchen/TutorialClick.h"
#include "platform/Component.h"

#include <string>

class TutorialClickHome : public engine::Component {
public:
    static constexpr float autoHideSeconds = 3; ///< an AutoHide target reacts by itself after this

    int showTutorialNumber = 0; ///< the step to show, or the number stored when this tap ends it
    bool hideTutorial = false;
    bool DoubleTap = false;
    bool DoubleTapActivated = false;
    bool AutoHide = false;
    bool alreadyClicked = false;
    std::string currentSceneName;
    int forStep = -1; ///< the step it belongs to; -1 for every step

    void start() override;
    bool handlesTap() const override { return current(); }
    void onTap() override;

    void ShowHideTutorial();
    void processTutorial();
    /// A map tutorial runs, in one of its modes, at this target's step.
    bool current() const;

private:
    DoubleTapWatch doubleTaps_;
};
