/*
 * Plays one looping track under two independent switches: "enabledSound" pauses or plays it, while
 * the stored "MUSIC" toggle mutes it. It is heard only when both allow it.
 */
#include "audio/BackgroundMusic.h"

#include "audio/SettingSoundMusic.h"
#include "audio/SoundManager.h"
#include "audio/SourceOf.h"
#include "platform/ProfileStore.h"

void BackgroundMusic::start() {
    Instance = this;
    if (!audioSource) audioSource = sourceOf(node());
    audioSource->clip = "Sound/gameplay_music_1";
    audioSource->loop = true;
    isEnabledSound = engine::Prefs::GetFloat("enabledSound", 1);
    // This is the volume in memory, not the stored one: it is 0 until SoundManager::start or the
    // music slider has set it.
    audioSource->setVolume(SettingSoundMusic::volumMusic);
    audioSource->setMute(SettingSoundMusic::musicSwitchedOff());
    if (isEnabledSound > 0)
        audioSource->Play();
    else
        audioSource->Pause();
}

void BackgroundMusic::PauseMusic() {
    if (audioSource) audioSource->Pause();
}

void BackgroundMusic::PlayMusic() {
    if (!audioSource || isEnabledSound <= 0) return;
    // A paused track is resumed, and one already playing is left alone rather than restarted.
    if (audioSource->isPaused())
        audioSource->UnPause();
    else if (!audioSource->isPlaying())
        audioSource->Play();
}

void BackgroundMusic::ClickSound() {
    if (SoundManager* sm = SoundManager::instance()) sm->SoundButtonClick();
    // Flipped before the calls below, because PlayMusic returns at once while the switch reads 0.
    isEnabledSound = isEnabledSound > 0 ? 0.f : 1.f;
    engine::Prefs::SetFloat("enabledSound", isEnabledSound);
    engine::Prefs::Save();
    if (isEnabledSound > 0)
        PlayMusic();
    else
        PauseMusic();
}
