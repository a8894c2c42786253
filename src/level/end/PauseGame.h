#pragma once
// The pause popup, a panel of the level shown by the pause button while the game is frozen: it grows
// in over real time, pauses the music and shows a bottom banner while open.
#include "platform/Component.h"

class PauseGame : public engine::Component {
public:
    /// What grows in as the popup opens (the popup itself when not set).
    engine::Handle<engine::Node> Window;
    engine::Handle<engine::Node> bannerViewPauseGame;

    void onEnable() override;
    /// Hidden, it grows in afresh next time; its banner hides with it.
    void onDisable() override;
    void onDestroy() override;

    void RequestBanner();
    void ContinueGame();
    void hidePause();
    void goToMap();
    void replayLevel();

private:
    engine::Node* window() const;
};
