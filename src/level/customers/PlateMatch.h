#pragma once
// Which ordered icon a handed-over plate serves, as a plain function of plain values: the customer's
// open order and banner icons, and what the plate holds and shows.
#include "data/DishCatalogue.h"

#include <string>
#include <vector>

/// An icon of the order banner, in slot order.
struct OrderIcon {
    const ItemStage* stage = nullptr; ///< the stage it asks for; nullptr for a slot not in use
    std::string picture;              ///< what it shows (the stage's picture until it is served)
    bool served = false;
};

/// What is still open of a customer's main order.
struct OpenOrder {
    std::vector<const Dish*> dishes;      ///< ordered dishes not yet served
    std::vector<const ItemStage*> stages; ///< their ordered stages, parallel to dishes
    std::vector<OrderIcon> icons;         ///< the banner's icons
};

/// A plate as the customer sees it.
struct PlateOffer {
    const Dish* dish = nullptr;
    const ItemStage* stage = nullptr;
    std::string picture;    ///< what the plate shows
    bool universal = false; ///< serves any open icon
};

/// The index into order.icons of the icon the plate serves: the first one asking for the plate's stage
/// and showing what the plate shows (a universal plate: the first not served yet); -1 when none. A plate
/// that shows anything else than its own stage, or holds a dish nobody ordered, serves none.
int plateServes(const OpenOrder& order, const PlateOffer& plate);
