#pragma once
// The level's top bar: coins against the three star targets and the customers still to come.
#include "platform/Component.h"

class GameTopBar : public engine::Component {
public:
    static engine::Handle<GameTopBar> instance;
    /// Customers of the level not released yet.
    int countCustomer = 0;

    /// Redraws the coin bar, star marks and counters from the level state.
    void updateProcess();
    /// One second of a timed level's clock; at zero the level's end is checked.
    void countDown();

    void awake() override;
    void start() override;
    void update() override;
};
