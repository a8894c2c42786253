/*
 * Works through a first-in, first-out queue of errands, one walk at a time. queueErrand() adds to
 * it and, when the chef stands still, calls MoveNow(), which tweens the node to the front errand;
 * the tween's end calls CompleteMove(), which runs the action and starts the next walk. isMoving_
 * keeps a second walk from starting over a running one. The hand slots decide both what the plate
 * actions touch and which animation plays.
 */
#include "level/customers/mainCharacter.h"

#include "data/GameSetting.h"
#include "level/customers/CarriedItem.h"
#include "platform/SkeletonAnimation.h"
#include "platform/World.h"

engine::Handle<mainCharacter> mainCharacter::instance;

mainCharacter* mainCharacter::find() {
    if (mainCharacter* m = instance.get()) return m;
    if (!engine::World::hasCurrent()) return nullptr;
    engine::Node* n = engine::World::current().findWithTag("mainCharacter");
    return n ? n->getComponent<mainCharacter>() : nullptr;
}

void mainCharacter::awake() {
    instance = this;
}

void mainCharacter::onEnable() {
    instance = this;
}

void mainCharacter::start() {
    SetCharacterAnimation();
}

void mainCharacter::queueErrand(engine::Node* target, triggerFunction onArrival) {
    const engine::Vec3 stand = target ? target->worldPosition() : node()->worldPosition();
    errands_.push_back({target, stand, std::move(onArrival)});
    if (!isMoving_) MoveNow();
}

void mainCharacter::MoveNow() {
    if (errands_.empty()) return;
    engine::Vec3 end = errands_.front().stand;
    // The chef keeps his own depth, whatever the target's.
    end.z = node()->worldPosition().z;
    engine::Handle<mainCharacter> self(this);
    world().tweens().movePath(node(), {end}, speed()).onComplete([self] {
        if (self) self->CompleteMove();
    });
    isMoving_ = true;
    SetCharacterAnimation();
}

void mainCharacter::CompleteMove() {
    isMoving_ = false;
    if (errands_.empty()) return;
    // Off the queue before it runs, so that an errand the action queues waits its turn behind the rest.
    triggerFunction action = std::move(errands_.front().onArrival);
    errands_.pop_front();
    if (action) action();
    SetCharacterAnimation();
    // An action that queued an errand has already started the next walk. With B waiting, an action
    // that queues C leaves B and C in the queue and the chef walking to B; a second start here
    // would put another tween on him.
    if (!isMoving_) MoveNow();
}

float mainCharacter::speed() const {
    return GS.rollerActive ? rollerSpeed : walkSpeed;
}

// A hidden hand counts as free, also when it is hidden through a parent. A true result also tells
// the callers that the slot holds a node, so they use Hands[i] without another check.
bool mainCharacter::handFull(size_t slot) const {
    engine::Node* hand = Hands[slot].get();
    return hand && hand->activeInHierarchy();
}

void mainCharacter::ServeCustomer() {
    engine::Handle<mainCharacter> self(this);
    for (size_t i = 0; i < Hands.size(); ++i) {
        // Checked again before each slot, so that serving stops once the chef or the customer is
        // gone.
        if (!self || !currentCustomer) return;
        if (!handFull(i)) continue;
        if (auto* carried = Hands[i]->getComponent<CarriedItem>())
            carried->initiateFeedCustomer(currentCustomer.get());
    }
}

void mainCharacter::ThrowToTrash() {
    for (size_t i = 0; i < Hands.size(); ++i)
        if (handFull(i))
            if (auto* carried = Hands[i]->getComponent<CarriedItem>()) carried->goToTrash();
}

void mainCharacter::CreateUniversalFood() {
    for (size_t i = 0; i < Hands.size(); ++i)
        if (handFull(i))
            if (auto* carried = Hands[i]->getComponent<CarriedItem>()) carried->makeUniversal();
}

void mainCharacter::SetCharacterAnimation() {
    const bool first = handFull(0), second = handFull(1);
    const int full = int(first) + int(second);
    const char* name = full == 0   ? (isMoving_ ? "walk" : "Idle")
                       : full == 2 ? (isMoving_ ? "BothHands" : "BothHandIdle")
                       : first     ? (isMoving_ ? "OneHand" : "OneHandIdle")
                                   : (isMoving_ ? "OneHandRight" : "OneHandRightIdle");
    // Setting the animation already playing would restart its loop, so an unchanged choice ends
    // here.
    if (animation_ == name) return;
    animation_ = name;
    if (auto* skeleton = node()->getComponent<engine::SkeletonAnimation>())
        skeleton->setAnimation(0, animation_, true);
}
