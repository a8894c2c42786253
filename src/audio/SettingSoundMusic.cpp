#include "audio/SettingSoundMusic.h"

#include "audio/BackgroundMusic.h"
#include "audio/SoundMap.h"
#include "platform/AudioSource.h"
#include "platform/ProfileStore.h"

float SettingSoundMusic::getSoundVolume() {
    return engine::Prefs::GetFloat("VolumeSound");
}

float SettingSoundMusic::getMusicVolume() {
    return engine::Prefs::GetFloat("VolumeMusic");
}

void SettingSoundMusic::start() {
    if (sliderSound) {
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
    volumSound = sliderSound->value();
    engine::Prefs::SetFloat("VolumeSound", volumSound);
    if (BackgroundMusic* bg = BackgroundMusic::Instance.get())
        for (auto& source : bg->audios)
            if (source) source->setVolume(volumSound);
}

void SettingSoundMusic::SliderMusic() {
    if (!sliderMusic) return;
    volumMusic = sliderMusic->value();
    engine::Prefs::SetFloat("VolumeMusic", volumMusic);
    if (SoundMap* map = SoundMap::instance.get()) {
        if (map->MapMusic) map->MapMusic->setVolume(volumMusic);
    } else if (BackgroundMusic* bg = BackgroundMusic::Instance.get()) {
        if (bg->audioSource) bg->audioSource->setVolume(volumMusic);
    }
}
