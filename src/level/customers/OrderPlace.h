#pragma once
// A table of the restaurant: holds one customer at a time, and that customer's coin pile until collected.
#include "platform/Component.h"

class OrderPlace : public engine::Component {
public:
    bool customerInPlace = false;
    engine::Handle<engine::Node> customer;
    engine::Handle<engine::Node> invisiblePosition; ///< where the chef stands to serve this table
    engine::Handle<engine::Node> Coins;             ///< the table's coin pile, hidden until a customer pays

    void onEnable() override { customerInPlace = false; }
    /// A tap on the table counts as a tap on its seated customer.
    void ServeCustomer();
    bool handlesTap() const override { return true; }
    void onTap() override { ServeCustomer(); }
};
