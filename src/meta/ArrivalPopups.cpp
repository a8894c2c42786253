#include "meta/ArrivalPopups.h"

#include "platform/World.h"

#include <algorithm>

namespace {

bool shown(const engine::Node* n) { return n && n->alive() && n->activeInHierarchy(); }

ArrivalPopups* queueOf(engine::World& w) {
    engine::Node* canvas = w.findWithTag("Canvas");
    return canvas ? canvas->getComponent<ArrivalPopups>() : nullptr;
}

} // namespace

void ArrivalPopups::enqueue(engine::World& w, Rank rank, Opener open) {
    ArrivalPopups* q = queueOf(w);
    if (!q || !q->alive()) {
        open();
        return;
    }
    // Stable: popups of one rank (two gift bags) keep the order they were queued in.
    auto at = std::upper_bound(q->queue_.begin(), q->queue_.end(), rank,
                               [](Rank r, const Entry& e) { return r < e.rank; });
    q->queue_.insert(at, Entry{rank, std::move(open)});
}

bool ArrivalPopups::popupShown(engine::World& w) {
    engine::Node* canvas = w.findWithTag("Canvas");
    if (!canvas) return false;
    for (const auto& c : canvas->children()) {
        if (!shown(c.get())) continue;
        const engine::Node* dim = c->childByName("Dim");
        if (shown(dim) && dim->size.x >= 1280 && dim->size.y >= 720) return true;
    }
    return false;
}

void ArrivalPopups::update() {
    // Queued in the scene's first frame, opened in its updates: by then every object has queued its own.
    while (!queue_.empty() && !popupShown(world())) {
        Opener open = std::move(queue_.front().open);
        queue_.erase(queue_.begin());
        open(); // what it opened holds the rest back; one with nothing to show lets the next come at once
    }
}
