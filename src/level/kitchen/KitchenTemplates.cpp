#include "level/kitchen/KitchenTemplates.h"

#include "platform/Image.h"

namespace {

// Effects are drawn over the kitchen and must never take a tap meant for the food under them.
void picture(engine::Node& root, const char* path, engine::Vec2 size) {
    root.size = size;
    root.addComponent<engine::Image>(path)->raycastTarget = false;
}

} // namespace

void registerKitchenTemplates(engine::World& world) {
    world.registerTemplate("Game/burnSmoke", [](engine::Node& root) {
        // The puff rises from the food rather than covering it.
        engine::Node* puff = root.addChild("Puff");
        puff->localPosition = {0, 36, 0};
        picture(*puff, "Kitchen/Smoke", {72, 72});
    });
    world.registerTemplate("Game/FireBall", [](engine::Node& root) {
        picture(root, "Kitchen/ReadyMarker", {96, 96});
    });
}
