/*
 * Starts the restaurant's music and publishes the instance through which SettingSoundMusic
 * recognises its source as music.
 */
#include "audio/SoundGame.h"

#include "audio/SourceOf.h"
#include "data/GameSetting.h"

void SoundGame::start() {
    instance = this;
    playSceneMusic(MapMusic, node(), "Sound/gameplay_music_1");
}

void SoundGame::update() {
    if (GS._gameState == GameSetting::isPause && MapMusic && MapMusic->isPaused())
        MapMusic->UnPause();
}
