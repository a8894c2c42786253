/*
 * Runs the shared scene change as a routine on this component and ignores presses once isClicked
 * is set.
 */
#include "profile/GoToScene.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"

void GoToScene::GoToSceneNow() {
    if (isClicked) return;
    isClicked = true;
    engine::Log::write(sceneName);
    startRoutine(GlobalFunctions::LoadNewScene(sceneName));
}
