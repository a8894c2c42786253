#include "audio/AudioSetting.h"

#include "audio/MusicController.h"
#include "audio/SoundController.h"
#include "platform/ProfileStore.h"

namespace {

void show(const engine::Handle<engine::Node>& n, bool shown) {
    if (n) n->setActive(shown);
}

void click() {
    if (SoundController* s = SoundController::sound.get()) s->Click();
}

} // namespace

void AudioSetting::start() {
    for (const char* key : {"MUSIC", "SOUND"})
        if (engine::Prefs::GetString(key) != "OFF") engine::Prefs::SetString(key, "ON");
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
    show(musicOnBtn, true);
    show(musicOffBtn, false);
}

void AudioSetting::MusicOff() {
    musicOn = false;
    if (MusicController* m = MusicController::music.get()) m->MusicOff();
    show(musicOnBtn, false);
    show(musicOffBtn, true);
}

void AudioSetting::SoundOn() {
    soundOn = true;
    if (SoundController* s = SoundController::sound.get()) s->SoundOn();
    show(soundOnBtn, true);
    show(soundOffBtn, false);
}

void AudioSetting::SoundOff() {
    soundOn = false;
    soundOffPending_ = false;
    if (SoundController* s = SoundController::sound.get()) s->SoundOff();
    show(soundOnBtn, false);
    show(soundOffBtn, true);
}

void AudioSetting::HandleMusicBtn() {
    click();
    if (!musicOn) {
        MusicOn();
        engine::Prefs::SetString("MUSIC", "ON");
    } else {
        MusicOff();
        engine::Prefs::SetString("MUSIC", "OFF");
    }
}

void AudioSetting::HandleSoundBtn() {
    click();
    if (!soundOn) {
        SoundOn();
        engine::Prefs::SetString("SOUND", "ON");
    } else {
        engine::Prefs::SetString("SOUND", "OFF");
        soundOffPending_ = true;
        const bool realTime = true;
        invoke(0.2, [this] { SoundOff(); }, realTime);
    }
}

void AudioSetting::onDestroy() {
    if (!soundOffPending_) return;
    if (SoundController* s = SoundController::sound.get()) s->SoundOff();
}
