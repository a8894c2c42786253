/*
 * Switches the listed items' drawing orders once per crossing of DownYLimit, with isDown_
 * remembering the side; a height exactly on the limit changes nothing, and handles without a node
 * are skipped.
 */
#include "level/customers/ChangePlayerLayerOrders.h"

void ChangePlayerLayerOrders::ChangeLayerOrder(bool initialLayer) {
    for (const PlayerLayerOrders& p : playerLayerOrders)
        if (engine::Node* item = p.item.get()) item->sortingOrder = initialLayer ? p.initiallayerOrder : p.layerOrder;
}

void ChangePlayerLayerOrders::update() {
    float y = node()->localPosition.y;
    if (y < DownYLimit && !isDown_) {
        ChangeLayerOrder(false);
        isDown_ = true;
    } else if (y > DownYLimit && isDown_) {
        ChangeLayerOrder(true);
        isDown_ = false;
    }
}
