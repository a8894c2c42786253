#pragma once
// Offers to skip the level for an advert: the level then ends as won with the coins earned so far. It
// grows in over real time while the game is frozen and shows a bottom banner while open.
#include "platform/Component.h"

class SkipLevelPopup : public engine::Component {
public:
    /// What grows in as the popup opens (the popup itself when not set).
    engine::Handle<engine::Node> Window;
    engine::Handle<engine::Node> bannerViewPauseGame;

    void onEnable() override;
    void onDestroy() override;

    void RequestBanner();
    void ContinueGame();
    void ShowRewardedVideo();

private:
    engine::Node* window() const;
};
