#pragma once
// What sits on one of the chef's hand slots, as the chef needs it: the kitchen's plate implements it, so
// that the chef, a layer below the kitchen, can serve, bin and boost what he carries.
#include "platform/Component.h"

class CarriedItem : public engine::Component {
public:
    /// Offers what this hand carries to Customer (a node with a PlayerController).
    virtual void initiateFeedCustomer(engine::Node* Customer) = 0;
    /// Throws what this hand carries away and frees the hand.
    virtual void goToTrash() = 0;
    /// The universal-food booster: what this hand carries suits any order from now on; once is enough.
    virtual void makeUniversal() = 0;
};
