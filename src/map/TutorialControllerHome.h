#pragma once
// The first-visit tutorial of the screens outside the levels: an authored list of overlay steps (a
// pointing hand, a ring round the object to tap, a hint bubble), one shown at a time, stepped on by taps
// on the objects the steps name. It shows until its mode's done key is stored. The step reached is kept
// under a key of its own, so a tutorial left half way resumes at that step on the next visit.
//
// Scene: the steps are the controller's children, built hidden; steps says what each one points at and
// what a tap there does. Targets that appear later (a popup's button) get their tap target when they
// show. The controller moves itself under the canvas, drawn last, above every popup; its pictures take
// no taps.
#include "platform/Component.h"

#include <string>
#include <vector>

class TutorialClickHome;

/// What a step points at and what a tap there does.
struct HomeTutorialStep {
    std::string target;         ///< path from the canvas of the object to tap
    int showTutorialNumber = 0; ///< the step its tap shows, or the number stored when the tap ends it
    bool hideTutorial = false;
    bool AutoHide = false;
    bool DoubleTap = false;
    /// The step shown again when the target is gone (its popup was closed); -1 to wait for it.
    int backTo = -1;
};

class TutorialControllerHome : public engine::Component {
public:
    /// Presence of a mode's key means its tutorial is done.
    static constexpr const char* mapKey = "TutMapHome";
    static constexpr const char* match3Key = "TutMatch3Home";

    static engine::Handle<TutorialControllerHome> instance;
    static int CurrentStep;
    static bool isTutorial;

    std::vector<engine::Handle<engine::Node>> Tutorial; ///< step n at index n
    std::vector<HomeTutorialStep> steps;                ///< what step n points at
    bool MapTutorial = false, Match3Tutorial = false;
    engine::Handle<TutorialClickHome> currentTutorialClickObject;

    /// The key that holds the step a mode's tutorial has reached: "TutMapHome_step".
    static std::string progressKey(const std::string& doneKey);

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

    /// Shows a step; newCustomerRelease has no meaning outside the levels.
    void ActiveTutorial(int numberTut, bool newCustomerRelease = false);
    void hideMapTutorial(int TutNbr);
    void hideMatch3Tutorial(int TutNbr);
    void processMapActiveTutorial(int CurrentStepNbr);
    void processMatch3ActiveTutorial(int CurrentStepNbr);

    /// The object the shown step's hand points at: its target when shown and not under a popup; else
    /// nullptr.
    engine::Node* pointedTarget() const;
    /// The node a step's target names, shown or not; nullptr when there is none now.
    engine::Node* resolve(const std::string& target) const;
    /// True when n is shown and a tap on its middle reaches it, not a popup over it.
    static bool reachable(engine::Node* n);

private:
    bool modeDone(bool mode, const char* key) const;
    void endMode(const char* key, int TutNbr, const char* line);
    void keepOnTop();
    void attachTarget();
    void placeOverlay(engine::Node* target);
    void showOverlay(bool on);
    void hideSteps();
    void hideController();
    float bob_ = 0; ///< real seconds the shown step has been up; drives the hand's bob
};
