#include "level/kitchen/TappableIngredient.h"

#include "audio/SoundManager.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/AnimationClip.h"
#include "level/kitchen/FoodStages.h"
#include "platform/Animator.h"
#include "platform/World.h"

void TappableIngredient::start() {
    if (engine::Node* chef = world().findWithTag("mainCharacter")) mainCharacter = chef;
}

void TappableIngredient::triggerProcessIngredientFood() {
    ::mainCharacter* chef = ::mainCharacter::find();
    if (!chef) return;
    chef->StopMoving();
    engine::Handle<TappableIngredient> self(this);
    chef->TriggeringFunction = [self] {
        if (TappableIngredient* source = self.get()) source->ProcessIngredientFood();
    };
    triggerServing();
}

void TappableIngredient::triggerProcessIngredientFoodWithHide() {
    ::mainCharacter* chef = ::mainCharacter::find();
    if (!chef) return;
    chef->StopMoving();
    engine::Handle<TappableIngredient> self(this);
    chef->TriggeringFunction = [self] {
        if (TappableIngredient* source = self.get()) source->ProcessIngredientFoodWithHide();
    };
    triggerServing();
}

void TappableIngredient::triggerServing() {
    ::mainCharacter* chef = ::mainCharacter::find();
    if (!chef) return;
    if (engine::Node* fx = Effect.get()) {
        fx->setActive(true);
        AnimationClip::restart(fx);
    }
    if (auto* a = node()->getComponent<engine::Animator>()) a->Play("WobbleEffect");
    chef->itemClicked = invisiblePosition ? invisiblePosition : engine::Handle<engine::Node>(node());
    chef->AddToQueue();
    chef->StartMoving();
}

bool TappableIngredient::putOnFirstPlate() {
    engine::Node* container = DishContainer.get();
    engine::Node* item = DraggableItem.get();
    FoodStages* stages = FoodStages::instance.get();
    if (!container || !item || !stages) return false;
    const auto& plates = container->children();
    // The container's last child is never a target.
    for (int i = static_cast<int>(plates.size()) - 2; i >= 0; --i)
        if (stages->updateDish(item, plates[static_cast<size_t>(i)].get())) return true;
    return false;
}

void TappableIngredient::ProcessIngredientFood() {
    putOnFirstPlate();
    SoundManager::instance()->Sound_TapFood();
}

void TappableIngredient::ProcessIngredientFoodWithHide() {
    const bool taken = putOnFirstPlate();
    SoundManager::instance()->Sound_TapFood();
    if (taken) node()->setActive(false);
}
