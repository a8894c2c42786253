/*
 * Hands a table's tap to its customer, if one is set.
 */
#include "level/customers/OrderPlace.h"

#include "platform/World.h"

void OrderPlace::ServeCustomer() {
    if (engine::Node* c = customer.get()) world().tapNode(c);
}
