#pragma once
// The two volumes (effects, music) held in memory for every sound source, the settings popup's two
// sliders that change and store them, and the mutes of the on/off toggles ("SOUND", "MUSIC" stored "OFF").
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Slider.h"

class SettingSoundMusic : public engine::Component {
public:
    /// Effect volume, 0 to 1, that every effect source plays at; loaded by the sound manager at its start.
    /// It reads 0 while the effects are switched off, so effects started by any part of the game are silent.
    static inline float volumSound = 0;
    /// Music volume, 0 to 1; loaded by the sound manager at its start.
    static inline float volumMusic = 0;

    /// The stored "VolumeSound" (0 when absent).
    static float getSoundVolume();
    /// The stored "VolumeMusic" (0 when absent).
    static float getMusicVolume();

    /// Whether the player switched the effects / the music off (stored "OFF").
    static bool soundSwitchedOff();
    static bool musicSwitchedOff();
    /// The effect volume to play at: 0 while the effects are switched off, else the stored volume.
    static float effectVolume();
    /// Whether s is one of the game's music players (the map's, the restaurant's, the background player's,
    /// the toggle group's); every other source plays effects.
    static bool isMusicSource(const engine::AudioSource* s);
    /// Mutes or unmutes every effect: volumSound follows, and so does every effect source of the world
    /// (one left silent while muted takes the effect volume again).
    static void applySoundMute(bool muted);
    /// Mutes or unmutes every music player of the world.
    static void applyMusicMute(bool muted);

    engine::Handle<engine::Slider> sliderSound;
    engine::Handle<engine::Slider> sliderMusic;

    void start() override;
    /// The effect slider moved: effects played from now on, and the background player's sources, use it.
    /// The volume is stored and committed at once.
    void SliderSound();
    /// The music slider moved: the map music (or the background player) follows at once; stored and committed.
    void SliderMusic();
};
