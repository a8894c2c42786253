#pragma once
// The level's top bar: the coins against the three star targets, the experience earned, the seconds
// left or the customers still to come, the goal icon, the booster placements and the pause button.
// It also runs the clock of timed levels.
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

#include <string>

class GameTopBar : public engine::Component {
public:
    /// The bar of the loaded level; set when the bar is enabled.
    static engine::Handle<GameTopBar> instance;

    engine::Handle<engine::Text> txtCoins;   ///< coins "/" the star target being aimed at
    engine::Handle<engine::Text> txtCoinsXP; ///< experience earned in this level
    engine::Handle<engine::Text> txtCUS_NUM; ///< seconds left, or customers still to come
    engine::Handle<engine::Image> CoinBar;   ///< coin progress, fill 0 to 1
    engine::Handle<engine::Image> imgStar1, imgStar2, imgStar3;
    std::string imgStarReplacer = "UI/Star";       ///< the picture of an earned star
    engine::Handle<engine::Image> imgTimeProccess; ///< time left or customers still to come, fill 0 to 1
    /// Customers of the level not released yet, as the level controller last announced.
    int countCustomer = 0;
    engine::Handle<engine::Node> LevelTypeContainer;
    engine::Handle<engine::Node> PowerUpsTop, PowerUpsRight;
    engine::Handle<engine::Node> ContainerTop;

    void awake() override;
    void onEnable() override;
    void start() override;

    /// Redraws the coin bar, the earned stars and the coins label (on every change of the level's coins).
    void updateProgressCoin();
    /// Shows the level's experience (on every change of it).
    void updateCurrentXP();
    /// Redraws the customer bar of a customer-count level; an empty bar asks for the end check.
    void updateProcess();
    /// One second of a timed level's clock; at zero the level's end is checked and the clock stops.
    void CountDownTimer();
    /// Restarts the once-a-second clock (after the extra-time offer added seconds).
    void InvokeCountTime();
    void showPowerUps();

private:
    void showStarParticles(engine::Image* star);

    std::string unlitStar_[3]; ///< each star's picture before it was earned
};
