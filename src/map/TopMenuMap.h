#pragma once
// The map's top bar: coins, gems, pink gems and the experience level with its progress text. It hears
// every change of the wallet and the experience, and shows the owed level-up popup when experience is
// added on the map or, in its turn after arrival, when the levels played since owe one. On arrival it
// opens, in order, what the last level asked for, the queued ones one at a time.
#include "platform/Component.h"

#include <string>

class TopMenuMap : public engine::Component {
public:
    static engine::Handle<TopMenuMap> instance;
    /// Refreshes since the bar was made; the arrival sound plays on the first only.
    int countInit = 0;

    /// Shows the stored balances and experience.
    void updateCoinsGemsXp();
    /// Shows the owed level-up popup, pays it and flies its rewards to the bar; false when none is owed.
    bool showLevelUp();

    void awake() override;
    /// Opens the kitchen upgrade screen, the daily reward, the next restaurant or the restaurant popup.
    void start() override;
    /// Opens the restaurant after the one whose last level was just won; reads and clears the flag.
    /// True when a restaurant was opened.
    bool unlockNextRestaurant();

private:
    std::string sceneName_;
};
