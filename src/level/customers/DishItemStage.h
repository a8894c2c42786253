#pragma once
// An order slot of a customer's banner: the catalogue stage it asks for.
#include "data/DishCatalogue.h"
#include "platform/Component.h"

class DishItemStage : public engine::Component {
public:
    const ItemStage* itemStage = nullptr;
    bool DishCompleted = false;
};
