/*
 * Sells a full refill of lives for kCost gems, checking the balance before it subtracts anything.
 * One purchase only closes the popup; the other also reloads the current scene and opens a success
 * popup.
 */
#include "level/end/LifeInGame.h"

#include "data/GameConstant.h"
#include "level/end/LevelEnd.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"

namespace {
constexpr int kCost = GameConstant::LIFE_GEMS_COST;
}

void LifeInGame::start() {
    if (engine::Text* t = coins.get()) t->text = std::to_string(kCost);
}

void LifeInGame::buyLives() {
    LevelEnd::buttonClick();
    // Short of gems, nothing is charged or refilled and the popup stays open.
    if (!GlobalFunctions::checkEnoughGems(kCost)) return;
    GlobalFunctions::SubtractGems(kCost);
    engine::Services::lives().refill();
    node()->destroy();
}

void LifeInGame::buyLivesAndResetLevel() {
    LevelEnd::buttonClick();
    // A second press while the level reloads would charge again.
    if (LevelEnd::leaving() || !GlobalFunctions::checkEnoughGems(kCost)) return;
    GlobalFunctions::SubtractGems(kCost);
    // The scene change starts in the same press as the charge, so the leaving() test above can
    // turn later presses away.
    LevelEnd::loadScene(this, world().sceneName());
    engine::Services::lives().refill();
    LevelEnd::openPopup(world(), "Game/IapSuccess");
}

void LifeInGame::closePopup() {
    LevelEnd::buttonClick();
    node()->destroy();
}
