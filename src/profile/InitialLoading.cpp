/*
 * Sends a profile without the AlreadyStarted key to Restaurant1, and otherwise removes its own
 * node.
 */
#include "profile/InitialLoading.h"

#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"

void InitialLoading::start() {
    if (engine::Prefs::HasKey("AlreadyStarted")) {
        node()->destroy();
        return;
    }
    // LevelsSet::LoadUpgradesScene reads this key too, and opens the pre-play popup once it
    // exists.
    engine::Prefs::SetInt("AlreadyStarted", 1);
    world().setTimeScale(1);
    startRoutine(GlobalFunctions::LoadNewScene("Restaurant1"));
}
