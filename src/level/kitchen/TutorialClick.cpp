/*
 * Turns a tap, or a timeout, on a step's target into the controller's next step or the tutorial's
 * end. Both go through ShowHideTutorial, which settles the step number and the stored auto-hide
 * key, then checks that the level is ready. processTutorial then makes the move; processOn calls
 * it directly and so skips those checks.
 */
#include "level/kitchen/TutorialClick.h"

#include "data/GameSetting.h"
#include "level/customers/PlayerController.h"
#include "level/customers/RestaurantManager.h"
#include "level/kitchen/CookingTimer.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/TappableItems.h"
#include "level/kitchen/TutorialController.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"

using engine::Prefs;

bool TutorialClick::current() const {
    const TutorialController* c = TutorialController::get();
    return c && c->isTutorial && c->CurrentStep == forStep;
}

void TutorialClick::processOn(engine::Node* n) {
    for (const auto& c : n->components())
        if (auto* click = dynamic_cast<TutorialClick*>(c.get()); click && c->alive() && click->current()) {
            // Stops at the first match: the call may change the shown step, and a later component
            // on this node would then be current and advance again.
            click->processTutorial();
            return;
        }
}

void TutorialClick::start() {
    currentSceneName = world().sceneName();
}

void TutorialClick::update() {
    if (!AutoHide || autoHidden_) return;
    if (!current()) {
        shownFor_ = 0;
        return;
    }
    shownFor_ += world().time().deltaTime;
    if (shownFor_ < autoHideSeconds) return;
    // Set before the call, so the timeout fires once even when the level is not ready and the step
    // stays.
    autoHidden_ = true;
    ShowHideTutorial();
}

bool DoubleTapWatch::tap(double now) {
    const bool second = lastTap >= 0 && now - lastTap <= TappableDish::doubleTapWindow;
    lastTap = now;
    return second;
}

void TutorialClick::onTap() {
    if (DoubleTap && doubleTaps_.tap(world().time().realTime)) DoubleTapActivated = true;
    ShowHideTutorial();
}

void TutorialClick::ShowHideTutorial() {
    TutorialController* c = TutorialController::get();
    // Replaces the authored number before the key is compared: from step 3 the target is 4.
    if (nextTutorialStepOnClick && c) showTutorialNumber = c->CurrentStep + 1;
    const char* key = TutorialController::autoHideKey;
    // Compared before the store below, which would overwrite the number awaited. A target showing
    // step 4 stores 5; the later tap leading to 5 then hides instead.
    if (Prefs::HasKey(key) && Prefs::GetInt(key) == showTutorialNumber) {
        hideTutorial = true;
        Prefs::DeleteKey(key);
        Prefs::Save();
    }
    if (AutoHideAfterNextStep) {
        Prefs::SetInt(key, showTutorialNumber + 1);
        Prefs::Save();
    }
    if (!c || !c->isTutorial) return;
    if (c->MapTutorial || c->InteriorTutorial) {
        processTutorial();
        return;
    }
    RestaurantManager* m = RestaurantManager::instance.get();
    // Without a level controller nothing holds the customers back, so nothing is to wait for.
    const bool ready = !m || m->checkCustomerReadyForTutorial();
    if (!ready && !c->forceTutorialShow) return;
    // A node without a clock child passes at once, and a cooking station passes whatever its clock
    // says.
    engine::Node* clock = node()->childByName("Clock");
    auto* timer = clock ? clock->getComponent<CookingTimer>() : nullptr;
    // Food still cooking does not count: the lesson is to take it when its clock is full.
    if (!clock || (timer && timer->isDone) || node()->getComponent<TappableItems>()) processTutorial();
}

void TutorialClick::processTutorial() {
    // A double-tap target ignores calls until onTap has seen the pair; the flag is used up here,
    // so the next pass needs a new one.
    if (DoubleTap && !DoubleTapActivated) return;
    DoubleTapActivated = false;
    TutorialController* c = TutorialController::get();
    if (StartFromNextTutNumber) {
        const std::string n = std::to_string(showTutorialNumber);
        std::string mark;
        if (currentSceneName == "InteriorUpgrade")
            mark = "InteriorUpgrade_startFromNext" + n;
        else if (currentSceneName == "Map")
            mark = "TutMap_startFromNext" + n;
        else
            mark = TutorialController::doneFlag(GS.currentRestaurant, GS.currentLevel) + "startFromNext" + n;
        // initInteriorTutorial looks for this mark with number 2 to resume at step 2.
        Prefs::SetInt(mark, 1);
        Prefs::Save();
    }
    if (!c) return;
    if (hideTutorial) {
        engine::Log::write("hide tuts");
        c->hideForMode();
        return;
    }
    // A customer still showing a side order stays the tutorial's customer: nobody new comes yet.
    auto* customer = node()->getComponent<PlayerController>();
    const bool sideShown =
        customer && customer->smallOrderBanner && customer->smallOrderBanner->activeInHierarchy();
    c->ActiveTutorial(showTutorialNumber, releaseNewCustomer && !sideShown);
}
