#include "level/customers/mainCharacter.h"

#include "data/GameSetting.h"
#include "level/kitchen/TappableDish.h"
#include "platform/Image.h"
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

void mainCharacter::StopMoving() {
    if (!(itemClicked == lastItemClicked.get())) TriggeringFunction = nullptr;
    lastItemClicked = itemClicked;
}

void mainCharacter::AddToQueue() {
    engine::Node* target = itemClicked.get();
    ItemsClickQueueTriggeringFunction.push_back(TriggeringFunction);
    ItemsClickQueue.push_back(itemClicked);
    PositionsList.push_back(target ? target->worldPosition() : node()->worldPosition());
}

void mainCharacter::StartMoving() {
    if (!isMoving && !ItemsClickQueue.empty()) MoveNow();
}

void mainCharacter::MoveNow() {
    if (PositionsList.empty()) return;
    engine::Vec3 end = PositionsList.front();
    end.z = node()->worldPosition().z;
    lastPositionToReach = end;
    const float speed = GS.rollerActive ? rollerSpeed : walkSpeed;
    engine::Handle<mainCharacter> self(this);
    world().tweens().movePath(node(), {end}, speed).onComplete([self] {
        if (self) self->CompleteMove();
    });
    isMoving = true;
    SetCharacterAnimation();
}

void mainCharacter::CompleteMove() {
    isMoving = false;
    if (!ItemsClickQueueTriggeringFunction.empty()) {
        triggerFunction action = std::move(ItemsClickQueueTriggeringFunction.front());
        ItemsClickQueueTriggeringFunction.pop_front();
        if (action) action();
        SetCharacterAnimation();
    }
    if (!ItemsClickQueue.empty()) {
        ItemsClickQueue.pop_front();
        PositionsList.pop_front();
        if (!ItemsClickQueue.empty()) MoveNow();
    }
}

bool mainCharacter::handFull(size_t slot) const {
    engine::Node* hand = Hands[slot].get();
    return hand && hand->activeInHierarchy();
}

void mainCharacter::ServeCustomer() {
    engine::Handle<mainCharacter> self(this);
    for (size_t i = 0; i < Hands.size(); ++i) {
        if (!self || !currentCustomer) return;
        if (!handFull(i)) continue;
        if (auto* plate = Hands[i]->getComponent<TappableDish>())
            plate->initiateFeedCustomer(currentCustomer.get());
    }
}

void mainCharacter::ThrowToTrash() {
    for (size_t i = 0; i < Hands.size(); ++i)
        if (handFull(i))
            if (auto* plate = Hands[i]->getComponent<TappableDish>()) plate->goToTrash();
}

void mainCharacter::CreateUniversalFood() {
    for (size_t i = 0; i < Hands.size(); ++i) {
        if (!handFull(i)) continue;
        auto* slot = Hands[i]->getComponent<TappableDish>();
        if (!slot || slot->isUniversal) continue;
        slot->isUniversal = true;
        if (auto* img = Hands[i]->getComponent<engine::Image>())
            img->picture = "Graphics/PowerUps/FeedPowerImage";
        if (!slot->hasDishOver) continue;
        if (engine::Node* over = slot->DishOver.get()) {
            if (auto* img = over->getComponent<engine::Image>()) img->color.a = 0;
            if (auto* plate = over->getComponent<TappableDish>()) plate->isUniversal = true;
        }
    }
}

void mainCharacter::SetCharacterAnimation() {
    const bool first = handFull(0), second = handFull(1);
    const int full = int(first) + int(second);
    const char* name = full == 0   ? (isMoving ? "walk" : "Idle")
                       : full == 2 ? (isMoving ? "BothHands" : "BothHandIdle")
                       : first     ? (isMoving ? "OneHand" : "OneHandIdle")
                                   : (isMoving ? "OneHandRight" : "OneHandRightIdle");
    if (animation_ == name) return;
    animation_ = name;
    if (auto* skeleton = node()->getComponent<engine::SkeletonAnimation>())
        skeleton->setAnimation(0, animation_, true);
}
