/*
 * Links the stored volumes and on/off choices to the sources that are playing. Sliders write the
 * preferences and the volumes in memory; the toggles arrive as mutes that walk every source in the
 * world. A source counts as music only if a music player currently holds it, so players must have
 * filled their handles before a mute is applied.
 */
#include "audio/SettingSoundMusic.h"

#include "audio/BackgroundMusic.h"
#include "audio/MusicController.h"
#include "audio/SoundGame.h"
#include "audio/SoundMap.h"
#include "platform/AudioSource.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"

#include <vector>

namespace {

std::vector<engine::AudioSource*> everySource() {
    std::vector<engine::AudioSource*> out;
    for (engine::Node* r : engine::World::current().roots()) r->getComponentsInChildren<engine::AudioSource>(out, true);
    return out;
}

} // namespace

float SettingSoundMusic::getSoundVolume() {
    return engine::Prefs::GetFloat("VolumeSound");
}

float SettingSoundMusic::getMusicVolume() {
    return engine::Prefs::GetFloat("VolumeMusic");
}

bool SettingSoundMusic::soundSwitchedOff() { return engine::Prefs::GetString("SOUND") == "OFF"; }

bool SettingSoundMusic::musicSwitchedOff() { return engine::Prefs::GetString("MUSIC") == "OFF"; }

float SettingSoundMusic::effectVolume() { return soundSwitchedOff() ? 0 : getSoundVolume(); }

// Compares addresses with the source each player holds. A player that has not yet taken its source
// is not matched, and that source is treated as an effect.
bool SettingSoundMusic::isMusicSource(const engine::AudioSource* s) {
    if (!s) return false;
    if (SoundMap* m = SoundMap::instance.get(); m && m->MapMusic.get() == s) return true;
    if (SoundGame* g = SoundGame::instance.get(); g && g->MapMusic.get() == s) return true;
    if (BackgroundMusic* b = BackgroundMusic::Instance.get(); b && b->audioSource.get() == s) return true;
    if (MusicController* c = MusicController::music.get(); c && c->audioSource.get() == s) return true;
    return false;
}

void SettingSoundMusic::applySoundMute(bool muted) {
    volumSound = muted ? 0 : getSoundVolume();
    for (engine::AudioSource* s : everySource()) {
        if (isMusicSource(s)) continue;
        s->setMute(muted);
        // A source that started while effects were off has volume 0, and unmuting alone would
        // leave it silent. With 0.6 stored it is raised to 0.6; a source at 0.3 keeps 0.3.
        if (!muted && s->volume() == 0) s->setVolume(volumSound);
    }
}

void SettingSoundMusic::applyMusicMute(bool muted) {
    for (engine::AudioSource* s : everySource())
        if (isMusicSource(s)) s->setMute(muted);
}

void SettingSoundMusic::start() {
    if (sliderSound) {
        // The slider is placed before its listener is attached, so showing the stored value does
        // not write it back.
        sliderSound->setValue(getSoundVolume(), false);
        sliderSound->onValueChanged(this, [this](float) { SliderSound(); });
    }
    if (sliderMusic) {
        sliderMusic->setValue(getMusicVolume(), false);
        sliderMusic->onValueChanged(this, [this](float) { SliderMusic(); });
    }
}

void SettingSoundMusic::SliderSound() {
    if (!sliderSound) return;
    engine::Prefs::SetFloat("VolumeSound", sliderSound->value());
    engine::Prefs::Save();
    // While effects are off, a drag to 0.4 stores 0.4 but keeps volumSound at 0;
    // applySoundMute(false) later reads the 0.4.
    volumSound = soundSwitchedOff() ? 0 : sliderSound->value();
    if (BackgroundMusic* bg = BackgroundMusic::Instance.get())
        for (auto& source : bg->audios)
            if (source) source->setVolume(volumSound);
}

void SettingSoundMusic::SliderMusic() {
    if (!sliderMusic) return;
    volumMusic = sliderMusic->value();
    engine::Prefs::SetFloat("VolumeMusic", volumMusic);
    engine::Prefs::Save();
    // The map's music takes precedence: the background player follows the slider only when no
    // SoundMap exists.
    if (SoundMap* map = SoundMap::instance.get()) {
        if (map->MapMusic) map->MapMusic->setVolume(volumMusic);
    } else if (BackgroundMusic* bg = BackgroundMusic::Instance.get()) {
        if (bg->audioSource) bg->audioSource->setVolume(volumMusic);
    }
}
