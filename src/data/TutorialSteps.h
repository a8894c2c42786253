#pragma once
// The authored steps of the level tutorials, one list per kitchen (restaurants r and r + 4 share the
// kitchen of r): what each step points at, the hint it shows and what its tap targets do. Which step a
// level starts at is the first-step table below; a level's steps run from there through the steps its
// tap targets name until one ends the tutorial.
#include <string>
#include <vector>

/// One tap target of a step. target is a path from the scene's canvas ("{r}" stands for the current
/// restaurant), or "@customer" (the customer the tutorial serves), "@coins" (the first coin pile
/// shown), "@kitchenItem" (the first item of the kitchen shop's list) or "@kitchenBuy" (the shop's shown
/// buy button).
struct TutorialTap {
    std::string target;
    int showTutorialNumber = 0;
    bool hideTutorial = false;
    bool releaseNewCustomer = false;
    bool DoubleTap = false;
    bool AutoHide = false;
    bool StartFromNextTutNumber = false;
    bool nextTutorialStepOnClick = false;
    bool AutoHideAfterNextStep = false;
};

struct TutorialStep {
    std::string hint;              ///< localisation term of the hint bubble
    std::vector<TutorialTap> taps; ///< the hand points at the first of them that is shown
};

struct KitchenTutorial {
    int kitchen = 0;                 ///< 1 to 4; 0 for a screen's tutorial
    std::string screen;              ///< the scene of a screen's tutorial ("InteriorUpgrade"); empty for a kitchen
    std::vector<TutorialStep> steps; ///< step n at index n
};

/// The step the level tutorial of restaurant r, level l starts at; -1 when that level has none.
int tutorialFirstStep(int restaurant, int level);
/// The stored flag that the level tutorial of restaurant r, level l has been played: "TutRes1Level1".
std::string tutorialDoneFlag(int restaurant, int level);
/// The last level of restaurant r that has a tutorial (0 for none).
int lastTutorialLevel(int restaurant);

/// The steps of restaurant r's kitchen among tutorials, or nullptr when none are authored for it.
const KitchenTutorial* kitchenTutorial(const std::vector<KitchenTutorial>& tutorials, int restaurant);

/// The steps of a screen outside the levels ("InteriorUpgrade", "Map"), or nullptr when none.
const KitchenTutorial* screenTutorial(const std::vector<KitchenTutorial>& tutorials, const std::string& screen);

/// Reads and checks the tutorial file: every first step of the table and every step a tap target
/// shows must be authored for the kitchens the file lists, and every hint must be a localised term.
/// False with one line in error ("PATH: restaurant 1 level 2: step 9 shows step 30, which is not
/// authored (steps 0 to 22)").
bool loadTutorialSteps(const std::string& path, std::vector<KitchenTutorial>& out, std::string& error);
