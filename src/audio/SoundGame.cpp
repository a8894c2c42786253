#include "audio/SoundGame.h"

#include "audio/SettingSoundMusic.h"
#include "audio/SourceOf.h"
#include "data/GameSetting.h"

void SoundGame::start() {
    instance = this;
    if (!MapMusic) MapMusic = sourceOf(node());
    MapMusic->clip = "Sound/gameplay_music_1";
    MapMusic->loop = true;
    // The volume is set before playing so a muted player never starts with a burst at full volume.
    MapMusic->setVolume(SettingSoundMusic::getMusicVolume());
    MapMusic->Play();
}

void SoundGame::update() {
    if (GS._gameState == GameSetting::isPause && MapMusic && MapMusic->isPaused())
        MapMusic->UnPause();
}
