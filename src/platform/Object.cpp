/*
 * Gives each engine object a slot in the shared handle table, reusing the most recently freed slot
 * first.
 */
#include "platform/Object.h"

namespace engine {

namespace {
std::vector<uint32_t>& freeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
} // namespace

Object::Object() {
    auto& table = detail::slots();
    auto& free = freeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(table.size());
        table.push_back({});
    }
    // The generation is left as the last destructor raised it, so handles to an earlier occupant
    // still read null.
    table[slot_].object = this;
}

Object::~Object() {
    auto& s = detail::slots()[slot_];
    s.object = nullptr;
    ++s.generation; // every handle to this object now reads null
    freeSlots().push_back(slot_);
}

} // namespace engine
