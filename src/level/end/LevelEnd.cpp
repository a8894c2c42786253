/*
 * Stateless helpers through which the end screens and popups open one another, pause or resume the
 * music and leave the level. Stacked popups are linked by RestoresBelow, a component on the newer
 * popup that holds the one it hid, so destroying the upper popup is enough to bring the lower one
 * back. A scene change runs as a routine, and leaving() reads the flag that tells callers to
 * ignore further presses.
 */
#include "level/end/LevelEnd.h"

#include "audio/BackgroundMusic.h"
#include "audio/SoundManager.h"
#include "data/GameSetting.h"
#include "level/customers/RestaurantManager.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"

void LevelEnd::buttonClick() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

engine::Node* LevelEnd::openPopup(engine::World& w, const std::string& path) {
    engine::Node* popup = w.instantiate(path, w.findWithTag("Canvas"));
    if (popup) popup->setActive(true);
    return popup;
}

namespace {
/// On the popup opened in place of another: brings that one back when this one goes.
struct RestoresBelow : engine::Component {
    // Empty once openPopupReplacing has handed it on; onDestroy then shows nothing.
    engine::Handle<engine::Node> below;
    void onDestroy() override {
        if (engine::Node* n = below.get()) n->setActive(true);
    }
};
} // namespace

engine::Node* LevelEnd::openPopupInsteadOf(engine::World& w, const std::string& path, engine::Node* below) {
    engine::Node* popup = openPopup(w, path);
    // If the new popup could not be made, the one below is left visible.
    if (!popup || !below) return popup;
    popup->addComponent<RestoresBelow>()->below = below;
    below->setActive(false);
    return popup;
}

engine::Node* LevelEnd::openPopupReplacing(engine::World& w, const std::string& path, engine::Node* current) {
    engine::Node* popup = openPopup(w, path);
    if (!current) return popup;
    // The link moves before current is destroyed, or current's onDestroy would show the lowest
    // popup beneath the new one. With A hidden by B, replacing B with C keeps A hidden, and
    // closing C shows A.
    if (auto* keeps = current->getComponent<RestoresBelow>()) {
        if (popup) popup->addComponent<RestoresBelow>()->below = keeps->below;
        keeps->below.reset();
    }
    current->destroy();
    return popup;
}

void LevelEnd::loadScene(engine::Component* caller, const std::string& scene) {
    engine::World& w = caller->world();
    w.setTimeScale(1);
    RestaurantManager* manager = RestaurantManager::instance.get();
    // An inactive controller is passed over; the caller then runs the routine itself and has to
    // last until the change is done.
    engine::Component* runner = manager && manager->isActiveAndEnabled() ? manager : caller;
    runner->startRoutine(GlobalFunctions::LoadNewScene(scene));
}

bool LevelEnd::leaving() { return GlobalFunctions::isLoadingScene; }

void LevelEnd::scaleIn(engine::Node* n, float seconds) {
    if (!n) return;
    n->world().tweens().scale(n, {1, 1}, seconds).setEase(engine::Ease::OutBack).realTime();
}

void LevelEnd::pauseMusic() {
    if (BackgroundMusic* m = BackgroundMusic::Instance.get()) m->PauseMusic();
}

void LevelEnd::resumeMusic() {
    if (BackgroundMusic* m = BackgroundMusic::Instance.get()) m->PlayMusic();
}

void LevelEnd::resumePlay(engine::World& w) {
    GS._gameState = GameSetting::isPlaying;
    w.setTimeScale(1);
    buttonClick();
    // The popup paused the music as it opened; playing on brings it back.
    resumeMusic();
}
