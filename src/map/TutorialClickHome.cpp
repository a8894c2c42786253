/*
 * Turns a tap, or the timer of an AutoHide target, into a move of the running tutorial. Both go
 * through ShowHideTutorial, which drops targets of other steps and repeated taps, and then
 * processTutorial, which calls the controller.
 */
#include "map/TutorialClickHome.h"

#include "map/TutorialControllerHome.h"
#include "platform/World.h"

bool TutorialClickHome::current() const {
    const TutorialControllerHome* c = TutorialControllerHome::instance.get();
    return c && TutorialControllerHome::isTutorial && (c->MapTutorial || c->Match3Tutorial) &&
           (forStep < 0 || TutorialControllerHome::CurrentStep == forStep);
}

void TutorialClickHome::start() {
    currentSceneName = world().sceneName();
    if (AutoHide) invoke(autoHideSeconds, [this] { ShowHideTutorial(); }, true);
}

void TutorialClickHome::onTap() {
    if (DoubleTap && doubleTaps_.tap(world().time().realTime)) DoubleTapActivated = true;
    ShowHideTutorial();
}

void TutorialClickHome::ShowHideTutorial() {
    if (alreadyClicked || !current()) return;
    processTutorial();
}

void TutorialClickHome::processTutorial() {
    // The first tap of a double tap neither steps on nor locks the target: the second one must count.
    if (DoubleTap && !DoubleTapActivated) return;
    DoubleTapActivated = false;
    TutorialControllerHome* c = TutorialControllerHome::instance.get();
    if (!c) return;
    alreadyClicked = true;
    if (hideTutorial) {
        if (c->MapTutorial) c->hideMapTutorial(showTutorialNumber);
        if (c->Match3Tutorial) c->hideMatch3Tutorial(showTutorialNumber);
        return;
    }
    c->ActiveTutorial(showTutorialNumber, false);
    // Stored after ActiveTutorial, because that call unlocks and clears the target stored before.
    // Stored earlier, this target would be unlocked at once and a quick second tap would count.
    c->currentTutorialClickObject = this;
}
