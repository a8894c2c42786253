#pragma once
// Food on a pan: put there by its station, cooked by its child "Clock" (a CookingTimer). A tap sends
// the chef to it; on arrival done food goes into one of his hand slots and burned food is thrown away
// at a coin penalty (at once, without the walk).
//
// Scene: the food is the first child of its pan, with its picture (engine::Image) on its own node and
// hidden while the pan is free; DishContainer's children are the chef's hand slots followed by one child
// that is never a target (the holder "TappableDishContainer"). A tap on the food's node is triggerServing().
#include "platform/Component.h"

#include <string>

class TappableCookedItem : public engine::Component {
public:
    bool isBurned = false;
    engine::Handle<engine::Node> DishContainer;
    std::string initialImage; ///< the raw picture, shown again when the food leaves the pan
    /// The DishName an empty hand slot becomes when this food lands in it; empty: the slot keeps its dish.
    std::string dishMatchingName;
    engine::Handle<engine::Node> invisiblePosition;
    engine::Handle<engine::Node> mainCharacter;

    void start() override;
    bool handlesTap() const override { return true; }
    void onTap() override { triggerServing(); }

    void triggerServing();
    /// Chef action: takes done food into a hand slot, or throws burned food away.
    void ProcessFood();

private:
    void throwAway();
    void leaveStation();
};
