/*
 * Checks the tutorial step data from two sides: the shipped file must load and let each tutorial
 * level reach an end, and damaged copies of it must be refused with one exact error line. Each
 * damaged copy starts from a fresh parse of the shipped file and is written to a temporary
 * directory, so the shipped file is only read. The expected messages quote its step numbers, so
 * adding or removing shipped steps can mean updating them.
 */
#include "data/TutorialSteps.h"
#include "data/Content.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

using nlohmann::json;

const std::string shippedDir = std::string(SIZZLEMOOR_SOURCE_DIR) + "/content";
const std::string shipped = shippedDir + "/tutorials.json";

json real() {
    std::ifstream in(shipped);
    return json::parse(in);
}

/// The taps of step s of kitchen k (kitchen k is listed k-th).
json& taps(json& doc, int k, int s) {
    // Kitchens count from 1 and steps from 0: taps(d, 1, 9) is kitchens[0], steps[9]. The
    // reference points into doc, so changes made through it damage the document itself.
    return doc["kitchens"][k - 1]["steps"][s]["taps"];
}

class TutorialFile : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's directory.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sizzlemoor-tutorials-" + std::to_string(::getpid()));
    std::string path = (dir / "tutorials.json").string();

    void SetUp() override {
        std::string error;
        // The hints are checked against the localisation, which the content loads first.
        if (!Content::loaded()) {
            // Loaded content stays for later tests in the same process, so this runs only when
            // nothing has been loaded yet.
            ASSERT_TRUE(Content::load(shippedDir, error)) << error;
        }
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the loader opens it.
    void write(const json& doc) { std::ofstream(path) << doc.dump(1); }
};

TEST_F(TutorialFile, TheShippedStepsCoverEveryTutorialLevelOfEveryRestaurant) {
    std::vector<KitchenTutorial> tutorials;
    std::string error;
    ASSERT_TRUE(loadTutorialSteps(shipped, tutorials, error)) << error;
    for (int r = 1; r <= 8; ++r) {
        const KitchenTutorial* k = kitchenTutorial(tutorials, r);
        ASSERT_NE(k, nullptr) << "restaurant " << r;
        // Eight restaurants share four kitchens: restaurant 5 gives (5 - 1) % 4 + 1 = 1, and
        // restaurant 8 gives 4.
        EXPECT_EQ(k->kitchen, (r - 1) % 4 + 1);
        for (int l = 1; l <= lastTutorialLevel(r); ++l) {
            const int first = tutorialFirstStep(r, l);
            // A first step of -1 turns into a huge unsigned value in the cast and fails here as
            // well.
            ASSERT_LT(static_cast<size_t>(first), k->steps.size()) << "restaurant " << r << " level " << l;
            // Every level's tutorial can end: following its taps from its first step reaches an ending tap.
            int s = first;
            // The limit of 30 taps stops a tutorial that loops; s is then still a step number and
            // the check below fails.
            for (int n = 0; n < 30 && s >= 0; ++n) {
                // Only the first tap of a step is followed. Its target needs no range check,
                // because loading refuses a tap that shows a missing step.
                const TutorialTap& t = k->steps[static_cast<size_t>(s)].taps.front();
                s = t.hideTutorial ? -1 : t.nextTutorialStepOnClick ? s + 1 : t.showTutorialNumber;
            }
            EXPECT_EQ(s, -1) << "restaurant " << r << " level " << l << " never ends";
        }
    }
    EXPECT_EQ(tutorialFirstStep(1, 11), -1);
    EXPECT_EQ(tutorialFirstStep(5, 5), -1);
    EXPECT_NE(screenTutorial(tutorials, "InteriorUpgrade"), nullptr);
    EXPECT_NE(screenTutorial(tutorials, "Map"), nullptr);
    EXPECT_EQ(kitchenTutorial(tutorials, 1)->screen, "") << "a screen is never taken for a kitchen";
}

TEST_F(TutorialFile, ABrokenFileIsRefusedWithOneLineNamingRestaurantLevelAndStep) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        std::string expected; // after "<path>: "
    };
    const std::vector<Case> cases = {
        {"a tap showing a step past the end", [](json& d) { taps(d, 1, 9)[0]["showTutorialNumber"] = 30; },
         "restaurant 1 level 2: step 9 shows step 30, which is not authored (steps 0 to 22)"},
        {"the next step of the last one",
         [](json& d) {
             // The ending flag is removed first, since a tap that hides the tutorial leads to no
             // further step. Step 20 is the last, so "next" then means 21.
             json& t = taps(d, 3, 20)[0];
             t.erase("hideTutorial");
             t["nextTutorialStepOnClick"] = true;
         },
         "restaurant 3 level 5: step 20 shows step 21, which is not authored (steps 0 to 20)"},
        {"a level's first step missing",
         [](json& d) {
             // Steps 0 to 16 remain, which leaves the earlier levels their first steps and takes
             // away the one where level 5 starts.
             auto& steps = d["kitchens"][0]["steps"];
             steps.erase(steps.begin() + 17, steps.end());
         },
         "restaurant 1 level 5: first step 17 is not authored (steps 0 to 16)"},
        {"a hint with no text", [](json& d) { d["kitchens"][1]["steps"][2]["hint"] = "NoSuchTerm"; },
         "kitchen 2 step 2: hint \"NoSuchTerm\" is not a localised term"},
        {"a step out of order", [](json& d) { d["kitchens"][3]["steps"][4]["step"] = 5; },
         "kitchen 4 step 4: step (5) does not match its position 4"},
        {"a tap without a target", [](json& d) { taps(d, 2, 0)[0].erase("target"); },
         "kitchen 2 step 0: tap 1: missing field target"},
        {"a misspelt setting", [](json& d) { taps(d, 1, 0)[0]["AutoHyde"] = true; },
         "kitchen 1 step 0: tap 1: unknown field AutoHyde"},
        {"a kitchen twice", [](json& d) { d["kitchens"][1]["kitchen"] = 1; },
         "kitchens 2: kitchen (1) is listed twice"},
        {"a screen's tap past its steps",
         [](json& d) { d["screens"][1]["steps"][0]["taps"][0]["showTutorialNumber"] = 7; },
         "screen InteriorUpgrade: step 0 shows step 7, which is not authored (steps 0 to 2)"},
        {"a screen with no tutorial mode", [](json& d) { d["screens"][1]["screen"] = "Map2"; },
         "screens 2: screen \"Map2\" has no tutorial mode"},
        {"a map lesson that ends before the restaurant popup",
         [](json& d) {
             // Steps 0 to 5 remain. Taps that showed step 6 are pointed at step 5, so the minimum
             // length is the rule that is broken and not the one about missing steps.
             auto& steps = d["screens"][0]["steps"];
             steps.erase(steps.begin() + 6, steps.end());
             for (auto& step : steps)
                 for (auto& tap : step["taps"])
                     if (tap.value("showTutorialNumber", 0) == 6) tap["showTutorialNumber"] = 5;
         },
         "screen Map: needs at least 7 steps: step 6 opens the restaurant popup (steps 0 to 5)"},
        {"a screen too short to resume at step 2",
         [](json& d) {
             // Step 1 gets a single ending tap so that nothing refers to the removed step 2.
             // json::array keeps the outer braces an array, while the inner pairs become one
             // object.
             auto& steps = d["screens"][1]["steps"];
             steps.erase(steps.begin() + 2, steps.end());
             steps[1]["taps"] = json::array({{{"target", "BackBtn"}, {"hideTutorial", true}}});
         },
         "screen InteriorUpgrade: needs at least 3 steps: a resumed visit starts at step 2 (steps 0 to 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = real();
        c.breakIt(doc);
        write(doc);
        std::vector<KitchenTutorial> out;
        std::string error;
        EXPECT_FALSE(loadTutorialSteps(path, out, error));
        // Comparing the whole text also proves that a single problem is reported.
        EXPECT_EQ(error, path + ": " + c.expected);
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

} // namespace
