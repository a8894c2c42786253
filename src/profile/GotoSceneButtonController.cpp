/*
 * Asks the world for the scene directly, neither checking nor setting
 * GlobalFunctions::isLoadingScene.
 */
#include "profile/GotoSceneButtonController.h"

#include "platform/World.h"

void GotoSceneButtonController::OnButtonPressed() { world().loadScene(GotoSceneName); }
