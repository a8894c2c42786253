#include "level/kitchen/TutorialController.h"

#include "profile/LevelsSet.h"

#include "data/GameSetting.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/PlayerController.h"
#include "level/customers/RestaurantManager.h"
#include "level/kitchen/TutorialClick.h"
#include "level/kitchen/TutorialOverlay.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "profile/LevelsSet.h"
#include "upgrades/KitchenUpgrades.h"

#include <algorithm>

using engine::Node;
using engine::Prefs;
using engine::Vec2;
using tutorialOverlay::rectIn;
using tutorialOverlay::shown;

namespace {

/// The first shown child of n (name empty), or the first shown descendant of n with that name, in
/// drawing order.
Node* firstShown(Node* n, const std::string& name) {
    for (const auto& child : n->children()) {
        if (!child->activeInHierarchy()) continue;
        if (name.empty() || child->name == name) return child.get();
        if (Node* deeper = firstShown(child.get(), name)) return deeper;
    }
    return nullptr;
}

} // namespace

TutorialController* TutorialController::get() {
    return dynamic_cast<TutorialController*>(instance.get());
}

std::string TutorialController::doneFlag(int restaurant, int level) {
    return tutorialDoneFlag(restaurant, level);
}

void TutorialController::start() {
    if (MapTutorial)
        initMapTutorial();
    else if (InteriorTutorial)
        initInteriorTutorial();
}

void TutorialController::update() {
    // A controller without authored steps has nothing to start or show.
    if (Tutorial.empty()) return;
    // The mission popup pauses the level, so its tutorial begins once the player closes it.
    if (!MapTutorial && !InteriorTutorial && !initTutComplete &&
        (GS._gameState != GameSetting::isPause || forceTutorialShow)) {
        initTutComplete = true;
        initGameTutorial();
    }
    if (!isActiveAndEnabled()) return;
    keepOnTop();
    if (!isTutorial) return;
    // A forced lesson teaches the mission popup; closing the popup (its start button takes the tap
    // and destroys it first) ends the lesson with it.
    if (forceTutorialShow && !MapTutorial && !InteriorTutorial) {
        RestaurantManager* m = RestaurantManager::instance.get();
        if (m && !m->MissionPopup) {
            hideTutorial();
            return;
        }
    }
    // The pause popup is drawn under the controller: the lesson steps aside until play resumes.
    const bool levelMode = !MapTutorial && !InteriorTutorial;
    const bool paused = levelMode && GS._gameState == GameSetting::isPause && !forceTutorialShow;
    if (CurrentStep >= 0 && static_cast<size_t>(CurrentStep) < Tutorial.size())
        if (Node* shownStep = Tutorial[static_cast<size_t>(CurrentStep)].get()) shownStep->setActive(!paused);
    if (paused) return;
    attachTargets();
    placeOverlay();
    if (levelMode) letInAwaitedCustomer();
}

void TutorialController::letInAwaitedCustomer() {
    if (CurrentStep < 0 || static_cast<size_t>(CurrentStep) >= steps.size()) return;
    // A player who served the lesson's customer off its road would leave a step waiting for a customer
    // nobody lets in: the next one comes.
    for (const TutorialTap& tap : steps[static_cast<size_t>(CurrentStep)].taps)
        if (tap.target == "@customer" && resolve(tap.target)) return;
    for (const TutorialTap& tap : steps[static_cast<size_t>(CurrentStep)].taps)
        if (tap.target == "@customer") RestaurantManager::firstCusHasMoved = false;
}

void TutorialController::keepOnTop() { tutorialOverlay::keepOnTop(*node()); }

void TutorialController::showOnly(int step) {
    for (size_t i = 0; i < Tutorial.size(); ++i)
        if (Node* s = Tutorial[i].get()) s->setActive(static_cast<int>(i) == step);
}

void TutorialController::hideController() {
    showOnly(-1);
    // The component stops, not its node: it stays the scene's tutorial, present and not running.
    setEnabled(false);
}

void TutorialController::ActiveTutorial(int numberTut, bool newCustomerRelease) {
    showOnly(numberTut);
    CurrentStep = numberTut;
    isTutorial = true;
    bob_ = 0;
    if (newCustomerRelease) RestaurantManager::firstCusHasMoved = false;
    if (MapTutorial) processMapActiveTutorial(CurrentStep);
}

void TutorialController::endLesson(const char* line, const char* doneKey) {
    engine::Log::write(line);
    isTutorial = false;
    if (doneKey) Prefs::SetInt(doneKey, 1);
    // A key left by an abandoned tutorial would end a later one early.
    Prefs::DeleteKey(autoHideKey);
    Prefs::Save();
    hideController();
}

void TutorialController::hideTutorial() {
    RestaurantManager::firstCusHasMoved = false;
    endLesson("hidden tutorial", doneFlag(GS.currentRestaurant, GS.currentLevel).c_str());
}

void TutorialController::hideMapTutorial() {
    const char* done = nullptr;
    if (!Prefs::HasKey("TutMap1"))
        done = "TutMap1";
    else if (!Prefs::HasKey("TutMap2"))
        done = "TutMap2";
    endLesson("hidden Map tutorial", done);
}

void TutorialController::hideInteriorTutorial() {
    endLesson("hidden Interior tutorial", "TutInteriorUpgrade");
}

void TutorialController::hideForMode() {
    if (MapTutorial)
        hideMapTutorial();
    else if (InteriorTutorial)
        hideInteriorTutorial();
    else
        hideTutorial();
}

void TutorialController::initGameTutorial() {
    if (Prefs::HasKey(doneFlag(GS.currentRestaurant, GS.currentLevel))) return;
    const int first = tutorialFirstStep(GS.currentRestaurant, GS.currentLevel);
    if (first < 0 || static_cast<size_t>(first) >= Tutorial.size()) {
        isTutorial = false;
        hideController();
        return;
    }
    Prefs::DeleteKey(autoHideKey);
    ActiveTutorial(first, false);
}

void TutorialController::initMapTutorial() {
    if (!Prefs::HasKey("TutMap1") && !Tutorial.empty()) {
        Prefs::DeleteKey(autoHideKey);
        ActiveTutorial(0, false);
        return;
    }
    isTutorial = false;
    hideController();
}

void TutorialController::initInteriorTutorial() {
    if (!Prefs::HasKey("TutInteriorUpgrade") && !Tutorial.empty()) {
        Prefs::DeleteKey(autoHideKey);
        const bool resume = Prefs::HasKey("InteriorUpgrade_startFromNext2") && Tutorial.size() > 2;
        ActiveTutorial(resume ? 2 : 0, false);
        return;
    }
    isTutorial = false;
    hideController();
}

void TutorialController::processMapActiveTutorial(int CurrentStepNbr) {
    Node* canvas = world().findWithTag("Canvas");
    if ((CurrentStepNbr == 3 || CurrentStepNbr == 5) && !KitchenUpgrades::instance)
        if (Node* n = world().instantiate("Game/KitchenUpgrades", canvas)) n->setActive(true);
    // The restaurant popup is above this folder; its template's root name tells whether it is open.
    if (CurrentStepNbr == 6 && !(canvas && canvas->childByName("PrePlay")))
        if (Node* n = world().instantiate("Game/PrePlay", canvas)) n->setActive(true);
}

Node* TutorialController::resolve(const std::string& target) const {
    RestaurantManager* m = RestaurantManager::instance.get();
    if (target == "@customer") {
        // The customer whose order is open; during a tutorial there is one at a time.
        if (!m) return nullptr;
        for (const auto& table : m->OrderPlace) {
            auto* place = table ? table->getComponent<OrderPlace>() : nullptr;
            Node* c = place ? place->customer.get() : nullptr;
            auto* pc = c ? c->getComponent<PlayerController>() : nullptr;
            if (pc && pc->isOrder && !pc->hideOrderBanner && shown(c)) return c;
        }
        return nullptr;
    }
    if (target == "@coins") {
        if (!m) return nullptr;
        for (const auto& table : m->OrderPlace) {
            auto* place = table ? table->getComponent<OrderPlace>() : nullptr;
            if (place && shown(place->Coins.get())) return place->Coins.get();
        }
        return nullptr;
    }
    Node* canvas = world().findWithTag("Canvas");
    if (!canvas) return nullptr;
    const std::string r = std::to_string(LevelsSet::getCurrentRestaurant());
    if (target == "@kitchenItem" || target == "@kitchenBuy") {
        // The shop lists the items its restaurant has, so its lesson names them by their place.
        const bool item = target == "@kitchenItem";
        Node* from = canvas->find(std::string("KitchenUpgrades/BG/") + (item ? "List/Restaurant" : "UpgradeArea/Restaurant") + r);
        return from ? firstShown(from, item ? "" : "Button") : nullptr;
    }
    // A screen's paths name the restaurant shown as "{r}": the interior hall is that of the current one.
    std::string path = target;
    if (const size_t at = path.find("{r}"); at != std::string::npos) path.replace(at, 3, r);
    return canvas->find(path);
}

Node* TutorialController::pointedTarget() const {
    if (!isTutorial || CurrentStep < 0 || static_cast<size_t>(CurrentStep) >= steps.size()) return nullptr;
    for (const TutorialTap& tap : steps[static_cast<size_t>(CurrentStep)].taps)
        if (Node* n = resolve(tap.target); shown(n)) return n;
    return nullptr;
}

void TutorialController::attachTargets() {
    if (CurrentStep < 0 || static_cast<size_t>(CurrentStep) >= steps.size()) return;
    // Targets appear with play (food on a pan, a seated customer, a popup), so they are found each frame.
    for (const TutorialTap& tap : steps[static_cast<size_t>(CurrentStep)].taps) {
        Node* n = resolve(tap.target);
        if (!n || !n->alive()) continue;
        bool has = false;
        for (const auto& c : n->components())
            if (auto* click = dynamic_cast<TutorialClick*>(c.get());
                click && c->alive() && click->forStep == CurrentStep)
                has = true;
        if (has) continue;
        auto* click = n->addComponent<TutorialClick>();
        click->forStep = CurrentStep;
        click->currentSceneName = world().sceneName(); // it may be tapped before its first frame
        click->showTutorialNumber = tap.showTutorialNumber;
        click->hideTutorial = tap.hideTutorial;
        click->releaseNewCustomer = tap.releaseNewCustomer;
        click->DoubleTap = tap.DoubleTap;
        click->AutoHide = tap.AutoHide;
        click->StartFromNextTutNumber = tap.StartFromNextTutNumber;
        click->nextTutorialStepOnClick = tap.nextTutorialStepOnClick;
        click->AutoHideAfterNextStep = tap.AutoHideAfterNextStep;
    }
}

void TutorialController::placeOverlay() {
    if (CurrentStep < 0 || static_cast<size_t>(CurrentStep) >= Tutorial.size()) return;
    Node* step = Tutorial[static_cast<size_t>(CurrentStep)].get();
    if (!step) return;
    bob_ += world().time().unscaledDeltaTime;
    Node* hand = step->childByName("Hand");
    Node* ring = step->childByName("Ring");
    Node* bubble = step->childByName("Bubble");
    Node* target = pointedTarget();
    if (hand) hand->setActive(target != nullptr);
    if (ring) ring->setActive(target != nullptr);
    if (!target) {
        // Nothing to point at yet (food still to appear, a customer on the way): the hint waits mid-screen.
        if (bubble) bubble->localPosition = {0, 150, bubble->localPosition.z};
        return;
    }
    Vec2 at, size;
    rectIn(target, step, at, size);
    const float bob = tutorialOverlay::handBob(bob_);
    // What the bubble must leave in sight above the target's centre: the hand, or the target's clock.
    float keepClear = size.y / 2;
    const Node* clock = target->childByName("Clock");
    const bool fromSide = shown(clock);
    if (fromSide) {
        Vec2 clockAt, clockSize;
        rectIn(clock, step, clockAt, clockSize);
        keepClear = std::max(keepClear, clockAt.y + clockSize.y / 2 - at.y);
    }
    if (hand) {
        // The fingertip touches the target from above, or from the right where a clock sits above it,
        // so that the clock stays in sight.
        hand->localRotation = fromSide ? -90.f : 0.f;
        Vec2 centre = tutorialOverlay::handCentreFor(*hand, at);
        centre.y += bob;
        if (fromSide) {
            const Vec2 tipOffset = tutorialOverlay::fingertip(*hand);
            const Vec2 tip{at.x + size.x * 0.3f, at.y};
            centre = {tip.x - tipOffset.y + bob, tip.y + tipOffset.x};
        } else {
            keepClear = std::max(keepClear, hand->size.y);
        }
        hand->localPosition = {centre.x, centre.y, hand->localPosition.z};
    }
    // A tall customer gets a ring round the middle, not one over half the hall.
    if (ring) tutorialOverlay::placeRing(*ring, at, size, {1.15f, 70.f, 150.f, 0.6f}, bob_);
    if (bubble) tutorialOverlay::placeBubble(*bubble, at, size, at.y + keepClear + 16);
}
