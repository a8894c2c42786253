#pragma once
// The dish catalogue customers order from. The kitchen's holder (FoodStages) offers its records while it
// lives, because served plates are compared with the order by address; without one, the content's.
#include "data/DishCatalogue.h"
#include "platform/Component.h"

#include <vector>

namespace levelCatalogue {

/// The holder's records are the level's catalogue while the holder lives (the last offer wins).
void offer(engine::Component* holder, const std::vector<Restaurant>* restaurants);
/// The offered records, else the loaded content's dishes, else nullptr.
const std::vector<Restaurant>* restaurants();
/// Restaurant r (1-based) of restaurants(), or nullptr.
const Restaurant* restaurant(int r);

} // namespace levelCatalogue
