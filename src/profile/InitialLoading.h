#pragma once
// Starts the very first level of a new player straight from the map, once.
#include "platform/Component.h"

class InitialLoading : public engine::Component {
public:
    void start() override;
};
