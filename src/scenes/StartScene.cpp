// The authored start scene: the start-up object and the persistent managers, a title card, then the map.
#include "audio/SoundManager.h"
#include "profile/GlobalFunctions.h"
#include "level/customers/CameraController.h"
#include "services/FireAnalyticsRestaurant.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace {

/// Opens the map once the start-up object has seeded the profile.
class StartSceneController : public engine::Component {
public:
    void start() override {
        world().setTimeScale(1);
        startRoutine(GlobalFunctions::LoadNewScene("Map"));
    }
};

} // namespace

namespace scenes {

void registerStartScene(engine::World& w) {
    w.registerScene("Start", [](engine::World& world) {
        engine::Node* g = world.createNode("GlobalFunctions");
        g->addComponent<GlobalFunctions>();
        world.instantiate("Game/SoundManager");
        world.instantiate("Game/AdsManager");
        world.createNode("FireAnalyticsRestaurant")->addComponent<FireAnalyticsRestaurant>();
        engine::Node* c = kit::canvas(world);
        world.createNode("Main Camera")->addComponent<CameraController>();
        kit::image(c, "Background", "Loading/Background", {0, 0}, {1280, 720});
        kit::image(c, "Logo", "Loading/Logo", {0, 60}, {720, 260});
        kit::text(c, "Title", "SIZZLEMOOR", {0, 60}, {600, 90}, 72, kit::kCream, kit::kBrown);
        c->addComponent<StartSceneController>();
    });
}

} // namespace scenes
