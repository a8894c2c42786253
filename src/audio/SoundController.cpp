#include "audio/SoundController.h"

#include "audio/SourceOf.h"
#include "platform/World.h"

void SoundController::awake() {
    if (sound && sound.get() != this) {
        node()->destroy();
        return;
    }
    sound = this;
    world().dontDestroyOnLoad(node());
}

engine::AudioSource* SoundController::source() {
    if (!audioSource) audioSource = sourceOf(node());
    return audioSource.get();
}

void SoundController::SoundOn() {
    source()->setMute(false);
}

void SoundController::SoundOff() {
    source()->setMute(true);
}

void SoundController::Click() {
    if (!soundClips.empty()) source()->PlayOneShot(soundClips[0], click_Volume);
}

void SoundController::rewardedPlay() {
    if (!rewardedSound.empty()) source()->PlayOneShot(rewardedSound, rewarded_Volume);
}
