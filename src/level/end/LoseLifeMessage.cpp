/*
 * Confirming starts the load of the map and takes one life; the leaving() test keeps repeated
 * presses from taking more.
 */
#include "level/end/LoseLifeMessage.h"

#include "level/end/LevelEnd.h"
#include "platform/Services.h"
#include "platform/World.h"

void LoseLifeMessage::goToMap() {
    LevelEnd::buttonClick();
    if (LevelEnd::leaving()) return;
    LevelEnd::loadScene(this, "Map");
    engine::Services::lives().consumeLife();
}

void LoseLifeMessage::closePopup() {
    LevelEnd::buttonClick();
    node()->destroy();
}
