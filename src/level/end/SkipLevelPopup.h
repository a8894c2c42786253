#pragma once
// Offers to skip the level for an advert: the level then ends as won with the coins earned so far. It
// grows in over real time while the game is frozen and shows a bottom banner while open.
#include "platform/Component.h"
#include "platform/Text.h"

class SkipLevelPopup : public engine::Component {
public:
    /// What grows in as the popup opens (the popup itself when not set).
    engine::Handle<engine::Node> Window;
    engine::Handle<engine::Node> bannerViewPauseGame;
    engine::Handle<engine::Text> Message; ///< why the level was not skipped

    void onEnable() override;
    void onDestroy() override;

    void RequestBanner();
    void ContinueGame();
    void ShowRewardedVideo();

private:
    engine::Node* window() const;
    void say(const std::string& term);
    bool waiting_ = false; ///< its advert is on screen
};
