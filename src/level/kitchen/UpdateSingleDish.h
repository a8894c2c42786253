#pragma once
// Sets up a ready-made plate (a drink, a portion, a side-order item) from the catalogue each time it is
// shown. Add it to the plate's node after its TappableDish.
#include "platform/Component.h"

class UpdateSingleDish : public engine::Component {
public:
    void onEnable() override;
};
