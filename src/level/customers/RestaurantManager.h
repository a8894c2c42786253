#pragma once
// Runs one level of a restaurant: loads the level, opens the mission popup, releases customers onto
// free tables at the level's intervals, runs down the combo window and decides the end of the level.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Signal.h"
#include "upgrades/InteriorUpgradeDB.h"

#include <string>
#include <vector>

class OrderPlace;

class RestaurantManager : public engine::Component {
public:
    static engine::Handle<RestaurantManager> instance;
    /// Hears the number of the level's customers not released yet after each release (the top bar
    /// shows it; below zero once a timed level released more than it counts).
    static engine::Signal<int> customersToComeChanged;
    /// While true no further customer is released (a running tutorial holds them).
    static bool firstCusHasMoved;

    std::vector<engine::Handle<engine::Node>> OrderPlace; ///< the four tables, each with an OrderPlace
    std::vector<engine::Handle<engine::Node>> Spawnpoints;
    std::vector<std::string> Customers; ///< customer templates, used in turn
    engine::Handle<engine::Node> CustomerParent;
    int randomCustomerNbr = 0;
    int idSpawnpoint = 0;
    int idOrderPlace = 0;
    int CountCus = 0;
    int CustomersLeftTableNbr = 0;
    engine::Handle<engine::Node> MissionPopup;
    engine::Handle<engine::Node> _gameWin, _gameLose, _gameMission, _CusBuyTime, popupPause;
    engine::Handle<engine::Node> PreWin, PreLose;
    std::vector<engine::Handle<engine::Node>> Coins;
    /// What the combo meter's count shows while no combo runs.
    static std::string idleComboCaption();
    engine::Handle<engine::Node> ComboTimerContainer;
    InteriorUpgradeInfo customerWaitTimeInfo; ///< the plants record applied at start

    void awake() override;
    void start() override;
    void update() override { comboCounter(); }

    void InitChar();
    /// InitChar() once the extra-time offer has resumed play. A release still pending from before the
    /// loss is dropped, so that one chain of releases runs on, not two.
    void resumeReleases();
    void comboCounter();
    /// A dish served: counts it into the combo, redraws the combo display and credits the combo's coins
    /// (a bonus from the third dish on, gold at the top). Returns the count.
    int comboServed();
    /// The level's customers not released yet.
    int customersToCome() const;
    /// The OrderPlace of table i, or nullptr when there is none.
    ::OrderPlace* orderPlace(int i) const;
    void checkGameWinGameLose();
    void showGameWinPopup();
    void showGameLosePopup();
    void showPreWin();
    void showWinPopup();
    void showPreLose();
    void showLosePopup();
    bool checkCustomerReadyForTutorial() const { return true; }
    void PauseGame();
    void SkipLevelPauseGame();
    /// Shows a video of the default placement; bound to a control, no result handled.
    void showAds();
    /// Whether the win or the final loss of this level has begun; no later check starts another.
    bool endSequenceStarted() const { return endStarted_; }

private:
    static bool shown(const engine::Handle<engine::Node>& n);
    void collectCoinPiles();
    void resetComboDisplay();
    void destroyCustomers();
    bool endStarted_ = false;
};
