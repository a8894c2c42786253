/*
 * Ties the pause effects to the panel being shown and hidden: enabling it grows the window, pauses
 * the music and requests a banner, and disabling it resets the window for the next opening.
 * Continuing resumes play and then hides the panel, while the map and replay buttons go on to
 * another popup or a scene load.
 */
#include "level/end/PauseGame.h"

#include "level/end/LevelEnd.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "services/BannerView.h"

engine::Node* PauseGame::window() const { return Window ? Window.get() : node(); }

void PauseGame::onEnable() {
    LevelEnd::scaleIn(window());
    LevelEnd::pauseMusic();
    RequestBanner();
}

void PauseGame::onDisable() {
    // The tween is cancelled before the scale is reset, since one still running would overwrite
    // the 0.6 starting size.
    world().tweens().cancelAll(window());
    window()->localScale = {0.6f, 0.6f};
}

void PauseGame::onDestroy() { BannerView::Destroy(bannerViewPauseGame.get()); }

void PauseGame::RequestBanner() { bannerViewPauseGame = BannerView::Request(node()); }

void PauseGame::ContinueGame() {
    LevelEnd::resumePlay(world());
    hidePause();
}

void PauseGame::hidePause() { node()->setActive(false); }

void PauseGame::goToMap() {
    LevelEnd::buttonClick();
    LevelEnd::openPopupInsteadOf(world(), "Game/LoseLifeMessage", node());
}

void PauseGame::replayLevel() {
    LevelEnd::buttonClick();
    if (LevelEnd::leaving()) return;
    // With no life left there is nothing to pay the replay with, so the refill popup opens
    // instead.
    if (engine::Services::lives().lives() <= 0) {
        LevelEnd::openPopupInsteadOf(world(), "Game/LifeInGame", node());
        return;
    }
    LevelEnd::loadScene(this, world().sceneName());
    engine::Services::lives().consumeLife();
}
