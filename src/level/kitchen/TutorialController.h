#pragma once
// The level's tutorial: an authored list of overlay steps (a pointing hand, a ring around the object
// to tap, a hint bubble), one shown at a time, advanced by taps on the objects each step names. It is
// the LevelTutorial the customers see, so while it runs customers come one by one and wait, the clock
// stands still and food does not burn. The same controller runs the map and interior screen tutorials
// when one of their mode flags is authored.
//
// Scene: one controller per scene; Tutorial holds its step overlays (children with "Hand", "Ring" and
// "Bubble", built hidden) and steps their authored tap targets, which the controller puts a
// TutorialClick on as they appear. It moves itself under the canvas, drawn last.
#include "data/TutorialSteps.h"
#include "level/customers/LevelTutorial.h"

#include <string>
#include <vector>

class TutorialController : public LevelTutorial {
public:
    /// The key that lets a tap target end the tutorial at the tap after the next one.
    static constexpr const char* autoHideKey = "AutoHideAfterNextStep";

    std::vector<engine::Handle<engine::Node>> Tutorial; ///< step n at index n
    std::vector<TutorialStep> steps;                    ///< what each step points at and its taps do
    bool initTutComplete = false;
    bool MapTutorial = false, InteriorTutorial = false;
    /// Start the level tutorial even while the game is paused (the mission popup's booster lessons).
    bool forceTutorialShow = false;

    /// The controller of the loaded scene, or nullptr.
    static TutorialController* get();
    /// The stored done flag of the level tutorial of restaurant r, level l.
    static std::string doneFlag(int restaurant, int level);

    void start() override;
    void update() override;

    void ActiveTutorial(int numberTut, bool newCustomerRelease);
    void hideTutorial();
    void hideMapTutorial();
    void hideInteriorTutorial();
    void initGameTutorial();
    void initMapTutorial();
    void initInteriorTutorial();
    void processMapActiveTutorial(int CurrentStepNbr);
    /// Ends the tutorial of the controller's mode.
    void hideForMode();

    /// The object the shown step points at: the first of its tap targets that is shown; else nullptr.
    engine::Node* pointedTarget() const;
    /// The node a step's target names, shown or not; nullptr when there is none now.
    engine::Node* resolve(const std::string& target) const;

private:
    void keepOnTop();
    void attachTargets();
    void placeOverlay();
    void letInAwaitedCustomer();
    void showOnly(int step);
    void hideController();
    /// Ends the shown lesson for good: stores doneKey (none when null) and clears what it left behind.
    void endLesson(const char* line, const char* doneKey);
    float bob_ = 0; ///< real seconds the shown step has been up; drives the hand's bob
};
