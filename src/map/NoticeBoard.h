#pragma once
// Shows the player's pending profile notices in a popup when the map opens.
#include "platform/Component.h"

class NoticeBoard : public engine::Component {
public:
    void start() override;
};
