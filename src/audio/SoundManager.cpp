/*
 * Plays effects in two ways. The named effects share the manager's single source, whereas
 * PlaySound and PlayLoopSound give the target node a new source per call, so those can overlap.
 * Both read SettingSoundMusic::volumSound at the moment of playing, which start loads from the
 * preferences, so switched-off effects play at volume 0 instead of being skipped.
 */
#include "audio/SoundManager.h"

#include "audio/AudioTemplates.h"
#include "audio/SettingSoundMusic.h"
#include "audio/SourceOf.h"
#include "platform/Persistent.h"

namespace {

engine::AudioSource* playOn(engine::Node* g, const std::string& path, bool loop) {
    if (!g || !g->alive()) return nullptr;
    // Nothing here removes the added source: it stays on the node after the clip ends, and
    // repeated calls add more. The returned pointer lets a caller stop a loop.
    auto* source = g->addComponent<engine::AudioSource>();
    source->clip = path;
    source->loop = loop;
    source->setVolume(SettingSoundMusic::volumSound);
    source->Play();
    return source;
}

} // namespace

SoundManager* SoundManager::instance() {
    return engine::findOrCreatePersistent(
        instance_, engine::World::current(),
        engine::persistentFromTemplate("Game/SoundManager", registerAudioTemplates));
}

void SoundManager::awake() {
    engine::keepFirstPersistent(instance_, *this);
}

void SoundManager::start() {
    // effectVolume gives 0 while "SOUND" is stored "OFF", so a switched-off choice holds from the
    // start even if no toggle popup has opened.
    SettingSoundMusic::volumSound = SettingSoundMusic::effectVolume();
    SettingSoundMusic::volumMusic = SettingSoundMusic::getMusicVolume();
}

void SoundManager::playEffect(const std::string& clip) {
    // A manager built from the template already has its source; this covers one placed in a scene
    // without it.
    if (!audio) audio = sourceOf(node());
    audio->clip = clip;
    audio->loop = false;
    // Set again on every play, so a slider change reaches the shared source with the next effect.
    audio->setVolume(SettingSoundMusic::volumSound);
    audio->Play();
}

void SoundManager::SoundButtonClick() {
    playEffect(sound_button_click);
}

void SoundManager::SoundFoodClick() {
    playEffect(sound_tap_food);
}

void SoundManager::Sound_TapFood() {
    // Uses the sound_materialOther clip; sound_tap_food is played by SoundFoodClick.
    playEffect(sound_materialOther);
}

void SoundManager::Sound_cash() {
    playEffect(sound_cash);
}

void SoundManager::Sound_dinkDone() {
    playEffect(sound_doneDrink);
}

void SoundManager::Sound_Cheese() {
    playEffect(sound_cheese);
}

void SoundManager::Sound_Meat() {
    playEffect(sound_meat);
}

void SoundManager::Sound_Salad() {
    playEffect(sound_salad);
}

void SoundManager::Sound_Tomato() {
    playEffect(sound_tomato);
}

void SoundManager::Sound_BuyIAP() {
    playEffect(sound_iap);
}

void SoundManager::Sound_BuyTime() {
    playEffect(sound_buyTime);
}

void SoundManager::Sound_ClickCoin() {
    playEffect(sound_clickCoin);
}

void SoundManager::Sound_Dish() {
    playEffect(sound_dish);
}

void SoundManager::Sound_CircleTutorial() {
    playEffect(sound_circleTutorial);
}

void SoundManager::Sound_ButtonPlay() {
    playEffect(sound_button_play);
}

void SoundManager::Sound_CollectGem() {
    playEffect(soundCollectGem);
}

void SoundManager::SoundRecycleBin() {
    startRoutine(PlaySoundRecycleBin());
}

engine::Routine SoundManager::PlaySoundRecycleBin() {
    // Passing this converts it to a handle held by the routine, so a caller may run the routine on
    // another component that outlives the manager.
    return recycleBinAfterFrame(this);
}

// Holds a handle, not the manager itself, so a manager destroyed during the wait is never touched.
engine::Routine SoundManager::recycleBinAfterFrame(engine::Handle<SoundManager> manager) {
    co_await engine::WaitSeconds{0};
    if (manager) manager->playEffect(manager->sound_RecycleBin);
}

engine::AudioSource* SoundManager::PlaySound(engine::Node* g, const std::string& path) {
    return playOn(g, path, false);
}

engine::AudioSource* SoundManager::PlayLoopSound(engine::Node* g, const std::string& path) {
    return playOn(g, path, true);
}
