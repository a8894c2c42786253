#pragma once
// An order list: one picture per order entry; SetDone ticks an entry off and shrinks it away.
#include "platform/Component.h"
#include "platform/Image.h"

#include <vector>

class OrderPopup : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> listFood;

    void SetDone(int id);
};
