/*
 * Sends the chef to an ingredient source and, when he arrives, offers its item to the plates one
 * by one until one accepts it. Both triggers go through queue(), which adds the wobble to the tap
 * feedback, and both actions share putOnFirstPlate(); they differ only in whether the source hides
 * afterwards.
 */
#include "level/kitchen/TappableIngredient.h"

#include "audio/SoundManager.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/AnimationClip.h"
#include "level/kitchen/StationErrand.h"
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
    sendChef(*this, action, [this] {
        if (auto* a = node()->getComponent<engine::Animator>()) a->Play("WobbleEffect");
    });
}

bool TappableIngredient::putOnFirstPlate() {
    engine::Node* container = DishContainer.get();
    engine::Node* item = DraggableItem.get();
    FoodStages* stages = FoodStages::instance.get();
    if (!container || !item || !stages) return false;
    // Plates are tried from the back: with four children the order is 2, 1, 0. The size is cast to
    // int first, so an empty container starts at -2 and skips the loop instead of wrapping round.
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
    // When no plate accepts the item, the source stays visible and can be tapped again.
    if (taken) node()->setActive(false);
}
