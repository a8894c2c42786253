#pragma once
// The map's top bar: coins, gems, pink gems and the experience level with its progress text. It hears
// every change of the wallet and the experience, and shows the owed level-up popup when experience is
// added on the map.
#include "platform/Component.h"

class TopMenuMap : public engine::Component {
public:
    /// Shows the stored balances and experience.
    void updateCoinsGemsXp();
    /// Shows the owed level-up popup, pays it and flies its rewards to the bar.
    void showLevelUp();

    void awake() override;
    void start() override { updateCoinsGemsXp(); }
};
