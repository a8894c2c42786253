#pragma once
// Puts an effect placed under an object at that object's place in the drawing: on its first frame it
// takes the sibling index its parent has and its parent's drawing layer, and logs the layers.
#include "platform/Component.h"

class SetLayerParticles : public engine::Component {
public:
    void start() override;
};
