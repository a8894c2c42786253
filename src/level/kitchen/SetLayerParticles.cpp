#include "level/kitchen/SetLayerParticles.h"

#include "platform/Log.h"

namespace {
/// The layer a node is drawn in: its own order, or the nearest one above it (0 at the top).
int drawingLayer(const engine::Node* n) {
    for (; n; n = n->parent())
        if (n->sortingOrder) return *n->sortingOrder;
    return 0;
}
} // namespace

void SetLayerParticles::start() {
    engine::Node* parent = node()->parent();
    if (!parent) return;
    node()->setSiblingIndex(parent->siblingIndex());
    int before = drawingLayer(node());
    node()->sortingOrder = drawingLayer(parent);
    engine::Log::write("Particles layer before: " + std::to_string(before));
    engine::Log::write("Particles layer after: " + std::to_string(*node()->sortingOrder));
}
