// The first-visit tutorial of the map: its stepping rules on a small canvas of three buttons, and the
// map's own lesson (PLAY, then the restaurant popup's PLAY) on the game's map scene.
#include "MapFixture.h"

#include "level/kitchen/TutorialChild.h"
#include "map/TutorialClickHome.h"
#include "map/TutorialControllerHome.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "profile/GlobalFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Node;
using engine::Prefs;

// Holds the index of the step shown while the lesson runs and is deleted when it ends.
constexpr const char* kMapStep = "TutMapHome_step";

// Builds one step: a tap on `target`, a path below the canvas, leads to step `shows`. When `ends`
// is set the tap finishes the tutorial instead, and `shows` becomes the number stored under the
// done key: tapOn("C", 7, true) stores 7, although there is no step 7.
HomeTutorialStep tapOn(const std::string& target, int shows, bool ends = false) {
    HomeTutorialStep s;
    s.target = target;
    s.showTutorialNumber = shows;
    s.hideTutorial = ends;
    return s;
}

/// A canvas with the buttons "A", "B" and "C" side by side and a controller whose steps are authored
/// per test; step n is the hidden node "Step"n with its TutorialChild.
struct HomeTutorial : MapFixture {
    // Set by build(), and set again by each revisit(), since the controller of the scene before is
    // gone by then.
    TutorialControllerHome* tut = nullptr;

    // Each call adds its own buttons and controller to the current canvas, so a second build in
    // one test needs emptyScene() first.
    void build(const std::vector<HomeTutorialStep>& steps, bool map = true, bool match3 = false) {
        // The buttons are centred at -3, 0 and 3 and are one unit wide, so they do not overlap and
        // a tap reaches just one of them.
        float x = -3;
        for (const char* name : {"A", "B", "C"}) {
            Node* b = canvas->addChild(name);
            b->localPosition = {x, 0, 0};
            b->size = {1, 1};
            b->addComponent<engine::Button>();
            x += 3;
        }
        Node* root = world.createNode("TutorialControllerHome");
        // The controller wakes only after the lambda has run, so it finds its mode, its steps and
        // their nodes in place. Woken earlier, it would find no steps to show.
        world.buildThenWake(root, [&] {
            tut = root->addComponent<TutorialControllerHome>();
            tut->MapTutorial = map;
            tut->Match3Tutorial = match3;
            tut->steps = steps;
            for (size_t i = 0; i < steps.size(); ++i) {
                Node* s = root->addChild("Step" + std::to_string(i));
                s->addComponent<TutorialChild>();
                // The step nodes start hidden, so a step seen later was shown by the controller.
                s->setActive(false);
                tut->Tutorial.emplace_back(s);
            }
        });
        frames(1);
    }
    /// A new scene on the same profile: the screen visited again.
    void revisit(const std::vector<HomeTutorialStep>& steps) {
        // Only the scene is replaced. The stored progress stays, which is what a returning player
        // brings.
        emptyScene();
        build(steps);
    }
    /// A scene with nothing but a canvas.
    void emptyScene() {
        // Registered on first use only, since one test may empty the scene several times.
        if (!world.hasScene("Empty")) world.registerScene("Empty", [](engine::World&) {});
        world.loadScene("Empty");
        // The canvas of the scene that was left went with it, so the fixture's pointer has to move
        // to the new one.
        canvas = world.createNode("Canvas");
        canvas->tag = "Canvas";
    }
    void tap(const std::string& path) {
        ASSERT_TRUE(world.tapNode(canvas->find(path))) << path;
        frames(1);
    }
    TutorialChild* child(int step) { return tut->Tutorial[static_cast<size_t>(step)]->getComponent<TutorialChild>(); }
    bool stepShown(int step) { return tut->Tutorial[static_cast<size_t>(step)]->activeSelf(); }
};

TEST_F(HomeTutorial, TheFirstVisitShowsStepZeroStoresItAtOnceAndStaysDrawnLast) {
    build({tapOn("A", 1), tapOn("B", 2), tapOn("C", 0, true)});
    EXPECT_TRUE(TutorialControllerHome::isTutorial);
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 0);
    EXPECT_TRUE(stepShown(0));
    EXPECT_FALSE(stepShown(1));
    // Asked before the value, because a stored 0 could not be told from a missing key by GetInt
    // alone.
    ASSERT_TRUE(Prefs::HasKey(kMapStep));
    EXPECT_EQ(Prefs::GetInt(kMapStep), 0);
    EXPECT_FALSE(Prefs::HasKey("TutMapHome")) << "the done key means done; the progress has its own";
    EXPECT_EQ(tut->pointedTarget(), canvas->find("A"));
    EXPECT_EQ(canvas->children().back().get(), tut->node()) << "moved under the canvas, drawn last";

    canvas->addChild("Popup"); // opened later, drawn above it until the next frame
    frames(1);
    EXPECT_EQ(canvas->children().back().get(), tut->node()) << "still above a popup opened after it";
}

// Walks the lesson from the first tap to the last, then opens the screen again to see that a
// finished lesson stays silent.
TEST_F(HomeTutorial, TapsStepOnInOrderAndTheEndingTapStoresItsNumberForGood) {
    const std::vector<HomeTutorialStep> steps = {tapOn("A", 1), tapOn("B", 2), tapOn("C", 7, true)};
    build(steps);
    tap("B"); // not this step's target
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 0);
    tap("A");
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 1);
    EXPECT_EQ(Prefs::GetInt(kMapStep), 1);
    EXPECT_EQ(tut->pointedTarget(), canvas->find("B"));
    tap("B");
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 2);
    tap("C");
    EXPECT_FALSE(TutorialControllerHome::isTutorial);
    EXPECT_EQ(Prefs::GetInt("TutMapHome"), 7) << "the ending tap's number";
    EXPECT_FALSE(Prefs::HasKey(kMapStep)) << "no progress left for a finished tutorial";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(stepShown(i));
    EXPECT_EQ(tut->pointedTarget(), nullptr);

    revisit(steps);
    EXPECT_FALSE(TutorialControllerHome::isTutorial);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(stepShown(i)) << "nothing shows on a later visit";
    // With the done key stored the controller switches itself off instead of waiting for taps.
    EXPECT_FALSE(tut->isActiveAndEnabled());
    tap("A");
    EXPECT_FALSE(TutorialControllerHome::isTutorial) << "and its targets start nothing";
    EXPECT_EQ(Prefs::GetInt("TutMapHome"), 7);
}

// Covers both kinds of stored progress: a valid index, which is resumed, and one beyond the
// authored steps, which falls back to step 0.
TEST_F(HomeTutorial, AnInterruptedTutorialResumesAtItsStep) {
    const std::vector<HomeTutorialStep> steps = {tapOn("A", 1), tapOn("B", 2), tapOn("C", 2, true)};
    build(steps);
    tap("A");
    tap("B");
    ASSERT_EQ(TutorialControllerHome::CurrentStep, 2);

    revisit(steps); // the player left the screen before the ending tap
    EXPECT_TRUE(TutorialControllerHome::isTutorial);
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 2);
    EXPECT_TRUE(stepShown(2));
    EXPECT_FALSE(stepShown(0));
    tap("C");
    EXPECT_TRUE(Prefs::HasKey("TutMapHome")) << "the resumed tutorial can still finish";

    // While the done key exists the tutorial does not run, so it has to go before the progress is
    // looked at again. The index 9 lies outside the three steps.
    Prefs::DeleteKey("TutMapHome");
    Prefs::SetInt(kMapStep, 9); // a step no longer authored
    revisit(steps);
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 0) << "starts over";
}

TEST_F(HomeTutorial, ASecondTapOnTheSameTargetBeforeTheNextStepIsIgnored) {
    // A taps for every step; step 1 forces its successor, so a second processed tap would show step 2.
    HomeTutorialStep any = tapOn("A", 1);
    build({any, tapOn("B", 1), tapOn("C", 0, true)});
    // Puts a click component on A by hand, so that the test can call its handler twice with no
    // frame in between.
    auto* click = canvas->find("A")->addComponent<TutorialClickHome>();
    click->showTutorialNumber = 1;
    // Makes a wrongly counted second tap visible: asked for step 1 while on step 1, a forcing step
    // would move on to 2.
    child(1)->forceNextTutorial = true;
    frames(1);
    click->ShowHideTutorial();
    ASSERT_EQ(TutorialControllerHome::CurrentStep, 1);
    EXPECT_TRUE(click->alreadyClicked);
    click->ShowHideTutorial();
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 1) << "ignored until another step shows";

    // Forcing has to be off first, or the call below would leave step 1 for step 2 instead of
    // showing step 0.
    child(1)->forceNextTutorial = false;
    tut->ActiveTutorial(0); // another step shows: the last target may count again
    EXPECT_FALSE(click->alreadyClicked);
    // The click counts again and leads from step 0 to step 1.
    click->ShowHideTutorial();
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 1);
}

// A forcing step overrides the step asked for with its own successor. The first step and the last
// are exempt, the last having no successor.
TEST_F(HomeTutorial, AForcingStepMovesToItsSuccessorWhateverIsAsked) {
    struct Case {
        const char* what;
        int from, asked, expected;
    };
    const Case cases[] = {
        {"a forcing step shows the following step", 1, 0, 2},
        {"the last step cannot force: the asked step shows", 3, 1, 1},
        {"step 0 never forces", 0, 3, 3},
    };
    build({tapOn("A", 1), tapOn("A", 1), tapOn("A", 1), tapOn("A", 1)});
    int events = 0;
    // Only step 2 carries an event, so the count tells whether the step shown ran its own and the
    // others stayed out of it.
    child(2)->CustomTutorialEvent.push_back([&] { ++events; });
    for (const Case& c : cases) {
        // Every step forces in every row, so what differs is where the move starts. The first row
        // also shows that one call moves one step: from 1 it stops at 2, though 2 forces as well.
        for (int i = 0; i < 4; ++i) child(i)->forceNextTutorial = true;
        // Places the tutorial at the starting step directly, without showing it or going through
        // the rule under test.
        TutorialControllerHome::CurrentStep = c.from;
        events = 0;
        tut->ActiveTutorial(c.asked);
        EXPECT_EQ(TutorialControllerHome::CurrentStep, c.expected) << c.what;
        EXPECT_TRUE(stepShown(c.expected)) << c.what;
        EXPECT_EQ(Prefs::GetInt(kMapStep), c.expected) << c.what;
        EXPECT_EQ(events, c.expected == 2 ? 1 : 0) << c.what << ": the shown step's event runs";
    }
}

// A's tap asks for step 5 of a tutorial with two. The controller logs it and leaves both the shown
// step and the stored progress at 0.
TEST_F(HomeTutorial, AStepThatIsNotAuthoredIsRefusedAndTheShownStepStays) {
    build({tapOn("A", 5), tapOn("B", 0, true)});
    engine::Log::clear();
    tap("A");
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 0);
    EXPECT_TRUE(stepShown(0));
    EXPECT_EQ(Prefs::GetInt(kMapStep), 0);
    EXPECT_TRUE(engine::Log::contains("Map tutorial: step 5 is not authored"));
}

TEST_F(HomeTutorial, AnAutoHideTargetStepsOnAfterThreeSecondsWithoutATap) {
    HomeTutorialStep wait = tapOn("B", 1);
    wait.AutoHide = true;
    build({wait, tapOn("C", 2), tapOn("A", 0, true)});
    // Stops at 2.8 seconds, and the next run reaches 3.2, so the two checks close in on the
    // three-second limit from both sides.
    frames(static_cast<int>(2.8f / kFrame));
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 0) << "not before three seconds";
    frames(static_cast<int>(0.4f / kFrame));
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 1);
    // The four extra seconds would be enough for a second firing. Step 1's target has no AutoHide,
    // so nothing may move.
    frames(static_cast<int>(4.f / kFrame));
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 1) << "once, and only for its own step";
}

TEST_F(HomeTutorial, ADoubleTapTargetWaitsForItsSecondTap) {
    HomeTutorialStep twice = tapOn("A", 1);
    twice.DoubleTap = true;
    build({twice, tapOn("B", 0, true)});
    tap("A");
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 0) << "one tap is not enough";
    // The pause is too long for a double tap, so the next tap counts as a first one. The tap after
    // that comes a single frame later and completes the pair.
    frames(60); // a second later: two single taps
    tap("A");
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 0);
    tap("A");
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 1) << "two quick taps step on";
}

// Separates two states of a target. One that is gone moves the tutorial to the step's backTo; one
// that is merely covered keeps the step and hides its hand until the cover goes.
TEST_F(HomeTutorial, ATargetGoneSendsTheTutorialBackAndACoveredOneHidesTheHand) {
    HomeTutorialStep inside = tapOn("B", 0, true);
    // Step 0 is the one whose tap would bring B back, so that is where the lesson returns.
    inside.backTo = 0;
    build({tapOn("A", 1), inside});
    // The controller shows and hides the child called "Hand", which the bare steps of build()
    // lack.
    for (Node* s : {tut->Tutorial[0].get(), tut->Tutorial[1].get()}) s->addChild("Hand");
    tap("A");
    ASSERT_EQ(TutorialControllerHome::CurrentStep, 1);
    canvas->find("B")->setActive(false); // its popup closed
    frames(1);
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 0) << "pointed back at what opens it";

    Node* cover = canvas->addChild("Popup"); // an arrival popup over A
    // Twenty units wide around the centre, it reaches from -10 to 10 and so lies over A at -3. The
    // button makes it take taps.
    cover->size = {20, 20};
    cover->addComponent<engine::Button>();
    frames(1);
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 0);
    EXPECT_EQ(tut->pointedTarget(), nullptr) << "nothing is pointed at under a popup";
    EXPECT_FALSE(tut->Tutorial[0]->find("Hand")->activeSelf());
    // The point is A's centre. The tutorial is drawn above the popup, yet the hit goes to the
    // popup.
    EXPECT_EQ(world.hitTest(world.worldToScreen({-3, 0})), cover) << "the popup takes the taps";
    cover->destroy();
    frames(1);
    EXPECT_TRUE(tut->Tutorial[0]->find("Hand")->activeSelf());
}

TEST_F(HomeTutorial, EachModeKeepsItsOwnKeys) {
    struct Case {
        const char* what;
        bool map, match3;
    };
    for (const Case& c : {Case{"map", true, false}, Case{"match-3", false, true}, Case{"both", true, true}}) {
        // Each row starts on an empty profile, or the keys of the row before would show up in its
        // checks.
        Prefs::setStore(engine::ProfileStore::inMemory());
        emptyScene();
        build({tapOn("A", 1), tapOn("B", 3, true)}, c.map, c.match3);
        tap("A");
        // With both modes on, both keys are written. With one on, the other mode's key must stay
        // absent.
        EXPECT_EQ(Prefs::HasKey("TutMapHome_step"), c.map) << c.what;
        EXPECT_EQ(Prefs::HasKey("TutMatch3Home_step"), c.match3) << c.what;
        tap("B");
        EXPECT_FALSE(TutorialControllerHome::isTutorial) << c.what;
        EXPECT_EQ(Prefs::HasKey("TutMapHome"), c.map) << c.what;
        EXPECT_EQ(Prefs::HasKey("TutMatch3Home"), c.match3) << c.what;
        if (c.match3) {
            EXPECT_EQ(Prefs::GetInt("TutMatch3Home"), 3) << c.what;
        }
    }
}

// With neither mode set the controller does not start: step 0 stays hidden and no progress is
// stored.
TEST_F(HomeTutorial, WithoutAModeNothingRuns) {
    build({tapOn("A", 1)}, false, false);
    EXPECT_FALSE(TutorialControllerHome::isTutorial);
    EXPECT_FALSE(stepShown(0));
    EXPECT_FALSE(Prefs::HasKey(kMapStep));
}

/// A node's rectangle in world units: centre and half sizes.
struct Box {
    // Taken from the node's world position as the centre and its size times world scale, halved.
    // Rotation is left out.
    float x, y, hw, hh;
    explicit Box(const Node* n) {
        const engine::Vec3 at = n->worldPosition();
        const engine::Vec2 s = n->worldScale();
        x = at.x, y = at.y, hw = n->size.x * s.x / 2, hh = n->size.y * s.y / 2;
    }
    // Two boxes overlap when their centres are closer than the sum of the half sizes on both axes.
    // Edges that only touch do not count: half widths of 0.5 at centres 1 apart give 1 < 1, which
    // is false.
    bool overlaps(const Box& o) const { return std::abs(x - o.x) < hw + o.hw && std::abs(y - o.y) < hh + o.hh; }
};

/// The game's map scene on a fresh profile.
struct MapLesson : MapFixture {
    // Read anew on each call, because every map that loads brings its own controller.
    TutorialControllerHome* tut() { return TutorialControllerHome::instance.get(); }
    void tap(const std::string& path) {
        Node* n = canvas->find(path);
        ASSERT_NE(n, nullptr) << path;
        ASSERT_TRUE(world.tapNode(n)) << path;
        frames(1);
    }
    // The path makes a failure readable. The empty string covers both a map with no controller and
    // a step that points at nothing at the moment.
    std::string pointed() {
        Node* n = tut() ? tut()->pointedTarget() : nullptr;
        return n ? n->path() : "";
    }
    /// The shown step's hand touches its target and its hint bubble leaves the target in sight.
    void expectLaidOut() {
        Node* step = tut()->Tutorial[static_cast<size_t>(TutorialControllerHome::CurrentStep)].get();
        Node* target = tut()->pointedTarget();
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(Box(step->find("Hand")).overlaps(Box(target))) << target->path();
        EXPECT_FALSE(Box(step->find("Bubble")).overlaps(Box(target))) << target->path();
    }
};

// Goes through the whole lesson, including the detour of closing the popup halfway, then loads the
// map again on the same profile.
TEST_F(MapLesson, TheFirstVisitPointsAtPlayThenAtThePopupsPlayAndEndsThere) {
    loadMap();
    frames(1);
    ASSERT_NE(tut(), nullptr);
    EXPECT_TRUE(TutorialControllerHome::isTutorial);
    EXPECT_EQ(pointed(), "Canvas/PlayBtn/Play");
    Node* step0 = tut()->Tutorial[0].get();
    EXPECT_EQ(textAt(step0, "Bubble/Hint"), "Tap PLAY to open your restaurant.");
    EXPECT_TRUE(step0->find("Hand")->activeInHierarchy());
    expectLaidOut();

    tap("PlayBtn/Play");
    ASSERT_EQ(shownCount("PrePlay"), 1);
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 1);
    // The layout is checked only once the popup has stopped moving, since its boxes are measured
    // in world units.
    frames(30); // the popup's pop-in
    EXPECT_EQ(pointed(), "Canvas/PrePlay/Panel/PlayBtn");
    expectLaidOut();

    // Closing the popup removes step 1's target, and that alone sends the lesson back to step 0.
    tap("PrePlay/Panel/ClosePreplay");
    frames(1);
    EXPECT_EQ(shownCount("PrePlay"), 0);
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 0) << "a closed popup points back at PLAY";
    EXPECT_EQ(pointed(), "Canvas/PlayBtn/Play");

    tap("PlayBtn/Play");
    frames(30);
    EXPECT_EQ(shownCount("PrePlay"), 1) << "one popup, not one from the tap and one from the lesson";
    // The tap on the popup's own PLAY ends the lesson: the done key appears and the progress key
    // goes.
    tap("PrePlay/Panel/PlayBtn");
    EXPECT_FALSE(TutorialControllerHome::isTutorial);
    EXPECT_TRUE(Prefs::HasKey("TutMapHome"));
    EXPECT_FALSE(Prefs::HasKey(kMapStep));

    loadMap();
    frames(2);
    EXPECT_FALSE(TutorialControllerHome::isTutorial) << "never again";
    EXPECT_EQ(pointed(), "");
    EXPECT_EQ(shownCount("PrePlay"), 0);
}

// The stored step 1 points into a popup, so what happens on return depends on whether that popup
// is up. Without it the lesson falls back to PLAY, and with it the lesson carries on.
TEST_F(MapLesson, LeftAtThePopupItResumesThereWhenThePopupIsUp) {
    loadMap();
    tap("PlayBtn/Play");
    ASSERT_EQ(Prefs::GetInt(kMapStep), 1);

    loadMap(); // the player went away with the popup open; the new map has none
    frames(2);
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 0) << "pointed at what opens it";
    EXPECT_EQ(shownCount("PrePlay"), 0) << "the lesson opens nothing by itself";

    // A level won meanwhile: the arrival opens the restaurant popup, and the lesson points into it.
    Prefs::SetInt(kMapStep, 1);
    // Level 2 as the current level, with a stored result for level 1, is the profile of a player
    // who has won once.
    Prefs::SetInt("currentRestaurantLevel", 2);
    Prefs::SetIntArray("Restaurant1_level_1", {1, 3, 100, 10, 0, 5, 5});
    loadMap();
    frames(30);
    EXPECT_EQ(shownCount("PrePlay"), 1);
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 1);
    EXPECT_EQ(pointed(), "Canvas/PrePlay/Panel/PlayBtn");
    tap("PrePlay/Panel/PlayBtn");
    EXPECT_TRUE(Prefs::HasKey("TutMapHome"));
}

// The lesson is drawn over the popup but must not block it: the popup's button stays reachable,
// and the hand disappears until PLAY is uncovered.
TEST_F(MapLesson, APopupOverPlayTakesItsTapsAndTheHandWaitsForIt) {
    loadMap();
    frames(1);
    // 130 points pass the 125 that level 2 needs, so the open map shows its level-up popup.
    GlobalFunctions::AddGameXP(130); // a level-up, shown over the map
    frames(2);
    ASSERT_EQ(shownCount("LevelUp"), 1);
    Node* collect = canvas->find("LevelUp/Panel/Collect");
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(TutorialControllerHome::reachable(collect)) << "the lesson's pictures take no taps";
    EXPECT_EQ(pointed(), "") << "the hand waits while the popup covers PLAY";
    // PLAY is covered, not gone, so the lesson stays on its step.
    EXPECT_EQ(TutorialControllerHome::CurrentStep, 0);
    canvas->find("LevelUp")->destroy();
    frames(2);
    EXPECT_EQ(pointed(), "Canvas/PlayBtn/Play");
}

} // namespace
