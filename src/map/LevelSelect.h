#pragma once
// The level list popup ("Game/Levels"): one page of 25 level buttons per restaurant and a row of
// restaurant tabs. Every button reads its state from the stored level results when it starts.
#include "platform/Component.h"

#include <string>

/// One level button. Its object name carries the running level number (level L of restaurant r is
/// L + 25 * (r - 1)).
class LevelSelect : public engine::Component {
public:
    int currentRestaurant = 1;
    int LevelNbr = 1;
    int UnlockedRestaurantNbr = 1;
    std::string currentLevel;
    std::string previousLevel;

    void start() override;
    /// Picks the level and opens the restaurant popup, or the life-refill popup without lives, in place of
    /// the list, which shows again when that popup closes.
    void startLevel();

    enum class State { Starred, Highlighted, Playable, Locked };
    State state() const { return state_; }

private:
    State state_ = State::Playable;
};

/// A restaurant button: its unlocked or locked sprite. The object name carries the restaurant number.
class SetPlayBtn : public engine::Component {
public:
    engine::Handle<engine::Node> BtnOff;
    engine::Handle<engine::Node> BtnOn;

    void start() override;
};

/// The level list popup: shows the page of one restaurant at a time.
class LevelsController : public engine::Component {
public:
    int shownRestaurant = 1;

    /// Opens on the page of the selected restaurant.
    void start() override;
    void showRestaurant(int r);
    void closeLevelPopup();
};
