#pragma once
// What a customer orders, as plain functions of the level's limits, the restaurant's catalogue, the
// tutorial's script and the draws: no component and no world, so an order can be checked on its own.
#include "data/DishCatalogue.h"
#include "data/TutorialOrders.h"

#include <vector>

/// The draws an order takes, in the order it takes them.
class OrderDice {
public:
    virtual ~OrderDice() = default;
    virtual int range(int low, int high) = 0; ///< uniform integer in [low, high)
    virtual float value() = 0;                ///< uniform real in [0, 1)
};

/// The game's one seeded generator (engine::Random).
OrderDice& gameDice();

/// What a level allows an order to ask for.
struct OrderLimits {
    int maxDishesPerCustomer = 0;
    int maxFoodId = 0; ///< highest dish level an order may draw
    std::vector<ExcludedFood> excluded;
};

/// One ordered stage of a dish, in its banner slot.
struct OrderedDish {
    const Dish* dish = nullptr;
    const ItemStage* stage = nullptr;
    int coins = 0; ///< the price of the stage's dish level
    int slot = 0;  ///< 1-based icon of the banner's container
};

struct Order {
    int size = 0;                    ///< the banner container shown ("Food<size>"): the dishes asked for
    std::vector<OrderedDish> dishes; ///< fewer than size when a dish level had nothing to offer
    std::vector<int> unorderable;    ///< the dish levels that had nothing to offer
    bool sideOrder = false;          ///< the tutorial's script adds the side order
};

/// A random order: one to maxDishesPerCustomer dishes (three only two times in three), each of a random
/// dish level up to maxFoodId, capped by the level's exclusions. restaurant may be nullptr.
Order randomOrder(const Restaurant* restaurant, const OrderLimits& limits, OrderDice& dice);

/// The tutorial's scripted dish of row, or an empty record (dish nullptr) when the restaurant has no
/// such dish or stage.
OrderedDish scriptedDish(const Restaurant* restaurant, const TutorialOrder& row);

/// What a customer orders: script (a row naming a dish, or nullptr outside a tutorial) gives a single
/// scripted dish; a customer whose script orders nothing could never be served, so it orders at random.
/// A script row that adds the side order adds it either way.
Order makeOrder(const Restaurant* restaurant, const OrderLimits& limits, const TutorialOrder* script,
                OrderDice& dice);

/// The side order: the first stage of the restaurant's side dish at dish level 1, or an empty record
/// when it has none.
OrderedDish sideOrder(const Restaurant* restaurant);
