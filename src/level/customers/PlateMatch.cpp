/*
 * Matches a plate to a banner icon in three steps: its dish must be open, its stage must be open
 * and shown unspoilt, and an icon must still show it.
 */
#include "level/customers/PlateMatch.h"

#include <algorithm>

int plateServes(const OpenOrder& order, const PlateOffer& plate) {
    const bool dishOrdered = std::any_of(order.dishes.begin(), order.dishes.end(),
                                         [&](const Dish* d) { return plate.universal || d == plate.dish; });
    if (!dishOrdered) return -1;
    const bool stageOrdered = std::any_of(order.stages.begin(), order.stages.end(), [&](const ItemStage* s) {
        return plate.universal || (s && plate.stage && s->stageImage == plate.stage->stageImage &&
                                   plate.picture == plate.stage->stageImage);
    });
    if (!stageOrdered) return -1;
    for (size_t i = 0; i < order.icons.size(); ++i) {
        const OrderIcon& icon = order.icons[i];
        if (!icon.stage) continue;
        // The stage test above guarantees plate.stage here unless the plate is universal. Of two
        // equal icons the first is taken; once its picture changes, the next plate matches the
        // second.
        const bool match = plate.universal ? !icon.served
                                           : icon.stage->stageImage == plate.stage->stageImage &&
                                                 icon.picture == plate.picture;
        if (match) return static_cast<int>(i);
    }
    return -1;
}
