#pragma once
// An ingredient source (a sauce, a topping, a bun): a tap sends the chef there, and on arrival its item
// goes onto the first plate of DishContainer that takes it.
//
// Scene: the scene binds triggerProcessIngredientFood or triggerProcessIngredientFoodWithHide to the
// source's Button. DraggableItem's name is the item's name in the catalogue's combo names. The last
// child of DishContainer is never a target.
#include "platform/Component.h"

class TappableIngredient : public engine::Component {
public:
    engine::Handle<engine::Node> DraggableItem;
    engine::Handle<engine::Node> DishContainer;
    engine::Handle<engine::Node> invisiblePosition;
    engine::Handle<engine::Node> mainCharacter;
    engine::Handle<engine::Node> Effect;

    void start() override;

    void triggerProcessIngredientFood();
    void triggerProcessIngredientFoodWithHide();

    // Chef actions, run on arrival.
    void ProcessIngredientFood();
    /// The same, and a one-use source hides itself once a plate took its item.
    void ProcessIngredientFoodWithHide();

private:
    /// The tap feedback, and the chef's walk here with action to run on arrival.
    void queue(void (TappableIngredient::*action)());
    bool putOnFirstPlate();
};
