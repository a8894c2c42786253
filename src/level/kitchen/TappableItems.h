#pragma once
// A cooking station: its taps send the chef there and, on arrival, put raw food on its first free pan
// (showItems), start its fryer (processFriedItems) or pot (processAllItems), or put out its portions
// (showSingleItems, showAllItems; also called by the station's own Clock when it is done).
//
// Scene: the scene binds one trigger handler to the station's Button. ItemsToShow are the pans or
// portions, each with an UnlockItem. A pan's first child is its food (TappableCookedItem with a child
// "Clock"); the pan also holds a child "noBurn", the no-burn marker. A portion station has its own
// "Clock" (a CookingTimer with FoodWithChildren or ShowAllChildren) as the Clock field, a child of the
// station. The station's Animator, when present, is its animation clip.
#include "platform/Component.h"

#include <vector>

class TappableItems : public engine::Component {
public:
    std::vector<engine::Handle<engine::Node>> ItemsToShow;
    engine::Handle<engine::Node> Clock;
    engine::Handle<engine::Node> smokeEffect;
    bool showAllItemsAfterCooking = false;
    bool StopAnimationFromBeginning = false;
    engine::Handle<engine::Node> Effect;
    engine::Handle<engine::Node> invisiblePosition;
    engine::Handle<engine::Node> mainCharacter;

    void triggerShowItems();
    void triggershowSingleItems();
    void triggershowAllItems();
    void triggerprocessFriedItems();
    void triggerprocessAllItems();

    // Chef actions, run on arrival.
    void showItems();
    void showSingleItems();
    void showAllItems();
    void processFriedItems();
    void processAllItems();

    void start() override;
    void update() override;

private:
    /// The tap feedback, and the chef's walk here with action to run on arrival.
    void queue(void (TappableItems::*action)());
};
