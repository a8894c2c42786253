#include "audio/SoundMap.h"

#include "audio/SettingSoundMusic.h"
#include "audio/SourceOf.h"

void SoundMap::start() {
    instance = this;
    if (!MapMusic) MapMusic = sourceOf(node());
    MapMusic->clip = "Sound/menu_music";
    MapMusic->loop = true;
    // The volume is set before playing so a muted player never starts with a burst at full volume.
    MapMusic->setVolume(SettingSoundMusic::getMusicVolume());
    MapMusic->Play();
}
