/*
 * Hands the upgrade screens the stem lists that KitchenStems holds, adding no checks.
 */
#include "upgrades/KitchenItems.h"

#include "data/KitchenStems.h"

namespace KitchenItems {

std::vector<std::string> stems(int restaurant) {
    return KitchenStems::of(restaurant);
}
std::vector<std::string> allStems() {
    return KitchenStems::all();
}

} // namespace KitchenItems
