#pragma once
// The dish catalogue of the level scene, and the two operations that put items on plates. Reachable as
// FoodStages::instance while enabled (the last enabled holder wins), and offered to the customers as the
// levelCatalogue then. Orders and plates must point into this holder's Restaurants: serving compares
// those records by address.
#include "data/DishCatalogue.h"
#include "platform/Component.h"

#include <vector>

class FoodStages : public engine::Component {
public:
    static engine::Handle<FoodStages> instance;

    std::vector<Restaurant> Restaurants; ///< restaurant r at index r - 1; filled from Content when left empty

    void awake() override;
    void onEnable() override;

    /// Puts the item named like dishObject on the plate HoveredDish (a TappableDish); true when the
    /// plate took it and advanced one dish level. A refused item of a kind already on it logs "Already
    /// Added".
    bool updateDish(engine::Node* dishObject, engine::Node* HoveredDish);
    /// Sets the plate dishObject to the stage whose combo name is its foodID (drinks, portions, side orders).
    void updateSingleDish(engine::Node* dishObject);
};
