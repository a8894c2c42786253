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
    queue(&TappableIngredient::ProcessIngredientFood);
}

void TappableIngredient::triggerProcessIngredientFoodWithHide() {
    queue(&TappableIngredient::ProcessIngredientFoodWithHide);
}

void TappableIngredient::queue(void (TappableIngredient::*action)()) {
    ::mainCharacter* chef = ::mainCharacter::find();
    if (!chef) return;
    if (engine::Node* fx = Effect.get()) {
        fx->setActive(true);
        AnimationClip::restart(fx);
    }
    if (auto* a = node()->getComponent<engine::Animator>()) a->Play("WobbleEffect");
    engine::Handle<TappableIngredient> self(this);
    chef->queueErrand(invisiblePosition ? invisiblePosition.get() : node(), [self, action] {
        if (TappableIngredient* source = self.get()) (source->*action)();
    });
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
