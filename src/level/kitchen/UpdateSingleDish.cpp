/*
 * Passes its node to the FoodStages instance on every enable, if one exists.
 */
#include "level/kitchen/UpdateSingleDish.h"

#include "level/kitchen/FoodStages.h"

void UpdateSingleDish::onEnable() {
    if (FoodStages* stages = FoodStages::instance.get()) stages->updateSingleDish(node());
}
