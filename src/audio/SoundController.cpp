/*
 * Plays the toggle group's click and reward effects on one source, at volumes of its own rather
 * than volumSound; the on/off toggle reaches it through the source's mute.
 */
#include "audio/SoundController.h"

#include "audio/SourceOf.h"
#include "platform/Persistent.h"

void SoundController::awake() {
    engine::keepFirstPersistent(sound, *this);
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
    // Without clips the click is silent, and AudioSetting does not fall back to SoundManager,
    // since it checks only that this player exists.
    if (!soundClips.empty()) source()->PlayOneShot(soundClips[0], click_Volume);
}

void SoundController::rewardedPlay() {
    if (!rewardedSound.empty()) source()->PlayOneShot(rewardedSound, rewarded_Volume);
}
