/*
 * Drives the music and effects toggles. A choice is applied to the toggle group's own player, then
 * to the matching sources of the world through SettingSoundMusic, and shown by swapping an on and
 * an off button. The apply methods store nothing: the click handlers store the choice, and start
 * replays it. Switching effects off is the one delayed path, so a pending flag ties its click
 * handler to SoundOff and onDestroy.
 */
#include "audio/AudioSetting.h"

#include "audio/MusicController.h"
#include "audio/SettingSoundMusic.h"
#include "audio/SoundController.h"
#include "audio/SoundManager.h"
#include "platform/ProfileStore.h"

namespace {

void show(const engine::Handle<engine::Node>& n, bool shown) {
    if (n) n->setActive(shown);
}

// The toggle group's own click when its sound player exists, else the game's button click.
void click() {
    if (SoundController* s = SoundController::sound.get())
        s->Click();
    else if (SoundManager* m = SoundManager::instance())
        m->SoundButtonClick();
}

void store(const char* key, const char* value) {
    engine::Prefs::SetString(key, value);
    engine::Prefs::Save();
}

} // namespace

void AudioSetting::start() {
    bool stored = false;
    for (const char* key : {"MUSIC", "SOUND"}) {
        const std::string now = engine::Prefs::GetString(key);
        // Only the exact "ON" and "OFF" are kept: a stored "off" would become "ON" as well.
        if (now == "OFF" || now == "ON") continue;
        engine::Prefs::SetString(key, "ON");
        stored = true;
    }
    if (stored) engine::Prefs::Save();
    // Music goes before effects: MusicController fills its audioSource on this call, and only then
    // can isMusicSource tell that source from an effect when the effects are muted below.
    if (engine::Prefs::GetString("MUSIC") == "OFF")
        MusicOff();
    else
        MusicOn();
    if (engine::Prefs::GetString("SOUND") == "OFF")
        SoundOff();
    else
        SoundOn();
}

void AudioSetting::MusicOn() {
    musicOn = true;
    if (MusicController* m = MusicController::music.get()) m->MusicOn();
    SettingSoundMusic::applyMusicMute(false);
    show(musicOnBtn, true);
    show(musicOffBtn, false);
}

void AudioSetting::MusicOff() {
    musicOn = false;
    if (MusicController* m = MusicController::music.get()) m->MusicOff();
    SettingSoundMusic::applyMusicMute(true);
    show(musicOnBtn, false);
    show(musicOffBtn, true);
}

void AudioSetting::SoundOn() {
    soundOn = true;
    if (SoundController* s = SoundController::sound.get()) s->SoundOn();
    SettingSoundMusic::applySoundMute(false);
    show(soundOnBtn, true);
    show(soundOffBtn, false);
}

void AudioSetting::SoundOff() {
    soundOn = false;
    soundOffPending_ = false;
    if (SoundController* s = SoundController::sound.get()) s->SoundOff();
    SettingSoundMusic::applySoundMute(true);
    show(soundOnBtn, false);
    show(soundOffBtn, true);
}

void AudioSetting::HandleMusicBtn() {
    click();
    if (!musicOn) {
        MusicOn();
        store("MUSIC", "ON");
    } else {
        MusicOff();
        store("MUSIC", "OFF");
    }
}

void AudioSetting::HandleSoundBtn() {
    click();
    if (!soundOn) {
        store("SOUND", "ON");
        SoundOn();
    } else {
        store("SOUND", "OFF");
        // "OFF" is already stored here, but soundOn stays true and the buttons stay unchanged
        // until the delayed SoundOff runs.
        soundOffPending_ = true;
        const bool realTime = true;
        invoke(0.2, [this] { SoundOff(); }, realTime);
    }
}

void AudioSetting::onDestroy() {
    // SoundOff clears the flag, so it is still set only if the delayed call has not run. The mute
    // is then done here without touching the buttons.
    if (!soundOffPending_) return;
    if (SoundController* s = SoundController::sound.get()) s->SoundOff();
    SettingSoundMusic::applySoundMute(true);
}
