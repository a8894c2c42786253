#pragma once
// Redraws a group of scene items above or below others as its object crosses a height: a customer
// walking down past a table is drawn in front of it, walking back up behind it.
#include "platform/Component.h"

#include <vector>

struct PlayerLayerOrders {
    engine::Handle<engine::Node> item; ///< an item with its own drawing order
    int initiallayerOrder = 0;          ///< its order while the object is above the limit
    int layerOrder = 0;                 ///< its order while the object is below the limit
};

class ChangePlayerLayerOrders : public engine::Component {
public:
    float DownYLimit = 0; ///< local height of the switch
    std::vector<PlayerLayerOrders> playerLayerOrders;

    /// Every listed item to its initial order (true) or its lower order (false).
    void ChangeLayerOrder(bool initialLayer);
    bool isDown() const { return isDown_; }

    void update() override;

private:
    bool isDown_ = false;
};
