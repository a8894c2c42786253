/*
 * Starts the world map's music and publishes the instance that SliderMusic looks for first.
 */
#include "audio/SoundMap.h"

#include "audio/SourceOf.h"

void SoundMap::start() {
    instance = this;
    playSceneMusic(MapMusic, node(), "Sound/menu_music");
}
