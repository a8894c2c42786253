/*
 * Chooses between the records a living holder offered and the loaded content's dishes, and looks
 * up a restaurant in that choice.
 */
#include "level/customers/LevelCatalogue.h"

#include "data/Content.h"

namespace {
engine::Handle<engine::Component> holder_;
const std::vector<Restaurant>* offered_ = nullptr;
} // namespace

namespace levelCatalogue {

void offer(engine::Component* holder, const std::vector<Restaurant>* restaurants) {
    holder_ = holder;
    offered_ = restaurants;
}

const std::vector<Restaurant>* restaurants() {
    // The raw pointer is read only while its holder lives; afterwards the handle tests false.
    if (holder_) return offered_;
    return Content::loaded() ? &Content::dishes() : nullptr;
}

const Restaurant* restaurant(int r) {
    const std::vector<Restaurant>* all = restaurants();
    if (!all || r < 1 || r > static_cast<int>(all->size())) return nullptr;
    return &(*all)[static_cast<size_t>(r - 1)];
}

} // namespace levelCatalogue
