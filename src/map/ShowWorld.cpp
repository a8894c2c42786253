/*
 * Activates one map page and deactivates the other at start: restaurant 3 shows World1, restaurant
 * 4 World2.
 */
#include "map/ShowWorld.h"

#include "platform/Node.h"
#include "profile/LevelsSet.h"

void ShowWorld::start() {
    bool second = LevelsSet::getCurrentRestaurant() > kLastRestaurantOfFirstPage;
    if (World1) World1->setActive(!second);
    if (World2) World2->setActive(second);
}
