#pragma once
// The warning sign on the map's daily-reward button: shown while a daily prize is claimable. It looks
// again every second, so a new day shows without leaving the map, and at once after a claim.
#include "platform/Component.h"

class DailyRewardWarning : public engine::Component {
public:
    engine::Handle<engine::Node> warningSign;

    void awake() override;
    void start() override;
    void hideWarningSign();
    /// Shows the sign when the daily-rewards service has a claimable prize, hides it otherwise.
    void refresh();
};
