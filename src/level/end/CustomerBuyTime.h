#pragma once
// The extra-time offer of a lost level: for 20 gems or a watched advert it undoes the cause of the loss
// (two more customers, thirty more seconds, the burned food or the runaway customer forgiven) and play
// goes on; refusing it, by its button or by its close button, makes the loss final.
//
// Scene: the level controller's _CusBuyTime, hidden until a loss shows it. The buttons are bound to
// the operations below; BuyTime has a child "CustomerCostGems" with the price.
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

#include <string>

class CustomerBuyTime : public engine::Component {
public:
    engine::Handle<engine::Text> Goal;  ///< the coins earned against the next star target
    engine::Handle<engine::Text> Offer; ///< what taking the offer gives, for the cause of this loss
    engine::Handle<engine::Image> OfferIcon; ///< a picture of the same, by cause
    engine::Handle<engine::Node> BuyTime, WatchVideo, LoseGame, CloseBtn;
    engine::Handle<engine::Node> LevelTypeContainer; ///< the level's goal icons
    engine::Handle<engine::Node> Window;             ///< what grows in as the popup opens
    /// Seconds of real time before the close button shows, at every showing.
    static constexpr double closeDelay = 2;

    void onEnable() override;
    void onDisable() override;

    void BuyGemAndContinue();
    /// Takes the offer for an advert when one is ready; the level waits behind the advert until it closes.
    void ShowRewardedVideo();
    /// Refuses the offer: the end check runs again and now shows the final lose sequence.
    void LoseAndHide();
    /// Undoes the cause of the loss (GameSetting::gameLoseType) and resumes play.
    void continueGame();

    /// "coins/target", the target being the next star target not reached yet (the third once reached).
    static std::string goalText();
    /// The localisation term telling what the offer gives for a cause of loss.
    static std::string offerTerm(int gameLoseType);
    /// The picture beside that text.
    static std::string offerPicture(int gameLoseType);

private:
    void forgiveBurnedFood();
    void refillWaitingCustomers();
    void extendLevel();
    bool firstShown_ = false;
};
