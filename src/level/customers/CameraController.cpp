#include "level/customers/CameraController.h"

#include "platform/World.h"

void CameraController::update() {
    if (static_cast<float>(world().outputWidth()) != lastScreenWidth) fit();
}

void CameraController::fit() {
    engine::World& w = world();
    lastScreenWidth = static_cast<float>(w.outputWidth());
    float a = (lastScreenWidth / static_cast<float>(w.outputHeight())) / 1.7777778f;
    // A window can be resized from wide to narrow: a narrow screen gets the whole output back.
    if (a < 1) {
        w.cameraRect = {0, 0, 1, 1};
        return;
    }
    w.cameraRect = {(1 - 1 / a) * 0.5f, 0, 1 / a, 1};
}
