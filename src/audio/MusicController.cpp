/*
 * Plays the toggle group's music through a source that is looked up on first use and then kept,
 * which is also how SettingSoundMusic recognises it as music.
 */
#include "audio/MusicController.h"

#include "audio/SourceOf.h"

void MusicController::awake() {
    if (music && music.get() != this) {
        // The copy returns without claiming music, so the handle keeps pointing at the first
        // instance.
        node()->destroy();
        return;
    }
    music = this;
}

engine::AudioSource* MusicController::source() {
    if (!audioSource) audioSource = sourceOf(node());
    return audioSource.get();
}

void MusicController::MusicOn() {
    source()->setMute(false);
}

void MusicController::MusicOff() {
    source()->setMute(true);
}

void MusicController::PlayOnHome() {
    engine::AudioSource* s = source();
    // This overrides a volume set earlier through SetVolumn, even when there is no clip to play.
    if (!bg_Volume.empty()) s->setVolume(bg_Volume[0]);
    if (musicClips.empty()) return;
    s->clip = musicClips[0];
    s->loop = true;
    s->Play();
}

void MusicController::PlayOnMap() {
    source()->Stop();
    PlayOnHome();
}

void MusicController::SetVolumn(float vol) {
    source()->setVolume(vol);
}
