/*
 * Runs a resumable tutorial over the screen's canvas. At start it picks the step to resume;
 * ActiveTutorial switches steps and stores progress, and update keeps the overlay on the step's
 * target each frame or hides it while a tap cannot reach that target. Taps come back through the
 * TutorialClickHome that attachTarget puts on the target, which calls ActiveTutorial or the hide
 * methods. Those store the done key and disable the component. CurrentStep and isTutorial are
 * static, so tap targets read the same state as the controller.
 */
#include "map/TutorialControllerHome.h"

#include "level/kitchen/TutorialChild.h"
#include "level/kitchen/TutorialOverlay.h"
#include "map/TutorialClickHome.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"

#include <algorithm>

using engine::Node;
using engine::Prefs;
using engine::Vec2;
using tutorialOverlay::rectIn;
using tutorialOverlay::shown;

engine::Handle<TutorialControllerHome> TutorialControllerHome::instance;
int TutorialControllerHome::CurrentStep = 0;
bool TutorialControllerHome::isTutorial = false;

std::string TutorialControllerHome::progressKey(const std::string& doneKey) { return doneKey + "_step"; }

void TutorialControllerHome::awake() {
    // The running flag and the step outlive a scene; a new screen's controller starts from nothing.
    isTutorial = false;
    CurrentStep = 0;
}

void TutorialControllerHome::onEnable() { instance = this; }

// A mode that is switched off counts as done, so start only has to look for one still open.
bool TutorialControllerHome::modeDone(bool mode, const char* key) const { return !mode || Prefs::HasKey(key); }

void TutorialControllerHome::start() {
    // When both modes are open, the map's progress key decides where to resume.
    const bool mapOpen = !modeDone(MapTutorial, mapKey), match3Open = !modeDone(Match3Tutorial, match3Key);
    if ((!mapOpen && !match3Open) || Tutorial.empty()) {
        isTutorial = false;
        hideController();
        return;
    }
    // Resume where the last visit left off; a step that is no longer authored starts it over.
    int step = Prefs::GetInt(progressKey(mapOpen ? mapKey : match3Key));
    if (step < 0 || static_cast<size_t>(step) >= Tutorial.size()) step = 0;
    // CurrentStep is 0 since awake, and ActiveTutorial forces a successor only from a step above
    // 0, so the resumed step is shown as asked.
    ActiveTutorial(step);
}

void TutorialControllerHome::update() {
    if (!isTutorial) return;
    keepOnTop();
    // steps and Tutorial are separate lists. A step without an entry in steps keeps its node shown
    // but gets no tracking and no tap target.
    if (CurrentStep < 0 || static_cast<size_t>(CurrentStep) >= steps.size()) return;
    const HomeTutorialStep& s = steps[static_cast<size_t>(CurrentStep)];
    Node* target = resolve(s.target);
    if (!shown(target)) {
        // The popup the step points into was closed: back to the step that opens it.
        if (s.backTo >= 0 && s.backTo != CurrentStep) {
            // The frame ends after the switch, because s and target still describe the step just
            // left.
            ActiveTutorial(s.backTo);
            return;
        }
        showOverlay(false);
        return;
    }
    // Attached before the reach test, so a target that is covered now already has its tap handler
    // when the popup goes away.
    attachTarget();
    if (!reachable(target)) {
        // Under a popup. When that popup is where the step leads, the player got there another way.
        const int next = s.showTutorialNumber;
        // On a step that ends the tutorial, showTutorialNumber is a value to store and not a step,
        // so it must not be used as an index here.
        if (!s.hideTutorial && next != CurrentStep && next >= 0 && static_cast<size_t>(next) < steps.size()) {
            Node* ahead = resolve(steps[static_cast<size_t>(next)].target);
            if (shown(ahead) && reachable(ahead)) {
                ActiveTutorial(next);
                return;
            }
        }
        // Any other popup (an arrival's level-up, an unlock) is answered first; the hint waits for it.
        showOverlay(false);
        return;
    }
    showOverlay(true);
    placeOverlay(target);
}

void TutorialControllerHome::keepOnTop() { tutorialOverlay::keepOnTop(*node()); }

void TutorialControllerHome::hideSteps() {
    for (const auto& h : Tutorial) {
        Node* s = h.get();
        if (!s) continue;
        s->setActive(false);
        if (auto* child = s->getComponent<TutorialChild>())
            if (Node* outside = child->outsideTutorial.get()) outside->setActive(false);
    }
}

void TutorialControllerHome::hideController() {
    hideSteps();
    // The component stops, not its node: it stays the screen's tutorial, present and not running.
    setEnabled(false);
}

// Hides every step, shows one, restarts the bob, stores the progress and unlocks the previous tap
// target. A number out of range is logged and leaves the current step as it was.
void TutorialControllerHome::ActiveTutorial(int numberTut, bool /*newCustomerRelease*/) {
    const auto count = static_cast<int>(Tutorial.size());
    // With 5 steps, step 2 forcing its successor shows 3 even when the tap asked for 4. Step 4 has
    // no successor, so there the request stands.
    auto* here = CurrentStep >= 0 && CurrentStep < count && Tutorial[static_cast<size_t>(CurrentStep)]
                     ? Tutorial[static_cast<size_t>(CurrentStep)]->getComponent<TutorialChild>()
                     : nullptr;
    // A step that forces its successor moves on to it, whatever the tap asked for.
    const int step = CurrentStep > 0 && here && here->forceNextTutorial && CurrentStep + 1 < count ? CurrentStep + 1
                                                                                                   : numberTut;
    if (step < 0 || step >= count) {
        engine::Log::write("Map tutorial: step " + std::to_string(step) + " is not authored");
        return;
    }
    hideSteps();
    Node* shownStep = Tutorial[static_cast<size_t>(step)].get();
    if (shownStep) shownStep->setActive(true);
    CurrentStep = step;
    isTutorial = true;
    bob_ = 0;
    // Runs once the node is active and CurrentStep is set, so code reached from the event sees the
    // new step.
    if (auto* child = shownStep ? shownStep->getComponent<TutorialChild>() : nullptr) child->TriggerCustomtutorialEvent();
    if (MapTutorial) processMapActiveTutorial(CurrentStep);
    if (Match3Tutorial) processMatch3ActiveTutorial(CurrentStep);
    Prefs::Save();
    // This is the target of an earlier tap. The one tapped just now is stored only after this
    // method returns, so it stays locked until another step shows.
    if (TutorialClickHome* last = currentTutorialClickObject.get()) last->alreadyClicked = false;
    currentTutorialClickObject.reset();
}

void TutorialControllerHome::processMapActiveTutorial(int CurrentStepNbr) {
    // A finished mode writes no progress. Otherwise, with the other mode still running, the key
    // that endMode deleted would come back.
    if (!Prefs::HasKey(mapKey)) Prefs::SetInt(progressKey(mapKey), CurrentStepNbr);
}

void TutorialControllerHome::processMatch3ActiveTutorial(int CurrentStepNbr) {
    if (!Prefs::HasKey(match3Key)) Prefs::SetInt(progressKey(match3Key), CurrentStepNbr);
}

// Ends a mode for good: the done key replaces the progress key and both changes are saved
// together. start tests only the key's presence, so a stored 0 also means done. With both modes
// on, processTutorial ends them one after the other.
void TutorialControllerHome::endMode(const char* key, int TutNbr, const char* line) {
    engine::Log::write(line);
    isTutorial = false;
    Prefs::SetInt(key, TutNbr);
    Prefs::DeleteKey(progressKey(key));
    Prefs::Save();
    hideController();
}

void TutorialControllerHome::hideMapTutorial(int TutNbr) { endMode(mapKey, TutNbr, "hidden Map home tutorial"); }

void TutorialControllerHome::hideMatch3Tutorial(int TutNbr) {
    endMode(match3Key, TutNbr, "hidden Match3 home tutorial");
}

// Looks the path up on each call instead of keeping the node, since popups holding the targets
// open and close while a step is shown.
Node* TutorialControllerHome::resolve(const std::string& target) const {
    Node* canvas = world().findWithTag("Canvas");
    return canvas && !target.empty() ? canvas->find(target) : nullptr;
}

Node* TutorialControllerHome::pointedTarget() const {
    if (!isTutorial || CurrentStep < 0 || static_cast<size_t>(CurrentStep) >= steps.size()) return nullptr;
    Node* n = resolve(steps[static_cast<size_t>(CurrentStep)].target);
    return reachable(n) ? n : nullptr;
}

// Needs CurrentStep within steps, which update has checked. It runs each frame, so it first looks
// for a live handler of this step; without that search handlers would pile up. An object used by
// two steps gets one handler for each, and forStep lets only the current step's react.
void TutorialControllerHome::attachTarget() {
    const HomeTutorialStep& s = steps[static_cast<size_t>(CurrentStep)];
    Node* n = resolve(s.target);
    if (!n || !n->alive()) return;
    for (const auto& c : n->components())
        if (auto* click = dynamic_cast<TutorialClickHome*>(c.get()); click && c->alive() && click->forStep == CurrentStep)
            return;
    auto* click = n->addComponent<TutorialClickHome>();
    click->forStep = CurrentStep;
    click->showTutorialNumber = s.showTutorialNumber;
    click->hideTutorial = s.hideTutorial;
    click->AutoHide = s.AutoHide;
    click->DoubleTap = s.DoubleTap;
}

bool TutorialControllerHome::reachable(Node* target) {
    if (!shown(target)) return false;
    const engine::World& w = target->world();
    // Climbs from the node hit at the target's position through its parents, so a hit on a caption
    // inside the target counts as the target, while a hit on a node outside it does not.
    for (Node* n = w.hitTest(w.worldToScreen(target->worldPosition().xy())); n; n = n->parent())
        if (n == target) return true;
    return false;
}

// Switches the three parts and leaves the step's node active, so the step stays current while its
// hint waits. A step may lack any of the parts.
void TutorialControllerHome::showOverlay(bool on) {
    if (CurrentStep < 0 || static_cast<size_t>(CurrentStep) >= Tutorial.size()) return;
    Node* step = Tutorial[static_cast<size_t>(CurrentStep)].get();
    if (!step) return;
    for (const char* part : {"Hand", "Ring", "Bubble"})
        if (Node* n = step->childByName(part)) n->setActive(on);
}

void TutorialControllerHome::placeOverlay(Node* target) {
    Node* step = Tutorial[static_cast<size_t>(CurrentStep)].get();
    if (!step) return;
    // Unscaled time keeps the hand moving while the game's time is slowed or stopped.
    bob_ += world().time().unscaledDeltaTime;
    Vec2 at, size;
    // The rectangle is expressed in the step's space, so its values can serve as local positions
    // of the step's children.
    rectIn(target, step, at, size);
    const float bob = tutorialOverlay::handBob(bob_);
    // The fingertip rests on the target's upper half, so that the hand leaves its caption readable.
    const Vec2 tip{at.x + size.x * 0.12f, at.y + size.y * 0.3f};
    // Height the bubble must clear, at least the target's top edge. For a target 100 high centred
    // at y 0 that is 50; the tip is at 30, and a hand 80 high raises it to 120, so the bubble is
    // given 132.
    float handTop = at.y + size.y / 2;
    if (Node* hand = step->childByName("Hand")) {
        const Vec2 centre = tutorialOverlay::handCentreFor(*hand, tip);
        hand->localPosition = {centre.x, centre.y + bob, hand->localPosition.z};
        // Measured from the tip without the bob, so the bubble does not bounce with the hand.
        handTop = std::max(handTop, tip.y + hand->size.y + 10);
    }
    if (Node* ring = step->childByName("Ring"))
        tutorialOverlay::placeRing(*ring, at, size, {1.1f, 70.f, 300.f, 0.45f}, bob_);
    if (Node* bubble = step->childByName("Bubble"))
        tutorialOverlay::placeBubble(*bubble, at, size, handTop + 12);
}
