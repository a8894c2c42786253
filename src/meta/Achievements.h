#pragma once
// The achievements screen: a row per achievement with its rewards, its progress and one of three buttons
// (claim, not yet, claimed). A claim pays the row's coins, gems and experience once.
#include "platform/Component.h"
#include "platform/Signal.h"

#include <vector>

class Achievements : public engine::Component {
public:
    static engine::Handle<Achievements> instance;
    /// Heard after a claim was paid and committed.
    static inline engine::Signal<> claimed;

    /// Row i shows achievement i; each row is named "Achievement_" + i.
    std::vector<engine::Handle<engine::Node>> AchievementsArray;
    /// The pages of rows, one shown at a time.
    std::vector<engine::Handle<engine::Node>> Pages;
    int page = 0;
    int currentRestaurant = 0, currentRestaurantLevel = 0;

    void onEnable() override;
    /// Fills every row: rewards, progress and the button of its state.
    void ProcessAchievements();
    /// The claim button's handler; the button is a child of its row. Pays nothing unless reached.
    void processClaim(engine::Node* CurrentButton);
    void coinsGemsEffect(engine::Node* CurrentButton);
    void closePopup();
    /// Shows the next (+1) or previous (-1) page, wrapping round.
    void turnPage(int by);
};
