/*
 * Drives one voice of the audio backend, whose id is kept in voice_; -1 means there is none, also
 * after a clip that could not play. Muting sends volume 0 but keeps volume_, so unmuting brings
 * the old level back.
 */
#include "platform/AudioSource.h"

#include "platform/AudioOutput.h"
#include "platform/World.h"

namespace engine {

void AudioSource::setVolume(float v) {
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (voice_ >= 0) world().audio().setVolume(voice_, effectiveVolume());
}

void AudioSource::setMute(bool m) {
    mute_ = m;
    if (voice_ >= 0) world().audio().setVolume(voice_, effectiveVolume());
}

void AudioSource::Play() {
    // Stops the old voice while its id is still known.
    Stop();
    if (clip.empty()) return;
    voice_ = world().audio().play(clip, effectiveVolume(), loop);
    paused_ = false;
}

void AudioSource::Pause() {
    if (voice_ < 0 || paused_) return;
    world().audio().pause(voice_);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (voice_ < 0 || !paused_) return;
    world().audio().resume(voice_);
    paused_ = false;
}

void AudioSource::Stop() {
    if (voice_ >= 0) world().audio().stop(voice_);
    voice_ = -1;
    paused_ = false;
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    // The voice id is not kept, so Stop, Pause and later volume changes do not reach a one-shot.
    world().audio().play(oneShotClip, effectiveVolume() * volumeScale, false);
}

void AudioSource::awake() {
    if (playOnAwake) Play();
}

void AudioSource::onDisable() { Stop(); }
void AudioSource::onDestroy() { Stop(); }

} // namespace engine
