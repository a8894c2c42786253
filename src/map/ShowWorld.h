#pragma once
// The map's two pages: the restaurant the player is at decides which one opens.
#include "platform/Component.h"

class ShowWorld : public engine::Component {
public:
    engine::Handle<engine::Node> World1;
    engine::Handle<engine::Node> World2;

    /// Restaurants past the third live on the second page.
    static constexpr int kLastRestaurantOfFirstPage = 3;

    void start() override;
};
