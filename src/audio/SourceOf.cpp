/*
 * Shared start of the map's and the restaurant's music.
 */
#include "audio/SourceOf.h"

#include "audio/SettingSoundMusic.h"

void playSceneMusic(engine::Handle<engine::AudioSource>& held, engine::Node* node, const char* clip) {
    // The source is kept in the caller's handle, which isMusicSource compares against.
    if (!held) held = sourceOf(node);
    held->clip = clip;
    held->loop = true;
    // Read from the preferences, so it does not depend on SoundManager::start having loaded
    // volumMusic.
    held->setVolume(SettingSoundMusic::getMusicVolume());
    held->setMute(SettingSoundMusic::musicSwitchedOff());
    held->Play();
}
