/*
 * Finds the chef by tag at each call and loops the pose on track 0, so a later pose replaces the
 * earlier; without chef or skeleton nothing happens.
 */
#include "level/kitchen/TutorialCharacterController.h"

#include "platform/SkeletonAnimation.h"
#include "platform/World.h"

void TutorialCharacterController::loop(const char* animation) {
    engine::Node* chef = world().findWithTag("mainCharacter");
    if (auto* s = chef ? chef->getComponent<engine::SkeletonAnimation>() : nullptr)
        s->setAnimation(0, animation, true);
}

void TutorialCharacterController::showCharacterOneHanded() {
    loop("OneHand");
}

void TutorialCharacterController::showCharacterIdle() {
    loop("Idle");
}
