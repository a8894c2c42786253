// Scene changes: the overlay loader, the progress-bar loader, the first level and the scene controls.
#include "data/Content.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/GoToScene.h"
#include "profile/GotoSceneButtonController.h"
#include "profile/InitialLoading.h"
#include "profile/LoadingHandler.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives the scene-changing components through a real World, one step of 1/60 second at a time,
// and judges them by the scene name, the log and the profile. SetUp gives each test an empty
// in-memory profile, the loaded content, three tiny scenes and an empty loading template, then
// enters Here. A test attaches a component with add, triggers it and lets run or single steps
// carry its work forward. The store and GlobalFunctions::isLoadingScene are global, so both are
// reset before the first scene loads.
struct SceneControls : ::testing::Test {
    World world;
    void SetUp() override {
        Prefs::setStore(ProfileStore::inMemory());
        std::string error;
        ASSERT_TRUE(Content::load(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content", error)) << error;
        GlobalFunctions::isLoadingScene = false;
        for (const char* name : {"Here", "There", "Restaurant1"})
            world.registerScene(name, [name](World& w) { w.createNode(std::string("In") + name); });
        world.registerTemplate("Game/Loading", [](Node&) {});
        world.loadScene("Here");
    }
    void run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 3.2 seconds gives 192 steps even
        // if the product lands just under 192.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.step(1 / 60.f);
    }
    template <class T>
    T* add(const std::string& name) {
        Node* n = world.createNode(name);
        T* c = nullptr;
        // c is filled inside the callback, so the returned pointer relies on buildThenWake having
        // run it by the time it returns.
        world.buildThenWake(n, [&] { c = n->addComponent<T>(); });
        return c;
    }
};

} // namespace

TEST_F(SceneControls, TheFirstLevelStartsOnceAndMarksThePlayerAsStarted) {
    add<InitialLoading>("InitialLoading");
    run(3.2);
    EXPECT_EQ(world.sceneName(), "Restaurant1");
    EXPECT_EQ(Prefs::GetInt("AlreadyStarted"), 1);

    world.loadScene("Here");
    // Held through a Handle because the node is expected to be destroyed during the run; a raw
    // pointer could not be tested afterwards.
    Handle<Node> again(add<InitialLoading>("InitialLoading")->node());
    run(3.2);
    EXPECT_EQ(world.sceneName(), "Here") << "a player who has started before stays where they are";
    EXPECT_FALSE(again) << "the control removes itself";
}

TEST_F(SceneControls, GoToSceneActsOnlyOnceAndNamesItsSceneInTheLog) {
    auto* go = add<GoToScene>("Go");
    go->sceneName = "There";
    Log::take();
    go->GoToSceneNow();
    go->GoToSceneNow();
    auto lines = Log::take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "There"), 1);
    run(3.2);
    EXPECT_EQ(world.sceneName(), "There");
}

TEST_F(SceneControls, TheButtonControllerLoadsAtOnceWithoutTheOverlay) {
    add<GotoSceneButtonController>("Button")->GotoSceneName = "There";
    world.find("Button")->getComponent<GotoSceneButtonController>()->OnButtonPressed();
    // A single step is all this control gets, where the tests above allow 3.2 seconds.
    world.step(1 / 60.f);
    EXPECT_EQ(world.sceneName(), "There");
}

TEST_F(SceneControls, TheProgressBarLoaderFillsAndLoadsOneSceneInItsLife) {
    auto* handler = add<LoadingHandler>("Loader");
    Node* panel = world.createNode("Panel");
    panel->setActive(false);
    Node* frame = panel->addChild("Frame");
    Node* bar = frame->addChild("Bar");
    auto* fill = bar->addComponent<Image>();
    handler->processbar = bar;
    handler->loaderContent = panel;
    // The handler hosts the routine and fill is read after the change, so both nodes have to
    // outlive the scene Here.
    world.dontDestroyOnLoad(handler->node());
    world.dontDestroyOnLoad(panel);
    Log::take();
    handler->startRoutine(handler->HandleLoading("There", 0.5f));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
    run(2);
    EXPECT_EQ(world.sceneName(), "There");
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    auto lines = Log::take();
    EXPECT_EQ(lines.front(), "HandleLoading....");
    EXPECT_EQ(lines.back(), "Done");

    handler->startRoutine(handler->HandleLoading("Here", 0.5f));
    // Longer than the 2 seconds in which the first load finished, so a second load would have had
    // time to show.
    run(3);
    EXPECT_EQ(world.sceneName(), "There") << "a handler loads one scene in its life";
}

TEST_F(SceneControls, ALaterProgressBarLoaderRemovesItself) {
    Handle<LoadingHandler> first(add<LoadingHandler>("First"));
    world.dontDestroyOnLoad(first->node());
    Handle<Node> second(add<LoadingHandler>("Second")->node());
    world.step(1 / 60.f);
    EXPECT_FALSE(second);
    EXPECT_EQ(LoadingHandler::loading.get(), first.get());
}
