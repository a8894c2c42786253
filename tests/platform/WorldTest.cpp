// The engine's contract with the game: hook order, queued changes, handles, timers and routines.
#include "platform/World.h"

#include "platform/Image.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Points at the running fixture's log between SetUp and TearDown and is null otherwise, in which
// case Recorder notes nothing.
std::vector<std::string>* g_calls = nullptr;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void note(const std::string& hook) {
        if (g_calls) g_calls->push_back(id + "." + hook);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
};

/// A tap target that counts its taps, and a picture that takes taps without handling them.
struct Tappable : Component {
    int taps = 0;
    // Marks the node as one that handles taps, so a tap landing on a child without a handler can
    // bubble up to it.
    bool handlesTap() const override { return true; }
    void onTap() override { ++taps; }
};
struct Cover : Component {
    bool blocksTaps() const override { return true; }
};

struct WorldTest : ::testing::Test {
    World world;
    std::vector<std::string> calls;
    void SetUp() override { g_calls = &calls; }
    // calls is declared after world and so is destroyed before it. Clearing the pointer here keeps
    // a hook that runs while the world is torn down from writing into a dead vector.
    void TearDown() override { g_calls = nullptr; }
    // Hands over the log and leaves it empty, so each expectation covers only the hooks since the
    // last take.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }
};

} // namespace

TEST_F(WorldTest, HooksRunInLifecycleOrder) {
    Node* n = world.createNode("A");
    n->addComponent<Recorder>("a");
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"a.awake", "a.onEnable"}));
    world.step(1 / 60.f);
    world.step(1 / 60.f);
    // Two steps give one start, placed just before the first update, and two updates.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"a.start", "a.update", "a.update"}));
    n->setActive(false);
    // A step while the node is hidden must add no update to the log, and showing the node again
    // must repeat neither awake nor start.
    world.step(1 / 60.f);
    n->setActive(true);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"a.onDisable", "a.onEnable"}));
    n->destroy();
    EXPECT_TRUE(calls.empty()) << "freeing waits for the end of the frame";
    world.step(1 / 60.f);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"a.onDisable", "a.onDestroy"}));
}

TEST_F(WorldTest, UpdatesFollowTheTreeAsItIsReorderedMovedUnderAHiddenNodeAndShownAgain) {
    Node* a = world.createNode("A");
    Node* b = world.createNode("B");
    a->addComponent<Recorder>("a");
    b->addComponent<Recorder>("b");
    world.step(1 / 60.f);
    // Drops the awake, onEnable, start and first update calls, so that the checks below see only
    // the effects of the moves.
    takeCalls();
    // Index 0 puts b ahead of a among the root nodes, and the next step's updates have to follow
    // that order.
    b->setSiblingIndex(0);
    world.step(1 / 60.f);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"b.update", "a.update"}));

    Node* hidden = world.createNode("Hidden");
    hidden->setActive(false);
    Node* inner = hidden->addChild("Inner");
    // a stays active itself but now has a hidden ancestor, so the move alone brings its onDisable
    // and the next step updates only b.
    a->setParent(inner);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_FALSE(inner->activeInHierarchy()) << "made under a hidden node";
    world.step(1 / 60.f);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"a.onDisable", "b.update"}));
    // onEnable is logged before the step's updates. a is now updated after b because its new
    // ancestor Hidden comes later in the tree than B.
    hidden->setActive(true);
    EXPECT_TRUE(a->activeInHierarchy());
    world.step(1 / 60.f);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"a.onEnable", "b.update", "a.update"}));
    // Once a is back at the root, hiding its former parent must no longer reach it.
    a->setParent(nullptr);
    inner->setActive(false);
    EXPECT_TRUE(a->activeInHierarchy()) << "no longer under the hidden node";
}

namespace {
struct StartsOnly : Component {
    int starts = 0;
    void start() override { ++starts; }
};
// With a virtual destructor and a field of its own, this base takes up room at the front of Mixed,
// so the Component part lies at another address.
struct Elsewhere {
    virtual ~Elsewhere() = default;
    int weight = 7;
};
/// Component is not its first base: a cast to it moves the pointer.
struct Mixed : Elsewhere, Component {};
} // namespace

TEST_F(WorldTest, AComponentThatOnlyStartsStartsOnceAndCastsFindTheirComponentEveryTime) {
    Node* n = world.createNode("N");
    // This type overrides start but not update, so three steps show that having no update neither
    // skips its start nor repeats it.
    auto* s = n->addComponent<StartsOnly>();
    Mixed* m = n->addComponent<Mixed>();
    for (int i = 0; i < 3; ++i)
        world.step(1 / 60.f);
    EXPECT_EQ(s->starts, 1);
    Node* other = world.createNode("Other");
    other->addComponent<Recorder>("r");
    // The second round is answered from what the first cast of each concrete type found.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(n->getComponent<Mixed>(), m);
        // Reading weight through the result shows that the cast moved the pointer back to the
        // whole object; an unadjusted pointer would read other memory.
        EXPECT_EQ(n->getComponent<Mixed>()->weight, 7);
        EXPECT_EQ(n->getComponent<StartsOnly>(), s);
        EXPECT_EQ(n->getComponent<Recorder>(), nullptr);
        EXPECT_EQ(other->getComponent<Mixed>(), nullptr);
        EXPECT_NE(other->getComponent<Recorder>(), nullptr);
        // Mixed was added second, so it is entry 1. The list holds Component pointers, hence the
        // cast back to Component before the addresses are compared.
        EXPECT_EQ(static_cast<Component*>(n->getComponent<Mixed>()), n->components()[1].get());
    }
}

TEST_F(WorldTest, ABuiltTreeWakesOnlyOnceFullyBuiltAndHiddenNodesWakeWhenShown) {
    Node* root = world.createNode("Root");
    Node* hidden = nullptr;
    // Hooks are held back until this callback returns. Outside such a build, addComponent on an
    // active node runs awake and onEnable straight away, before the rest of the tree exists.
    world.buildThenWake(root, [&] {
        root->addComponent<Recorder>("root");
        EXPECT_TRUE(calls.empty());
        hidden = root->addChild("Hidden");
        hidden->addComponent<Recorder>("hidden");
        // Hidden within the build, this node is passed over by the wake that follows. Its awake
        // waits until it is first shown and then runs together with onEnable.
        hidden->setActive(false);
    });
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"root.awake", "root.onEnable"}));
    hidden->setActive(true);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"hidden.awake", "hidden.onEnable"}));
}

TEST_F(WorldTest, NodesCreatedDuringAFrameStartBeforeTheirFirstUpdateInTheNextFrame) {
    struct Spawner : Component {
        void update() override {
            // done limits this to one node. Its awake and onEnable run at once, in the middle of
            // the frame, but start and the first update wait for the next step.
            if (!done) world().createNode("Late")->addComponent<Recorder>("late"), done = true;
        }
        bool done = false;
    };
    world.createNode("S")->addComponent<Spawner>();
    world.step(1 / 60.f);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"late.awake", "late.onEnable"}));
    world.step(1 / 60.f);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"late.start", "late.update"}));
}

TEST_F(WorldTest, DestroyingDuringAWalkStopsCallbacksAtOnceAndFreesAtFrameEnd) {
    Node* victim = world.createNode("Victim");
    victim->addComponent<Recorder>("victim");
    struct Killer : Component {
        Handle<Node> target;
        void update() override {
            if (Node* t = target.get()) t->destroy();
        }
    };
    // The killer walks first (tree order), so the victim must not get its update in this frame.
    Node* killer = world.createNode("Killer");
    killer->setSiblingIndex(0);
    auto* k = killer->addComponent<Killer>();
    // This step gets the victim's own start and update out of the way while target is still empty,
    // so nothing is destroyed yet.
    world.step(1 / 60.f);
    k->target = victim;
    Handle<Node> h(victim);
    takeCalls();
    world.step(1 / 60.f);
    EXPECT_FALSE(h);
    EXPECT_EQ(world.find("Victim"), nullptr);
    // No victim.update appears: the killer's update came first in the same frame, and only the
    // closing hooks ran when the frame ended.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"victim.onDisable", "victim.onDestroy"}));
}

TEST_F(WorldTest, HandlesReadNullOnceTheirObjectIsDestroyedEvenWhenTheSlotIsReused) {
    Node* a = world.createNode("A");
    Handle<Node> h(a);
    a->destroy();
    EXPECT_FALSE(h) << "null at once";
    world.step(1 / 60.f);
    Node* b = world.createNode("B"); // likely the same slot
    // The old handle must stay null even if B now occupies A's former place, while a fresh handle
    // to B resolves to it.
    EXPECT_FALSE(h);
    EXPECT_EQ(Handle<Node>(b).get(), b);
}

TEST_F(WorldTest, TimersAndScaledWaitsStandStillAtTimeScaleZeroRealWaitsDoNot) {
    struct Waiter : Component {
        int timerCalls = 0, scaledDone = 0, realDone = 0;
        Routine scaled() {
            co_await WaitSeconds{1};
            ++scaledDone;
        }
        Routine real() {
            co_await WaitRealSeconds{1};
            ++realDone;
        }
        void start() override {
            invoke(1, [this] { ++timerCalls; });
            startRoutine(scaled());
            startRoutine(real());
        }
    };
    auto* w = world.createNode("W")->addComponent<Waiter>();
    // start runs in this step, so the timer and both waits are already under way when time is
    // frozen.
    world.step(1 / 60.f);
    world.setTimeScale(0);
    // 120 steps of 1/60 s are two real seconds, twice the wait, yet only the real-time routine may
    // finish.
    for (int i = 0; i < 120; ++i) world.step(1 / 60.f);
    EXPECT_EQ(w->timerCalls, 0);
    EXPECT_EQ(w->scaledDone, 0);
    EXPECT_EQ(w->realDone, 1);
    world.setTimeScale(1);
    // Sixty steps make up the scaled second; the 61st leaves room for rounding in the summed frame
    // times.
    for (int i = 0; i < 61; ++i) world.step(1 / 60.f);
    EXPECT_EQ(w->timerCalls, 1);
    EXPECT_EQ(w->scaledDone, 1);
}

TEST_F(WorldTest, RoutinesStopWhenTheirNodeIsHiddenAndNestedRoutinesRunInOrder) {
    struct Steps : Component {
        std::vector<int> seen;
        Routine inner() {
            seen.push_back(2);
            co_await NextFrame{};
            seen.push_back(3);
        }
        Routine outer() {
            seen.push_back(1);
            // Waiting on another routine runs it at once up to its own first wait, which is why 2
            // is seen before any step. When inner ends, outer goes on in the same step, so one
            // step adds both 3 and 4.
            co_await inner();
            seen.push_back(4);
            co_await WaitSeconds{10};
            seen.push_back(5);
        }
    };
    Node* n = world.createNode("N");
    auto* s = n->addComponent<Steps>();
    s->startRoutine(s->outer());
    EXPECT_EQ(s->seen, (std::vector<int>{1, 2})) << "a routine runs at once up to its first wait";
    world.step(1 / 60.f);
    EXPECT_EQ(s->seen, (std::vector<int>{1, 2, 3, 4}));
    n->setActive(false);
    world.step(1 / 60.f);
    n->setActive(true);
    // 700 steps are about 11.7 seconds, longer than the ten-second wait. That 5 still doesn't
    // appear shows that hiding the node ended the routine and didn't just pause it.
    for (int i = 0; i < 700; ++i) world.step(1 / 60.f);
    EXPECT_EQ(s->seen, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(WorldTest, TimersDieWithTheirComponent) {
    struct Owner : Component {};
    int calls = 0;
    Node* n = world.createNode("N");
    // The first call is due after 0.1 s and the next ones every 0.1 s. Thirteen steps reach about
    // 0.217 s, past the calls at 0.1 and 0.2 but short of the one at 0.3.
    n->addComponent<Owner>()->invokeRepeating(0.1, 0.1, [&] { ++calls; });
    for (int i = 0; i < 13; ++i) world.step(1 / 60.f);
    EXPECT_EQ(calls, 2);
    n->destroy();
    // Another second would bring about ten more calls if the timer outlived its component.
    for (int i = 0; i < 60; ++i) world.step(1 / 60.f);
    EXPECT_EQ(calls, 2);
}

TEST_F(WorldTest, PathsTagsAndTemplates) {
    // A template is a function that fills in a root node. instantiate creates that root under the
    // given parent and names it after the last part of the path, here LevelUp.
    world.registerTemplate("Game/LevelUp", [](Node& root) {
        root.addChild("Coins")->addChild("CoinsValue");
        root.tag = "Popup";
    });
    Node* canvas = world.createNode("Canvas");
    canvas->tag = "Canvas";
    Node* popup = world.instantiate("Game/LevelUp", canvas);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name, "LevelUp");
    // The same node is reached from the world by its full path and from the popup by a path
    // relative to it.
    EXPECT_EQ(world.find("Canvas/LevelUp/Coins/CoinsValue"), popup->find("Coins/CoinsValue"));
    EXPECT_EQ(world.findWithTag("Canvas"), canvas);
    popup->setActive(false);
    EXPECT_EQ(world.findWithTag("Popup"), nullptr) << "tag search sees shown objects only";
    EXPECT_NE(world.find("Canvas/LevelUp"), nullptr) << "paths see hidden objects too";
    // An unregistered template name gives null, so callers have to check the result.
    EXPECT_EQ(world.instantiate("Game/Missing", canvas), nullptr);
}

TEST_F(WorldTest, SceneLoadsKeepPersistentObjectsOnly) {
    world.registerScene("One", [](World& w) { w.createNode("Thing"); });
    world.registerScene("Two", [](World& w) { w.createNode("Other"); });
    world.loadScene("One");
    Node* keeper = world.createNode("Keeper");
    world.dontDestroyOnLoad(keeper);
    Handle<Node> thing(world.find("Thing"));
    world.loadScene("Two");
    // No step runs between the load and this check: loadScene itself makes the old scene's handles
    // null.
    EXPECT_FALSE(thing);
    EXPECT_NE(world.find("Keeper"), nullptr);
    EXPECT_NE(world.find("Other"), nullptr);
    EXPECT_EQ(world.sceneName(), "Two");
}

TEST_F(WorldTest, ABackgroundLoadHoldsAtNinetyPercentUntilReleased) {
    world.registerScene("Next", [](World& w) { w.createNode("Arrived"); });
    auto load = world.loadSceneAsync("Next");
    // This has to be set before the first step, as the load might otherwise finish and switch
    // scenes during the thirty steps below.
    load->allowSceneActivation = false;
    for (int i = 0; i < 30; ++i) world.step(1 / 60.f);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(world.find("Arrived"), nullptr);
    load->allowSceneActivation = true;
    // Once released, a single step is enough to build the scene and mark the load as done.
    world.step(1 / 60.f);
    EXPECT_TRUE(load->isDone);
    EXPECT_NE(world.find("Arrived"), nullptr);
}

TEST_F(WorldTest, ATapReachesTheTopMostTargetAndBubblesToItsHandler) {
    Node* button = world.createNode("Button");
    button->size = {2, 1};
    auto* t = button->addComponent<Tappable>();
    Node* label = button->addChild("Label");
    label->size = {1, 0.5f};
    label->addComponent<Cover>();
    // The nodes here sit at the world's origin, so one screen point lies over all of them and only
    // their order decides who gets the tap.
    Vec2 centre = world.worldToScreen({0, 0});
    world.queueTap(centre);
    world.step(1 / 60.f);
    EXPECT_EQ(t->taps, 1) << "the label is on top, the tap bubbles up to the button";
    // The panel is a later root node and so lies above the button. It blocks the tap but handles
    // nothing, and it has no parent for the tap to bubble to, so the tap ends there.
    Node* panel = world.createNode("Panel");
    panel->size = {10, 10};
    panel->addComponent<Cover>();
    world.queueTap(centre);
    world.step(1 / 60.f);
    EXPECT_EQ(t->taps, 1) << "a panel drawn above covers the button";
}

TEST_F(WorldTest, ATapOnTheFirstFrameOfASceneFindsWhatItsStartPutUp) {
    // A scene that opens a popup over its own button as it starts: a tap in its first frame must land on
    // the popup, not open a second one through the button beneath.
    struct OpensAPopup : Component {
        void start() override {
            Node* popup = world().createNode("Popup");
            popup->size = {20, 20};
            popup->addComponent<Cover>();
        }
    };
    Tappable* button = nullptr;
    world.registerScene("Arrival", [&](World& w) {
        Node* b = w.createNode("Button");
        b->size = {2, 1};
        button = b->addComponent<Tappable>();
        w.createNode("Opener")->addComponent<OpensAPopup>();
    });
    world.loadScene("Arrival");
    // The tap is queued before the scene's first step, when the popup doesn't exist yet. It must
    // be resolved after the start hooks of that step, or it would reach the button.
    world.queueTap(world.worldToScreen({0, 0}));
    world.step(1 / 60.f);
    ASSERT_NE(world.find("Popup"), nullptr);
    EXPECT_EQ(button->taps, 0);
}

TEST(Ease, CurvesStartAtZeroEndAtOneAndOvershootWhereTheyShould) {
    struct Row {
        Ease e;
        float atHalf;
    };
    // The halfway values follow from the curves: InQuad gives 0.5 squared, 0.25, and OutQuad is
    // its mirror, 1 - 0.25 = 0.75. InBack dips below zero, and OutBack passes one by the same
    // amount.
    const Row rows[] = {{Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},   {Ease::OutQuad, 0.75f},
                        {Ease::InCubic, 0.125f},  {Ease::OutCubic, 0.875f}, {Ease::OutQuart, 0.9375f},
                        {Ease::InQuart, 0.0625f}, {Ease::InOutQuad, 0.5f}, {Ease::InSine, 0.29289f},
                        {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f}};
    for (const Row& r : rows) {
        EXPECT_NEAR(ease(r.e, 0), 0, 1e-5) << static_cast<int>(r.e);
        EXPECT_NEAR(ease(r.e, 1), 1, 1e-5) << static_cast<int>(r.e);
        EXPECT_NEAR(ease(r.e, 0.5f), r.atHalf, 1e-4) << static_cast<int>(r.e);
    }
    EXPECT_NEAR(ease(Ease::OutBounce, 1), 1, 1e-5);
    EXPECT_NEAR(ease(Ease::Linear, 2), 1, 1e-6) << "clamped";
}

TEST_F(WorldTest, TweensFollowTheirCurveAndDieWithTheirNode) {
    Node* n = world.createNode("N");
    bool done = false;
    // The tween runs from the node's current position, the origin, to x = 6 in one second. After
    // thirty steps, half the time, x must be 3, so the default curve passes its midpoint at half
    // time.
    world.tweens().moveLocal(n, {6, 0, 0}, 1).onComplete([&] { done = true; });
    for (int i = 0; i < 30; ++i) world.step(1 / 60.f);
    EXPECT_NEAR(n->localPosition.x, 3, 0.01);
    for (int i = 0; i < 30; ++i) world.step(1 / 60.f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(n->localPosition.x, 6, 1e-4);

    world.setTimeScale(0);
    world.tweens().scale(n, {0, 0}, 0.5f).realTime();
    // The tween lasts half a second, which is thirty steps; one more allows for rounding.
    for (int i = 0; i < 31; ++i) world.step(1 / 60.f);
    EXPECT_NEAR(n->localScale.x, 0, 1e-4) << "a real-time tween runs while the game is frozen";

    world.setTimeScale(1);
    Node* walker = world.createNode("Walker");
    world.tweens().movePath(walker, {{1, 0, 0}, {1, 1, 0}}, 2); // 2 units at 2 units/s
    // Half a second at this speed covers one unit, which puts the walker on the corner (1, 0)
    // between the two legs.
    for (int i = 0; i < 30; ++i) world.step(1 / 60.f);
    EXPECT_NEAR(walker->worldPosition().x, 1, 0.02);
    EXPECT_NEAR(walker->worldPosition().y, 0, 0.02);
    walker->destroy();
    world.step(1 / 60.f);
    // The path still had half a second to go, so an empty list means that the tween was dropped
    // along with its node.
    EXPECT_EQ(world.tweens().count(), 0u);
}

namespace {

// Notes what the world hands to a renderer.
struct RecordingRenderer : Renderer {
    std::vector<std::string> calls;
    int w = 1280, h = 720;
    // Starts at values that no real clip has, so the checks can tell a clip set by the world from
    // none at all.
    RectF clip{-1, -1, -1, -1};
    int width() const override { return w; }
    int height() const override { return h; }
    void clipTo(const RectF& r) override { clip = r; }
    void beginFrame(Color) override {}
    void endFrame() override {}
    void drawRect(const RectF&, Color) override { calls.push_back("rect"); }
    bool saveFrame(const std::string&, std::string*) override { return false; }
    bool hasPicture(const std::string&) const override { return true; }
    void drawPicture(const PictureDraw& d) override { calls.push_back("draw " + d.picture + at(d.dst)); }
    // Notes the same details as drawPicture under another word, so a prepared picture and a drawn
    // one can be compared by name and rectangle.
    void prepare(const PictureDraw& d) override { calls.push_back("prepare " + d.picture + at(d.dst)); }
    void drawText(const TextDraw& d) override { calls.push_back("text " + d.text); }
    // Cuts coordinates to whole pixels, which keeps the expected strings free of fractions.
    static std::string at(const RectF& r) {
        return " " + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) +
               "x" + std::to_string(int(r.h));
    }
};

} // namespace

TEST_F(WorldTest, PreparingHandsOverThePicturesOfTheComingFrameAndDrawsNothing) {
    Node* back = world.createNode("Back");
    back->size = {4, 2};
    back->addComponent<Image>("Game/Back");
    Node* hidden = world.createNode("Hidden");
    hidden->size = {1, 1};
    hidden->addComponent<Image>("Game/Hidden");
    hidden->setActive(false);
    Node* label = world.createNode("Label");
    label->size = {2, 1};
    label->addComponent<Text>()->text = "Hello";
    RecordingRenderer r;
    world.prepare(r);
    // Takes the calls made by prepare out of the log, so that r.calls then holds those of render
    // alone.
    const std::vector<std::string> prepared = std::exchange(r.calls, {});
    world.render(r);
    // At 1280x720 one unit is 72 pixels, so 4x2 units become 288x144. Centred on 640,360, the
    // picture starts at 640 - 144 = 496 and 360 - 72 = 288. The hidden node appears in neither
    // list, and the text only in the drawn one.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"draw Game/Back 496,288 288x144", "text Hello"}));
    EXPECT_EQ(prepared, std::vector<std::string>{"prepare Game/Back 496,288 288x144"});
}

TEST_F(WorldTest, OnAScreenWiderThanTheGameTheBarsShowAndTakeNothing) {
    // A floor wider than the picture, as halls have behind their doors.
    Node* floor = world.createNode("Floor");
    // At 1080 pixels tall a unit is 108 pixels, so 24 units are 2592 pixels, wider than the whole
    // 2340-pixel screen. The floor therefore lies under both bars, and only the bars can keep a
    // tap there from reaching it.
    floor->size = {24, 2};
    floor->addComponent<Image>("Game/Floor");
    auto* t = floor->addComponent<Tappable>();
    RecordingRenderer r;
    r.w = 2340;
    r.h = 1080;
    // This call gives the world the 2340x1080 size, so it comes before the taps, which are given
    // in that screen's pixels.
    world.render(r);
    // 1080 pixels tall give a picture 1920 wide, centred: bars of 210 on each side.
    EXPECT_FLOAT_EQ(r.clip.x, 210);
    EXPECT_FLOAT_EQ(r.clip.y, 0);
    EXPECT_FLOAT_EQ(r.clip.w, 1920);
    EXPECT_FLOAT_EQ(r.clip.h, 1080);
    struct Case {
        float x;
        int taps;
    };
    // The picture spans x from 210 to 2130. The cases at 209 and 211, and at 2129 and 2131, test
    // one pixel to either side of each edge, while 100 and 2300 lie well inside the bars.
    for (const Case c : {Case{100, 0}, Case{209, 0}, Case{211, 1}, Case{2129, 1}, Case{2131, 0}, Case{2300, 0}}) {
        t->taps = 0;
        world.queueTap({c.x, 540});
        world.step(1 / 60.f);
        EXPECT_EQ(t->taps, c.taps) << "a tap at x " << c.x;
    }
}
