#pragma once
// A customer: walks from its spawn point to its table, waits there while its patience runs down and,
// with nobody serving it, leaves angry the way it came. Orders and payment build on this cycle.
#include "data/DishCatalogue.h"
#include "platform/Component.h"
#include "platform/Math.h"

#include <vector>

class PlayerController : public engine::Component {
public:
    engine::Vec3 _target;     ///< the table it walks to (world)
    engine::Vec3 spawnPoint;  ///< where it came from and walks back to (world)
    engine::Handle<engine::Node> invisiblePosition;
    int orderPlaceId = -1;    ///< index of its table in the level controller's list
    bool isOrder = false;     ///< at its table, waiting
    bool isLeaving = false;
    float _timeLeft = 0;      ///< seconds waited since arrival

    // The order: parallel lists of the dishes and stages still to serve, and the side order.
    std::vector<const Dish*> randomDish;
    std::vector<const ItemStage*> randomFoodStage;
    const Dish* smallDish = nullptr;
    const ItemStage* smallFoodStage = nullptr;
    engine::Handle<engine::Node> _OrderBanner, smallOrderBanner;
    int completedDishesNbr = 0;

    /// A plate handed over for the main order: a matching ordered stage is served and the plate emptied.
    void getDishPoints(const ItemStage* matchingfoodStage, const Dish* matchingdish, engine::Node* theDish);
    /// The same for the side order.
    void getSmallDishPoints(const ItemStage* matchingfoodStage, const Dish* matchingdish, engine::Node* theDish);

    void start() override;
    void update() override;

private:
    void arrive();
    void leave();
    void play(const char* state);
};
