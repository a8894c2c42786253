/*
 * Reads the authored tutorial steps from JSON, checks them, and answers where a level's tutorial
 * starts and which step list it uses. The starting steps are not in the JSON: they stand in a
 * table here, and loading holds each kitchen's steps against it. readTutorials drives the load,
 * handing each entry to readSteps and readTap, then to checkSteps for a kitchen or
 * checkScreenSteps for a screen. The lookups at the end search the loaded list, or the table
 * alone.
 */
#include "data/TutorialSteps.h"

#include "data/ContentCheck.h"
#include "platform/Localisation.h"

#include <utility>

namespace {

using check::json;
using check::Place;

struct FirstSteps {
    std::vector<int> byLevel; ///< level l at index l - 1
};

/// Per kitchen; restaurant 5 has fewer tutorial levels than restaurant 1.
const FirstSteps& firstSteps(int restaurant) {
    // Within a row the numbers must rise, since levelOfStep takes the last start that is not above
    // the step. Rows 0 to 3 belong to kitchens 1 to 4, and row 4 to restaurant 5 alone.
    static const FirstSteps table[5] = {
        {{0, 7, 15, 16, 17, 18, 19, 20, 21, 22}},
        {{0, 6, 14, 15}},
        {{0, 6, 15, 19, 20}},
        {{0, 6, 12, 13, 14, 15}},
        {{0, 7, 15, 16}},
    };
    // An unknown restaurant gets an empty list, so callers find no tutorial level without a check
    // of their own.
    static const FirstSteps none;
    if (restaurant < 1 || restaurant > 8) return none;
    // This must come before the modulo, which would send restaurant 5 to row 0 and its ten levels.
    if (restaurant == 5) return table[4];
    return table[(restaurant - 1) % 4];
}

/// The level of restaurant r whose steps hold step s: the last one starting at or before it.
int levelOfStep(int restaurant, int step) {
    const auto& levels = firstSteps(restaurant).byLevel;
    // For restaurant 1 and step 9, the starts 0 and 7 are reached but 15 is not, so the answer is
    // level 2. With an empty list it stays 1.
    int level = 1;
    for (std::size_t l = 0; l < levels.size(); ++l)
        if (levels[l] <= step) level = static_cast<int>(l) + 1;
    return level;
}

TutorialTap readTap(const json& j, const Place& at) {
    check::onlyFields(j,
                      {"target", "showTutorialNumber", "hideTutorial", "releaseNewCustomer", "DoubleTap",
                       "AutoHide", "StartFromNextTutNumber", "nextTutorialStepOnClick",
                       "AutoHideAfterNextStep"},
                      at);
    TutorialTap t;
    t.target = check::text(j, "target", at);
    t.hideTutorial = check::optionalFlag(j, "hideTutorial", at);
    t.releaseNewCustomer = check::optionalFlag(j, "releaseNewCustomer", at);
    t.DoubleTap = check::optionalFlag(j, "DoubleTap", at);
    t.AutoHide = check::optionalFlag(j, "AutoHide", at);
    t.StartFromNextTutNumber = check::optionalFlag(j, "StartFromNextTutNumber", at);
    t.nextTutorialStepOnClick = check::optionalFlag(j, "nextTutorialStepOnClick", at);
    t.AutoHideAfterNextStep = check::optionalFlag(j, "AutoHideAfterNextStep", at);
    // The step number is demanded only when the tap neither hides the tutorial nor moves on by
    // itself. Otherwise it may be left out and stays 0, but one that is present is still read.
    const bool needsStep = !t.hideTutorial && !t.nextTutorialStepOnClick;
    if (needsStep || j.contains("showTutorialNumber"))
        t.showTutorialNumber = check::count(j, "showTutorialNumber", at);
    return t;
}

std::string authored(std::size_t steps) {
    return steps == 0 ? "(no steps)" : "(steps 0 to " + std::to_string(steps - 1) + ")";
}

/// Every step a restaurant's levels start at or move to must be authored.
void checkSteps(const KitchenTutorial& k, const Place& file) {
    const std::size_t n = k.steps.size();
    // One list of steps serves two restaurants, whose starting steps can differ, as for 1 and 5,
    // so both are tested.
    for (int restaurant : {k.kitchen, k.kitchen + 4}) {
        const auto& levels = firstSteps(restaurant).byLevel;
        for (std::size_t l = 0; l < levels.size(); ++l)
            if (levels[l] < 0 || static_cast<std::size_t>(levels[l]) >= n)
                file.in("restaurant " + std::to_string(restaurant) + " level " + std::to_string(l + 1))
                    .refuse("first step " + std::to_string(levels[l]) + " is not authored " + authored(n));
    }
    for (std::size_t s = 0; s < n; ++s) {
        const int step = static_cast<int>(s);
        for (const TutorialTap& t : k.steps[s].taps) {
            // A tap that ends the tutorial leads nowhere, so its step number is not tested.
            if (t.hideTutorial) continue;
            // A tap with nextTutorialStepOnClick leads to the step after its own, whatever number
            // it carries. On the last step that is out of range: in a list of 5 steps, step 4
            // would show step 5 and is refused.
            const int shows = t.nextTutorialStepOnClick ? step + 1 : t.showTutorialNumber;
            if (shows >= 0 && static_cast<std::size_t>(shows) < n) continue;
            file.in("restaurant " + std::to_string(k.kitchen) + " level " +
                    std::to_string(levelOfStep(k.kitchen, step)))
                .refuse("step " + std::to_string(step) + " shows step " + std::to_string(shows) +
                        ", which is not authored " + authored(n));
        }
    }
}

/// The steps of one kitchen or screen, each checked where it stands.
std::vector<TutorialStep> readSteps(const json& entry, const Place& at) {
    std::vector<TutorialStep> out;
    const json& steps = check::list(entry, "steps", at);
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const Place stepAt = at.in("step " + std::to_string(s));
        check::onlyFields(steps[s], {"step", "hint", "taps"}, stepAt);
        // Steps are found by index, so the number written in each must equal its place in the
        // list, counted from 0. A step inserted in the middle means renumbering those after it.
        check::requirePosition(check::integer(steps[s], "step", stepAt), "step", static_cast<int>(s), stepAt);
        TutorialStep step;
        step.hint = check::text(steps[s], "hint", stepAt);
        // A term missing from the localisation would show its raw name to the player.
        stepAt.require(engine::Localisation::translate(step.hint) != step.hint,
                       "hint \"" + step.hint + "\" is not a localised term");
        const json& taps = check::filledList(steps[s], "taps", stepAt);
        for (std::size_t t = 0; t < taps.size(); ++t)
            step.taps.push_back(readTap(taps[t], stepAt.then("tap " + std::to_string(t + 1))));
        out.push_back(std::move(step));
    }
    return out;
}

/// A screen's taps may only show its own steps.
void checkScreenSteps(const KitchenTutorial& k, const Place& at) {
    const std::size_t n = k.steps.size();
    for (std::size_t s = 0; s < n; ++s)
        for (const TutorialTap& t : k.steps[s].taps) {
            // The same rule as for kitchens, but without a table of starting steps, and the
            // message names the screen instead of a level.
            if (t.hideTutorial) continue;
            const int shows = t.nextTutorialStepOnClick ? static_cast<int>(s) + 1 : t.showTutorialNumber;
            if (shows < 0 || static_cast<std::size_t>(shows) >= n)
                at.refuse("step " + std::to_string(s) + " shows step " + std::to_string(shows) +
                          ", which is not authored " + authored(n));
        }
}

std::vector<KitchenTutorial> readTutorials(const json& doc, const std::string& path) {
    const Place file(path);
    file.require(doc.is_object(), "must be an object with a list \"kitchens\"");
    check::onlyFields(doc, {"kitchens", "screens"}, file);
    const json& kitchens = check::list(doc, "kitchens", file);
    std::vector<KitchenTutorial> out;
    for (std::size_t i = 0; i < kitchens.size(); ++i) {
        const json& entry = kitchens[i];
        // Until the kitchen number has been read and accepted, messages can only name the entry by
        // its position; afterwards they name the kitchen.
        Place at = file.in("kitchens " + std::to_string(i + 1));
        check::onlyFields(entry, {"kitchen", "steps"}, at);
        KitchenTutorial k;
        k.kitchen = check::integer(entry, "kitchen", at);
        at.require(k.kitchen >= 1 && k.kitchen <= 4, check::valueOf("kitchen", k.kitchen) + " is not 1 to 4");
        // kitchenTutorial returns the first match, so a second entry for the same kitchen would
        // never be used.
        for (const KitchenTutorial& other : out)
            at.require(other.kitchen != k.kitchen, check::valueOf("kitchen", k.kitchen) + " is listed twice");
        at = file.in("kitchen " + std::to_string(k.kitchen));
        k.steps = readSteps(entry, at);
        // The whole file is passed as the place, because checkSteps adds the restaurant and level
        // itself.
        checkSteps(k, file);
        out.push_back(std::move(k));
    }
    // The screens are optional; a document with kitchens alone is complete.
    if (!doc.contains("screens")) return out;
    const json& screens = check::list(doc, "screens", file);
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const json& entry = screens[i];
        Place at = file.in("screens " + std::to_string(i + 1));
        check::onlyFields(entry, {"screen", "steps"}, at);
        // kitchen keeps its default 0 here, which no restaurant maps to, so a screen's steps are
        // not taken for a kitchen's.
        KitchenTutorial k;
        k.screen = check::text(entry, "screen", at);
        // Only these screens run a tutorial of their own.
        at.require(k.screen == "InteriorUpgrade" || k.screen == "Map",
                   "screen \"" + k.screen + "\" has no tutorial mode");
        for (const KitchenTutorial& other : out)
            at.require(other.screen != k.screen, "screen \"" + k.screen + "\" is listed twice");
        at = file.in("screen " + k.screen);
        k.steps = readSteps(entry, at);
        // A visit left after the tap that stores the resume mark starts again at step 2; the map's
        // lesson opens the kitchen screen at steps 3 and 5 and the restaurant popup at step 6.
        if (k.screen == "InteriorUpgrade")
            at.require(k.steps.size() > 2,
                       "needs at least 3 steps: a resumed visit starts at step 2 " + authored(k.steps.size()));
        else
            at.require(k.steps.size() > 6, "needs at least 7 steps: step 6 opens the restaurant popup " +
                                               authored(k.steps.size()));
        checkScreenSteps(k, at);
        out.push_back(std::move(k));
    }
    return out;
}

} // namespace

// Levels count from 1 and the list from 0: restaurant 1, level 3 gives 15. Restaurant 5 has four
// entries, so its level 5 gives -1.
int tutorialFirstStep(int restaurant, int level) {
    const auto& levels = firstSteps(restaurant).byLevel;
    if (level < 1 || static_cast<std::size_t>(level) > levels.size()) return -1;
    return levels[static_cast<std::size_t>(level - 1)];
}

// The flag is built from the restaurant, not the kitchen, so restaurants 1 and 5 keep separate
// flags although they share steps.
std::string tutorialDoneFlag(int restaurant, int level) {
    return "TutRes" + std::to_string(restaurant) + "Level" + std::to_string(level);
}

// The size of the list is also the last level, because each list starts at level 1 and has no
// gaps: 10 for restaurant 1, 4 for restaurant 5.
int lastTutorialLevel(int restaurant) {
    return static_cast<int>(firstSteps(restaurant).byLevel.size());
}

// The pointer refers to an element of the caller's vector and is valid only as long as that vector
// is neither changed nor destroyed.
const KitchenTutorial* kitchenTutorial(const std::vector<KitchenTutorial>& tutorials, int restaurant) {
    if (restaurant < 1 || restaurant > 8) return nullptr;
    const int kitchen = (restaurant - 1) % 4 + 1;
    for (const KitchenTutorial& k : tutorials)
        if (k.kitchen == kitchen && k.screen.empty()) return &k;
    return nullptr;
}

bool loadTutorialSteps(const std::string& path, std::vector<KitchenTutorial>& out, std::string& error) {
    return check::loadFile(path, out, error, readTutorials);
}

// An empty name finds nothing, since kitchen entries, whose screen is empty, are passed over.
const KitchenTutorial* screenTutorial(const std::vector<KitchenTutorial>& tutorials, const std::string& screen) {
    for (const KitchenTutorial& k : tutorials)
        if (!k.screen.empty() && k.screen == screen) return &k;
    return nullptr;
}
