#pragma once
// Keeps the scene at most as wide as 16:9: on a wider screen the main camera draws a centred 16:9
// picture with bars left and right.
#include "platform/Component.h"

class CameraController : public engine::Component {
public:
    float lastScreenWidth = 0; ///< output width in pixels at the last fit

    void start() override { fit(); }
    void update() override;

private:
    void fit();
};
