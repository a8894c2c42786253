// A persistent manager is made once, found when it exists, and outlives the scenes; a scene that brings a
// copy of its own loses the copy.
#include "platform/Persistent.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The first manager to wake takes the shared handle; one that wakes while another holds it is
// destroyed by `keepFirstPersistent`.
struct Manager : Component {
    static inline Handle<Manager> instance;
    void awake() override { keepFirstPersistent(instance, *this); }
};

// Counts calls of `registerManager`, to show when the template had to be registered.
int registrations = 0;

void registerManager(World& w) {
    ++registrations;
    w.registerTemplate("Game/Manager", [](Node& root) { root.addComponent<Manager>(); });
}

struct PersistentTest : ::testing::Test {
    World world;
    void SetUp() override {
        // The handle and the counter are static and outlast a test, while each test has a new
        // world, so both must be cleared first.
        Manager::instance.reset();
        registrations = 0;
        world.registerScene("Empty", [](World&) {});
        world.registerScene("WithItsOwnManager",
                            [](World& w) { w.createNode("Manager")->addComponent<Manager>(); });
    }
    // The way game code would ask for the manager: the held one, else one found in the world, else
    // a new one on its own node.
    Manager* reach() {
        return findOrCreatePersistent(Manager::instance, world, persistentOnOwnNode<Manager>("Manager"));
    }
    std::size_t managers() const { return world.findObjectsOfType<Manager>().size(); }
};

} // namespace

TEST_F(PersistentTest, AMissingManagerIsMadeOnceOnANodeNamedAfterIt) {
    Manager* made = reach();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(world.find("Manager"), made->node());
    EXPECT_EQ(reach(), made);
    EXPECT_EQ(managers(), 1u);
    EXPECT_TRUE(Manager::instance == made);
}

TEST_F(PersistentTest, AManagerAlreadyInTheWorldIsFoundAndHeldNotMadeAgain) {
    Node* authored = world.createNode("Authored");
    Manager* present = authored->addComponent<Manager>();
    Manager::instance.reset(); // as if the handle were never set, e.g. a manager built into a scene unwoken
    EXPECT_EQ(reach(), present);
    EXPECT_TRUE(Manager::instance == present);
    EXPECT_EQ(managers(), 1u);
    // The manager was found on the node "Authored", so no node of its own was made.
    EXPECT_EQ(world.find("Manager"), nullptr);
}

TEST_F(PersistentTest, TheManagerSurvivesSceneLoadsAndASceneCopyDestroysItself) {
    world.loadScene("Empty");
    Manager* kept = reach();
    world.loadScene("Empty");
    world.step(1 / 60.f);
    EXPECT_EQ(reach(), kept);
    EXPECT_TRUE(kept->alive());

    world.loadScene("WithItsOwnManager");
    // The step lets the scene's copy wake and be removed before the managers are counted.
    world.step(1 / 60.f);
    EXPECT_EQ(managers(), 1u) << "the scene's own copy is gone";
    EXPECT_TRUE(Manager::instance == kept);
    // The copy's node had the same name, so this also shows that the name now leads to the kept
    // manager.
    EXPECT_EQ(world.find("Manager"), kept->node());
}

TEST_F(PersistentTest, AManagerFromATemplateRegistersTheTemplatesOnlyWhenTheWorldHasNone) {
    auto fromTemplate = persistentFromTemplate("Game/Manager", registerManager);
    Manager* made = findOrCreatePersistent(Manager::instance, world, fromTemplate);
    ASSERT_NE(made, nullptr);
    // The node takes the last part of the template path "Game/Manager" as its name.
    EXPECT_EQ(made->node()->name, "Manager");
    EXPECT_EQ(registrations, 1);

    // Destroying the node and stepping leaves the handle without a living manager, so the next
    // call must make a new one instead of returning the old pointer.
    made->node()->destroy();
    world.step(1 / 60.f);
    Manager* again = findOrCreatePersistent(Manager::instance, world, fromTemplate);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->alive());
    EXPECT_EQ(registrations, 1) << "the template was there already";
    EXPECT_EQ(managers(), 1u);
}
