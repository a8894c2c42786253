#pragma once
// The two volumes (effects, music) held in memory for every sound source, and the settings popup's
// two sliders that change and store them.
#include "platform/Component.h"
#include "platform/Slider.h"

class SettingSoundMusic : public engine::Component {
public:
    /// Effect volume, 0 to 1; loaded by the sound manager at its start.
    static inline float volumSound = 0;
    /// Music volume, 0 to 1; loaded by the sound manager at its start.
    static inline float volumMusic = 0;

    /// The stored "VolumeSound" (0 when absent).
    static float getSoundVolume();
    /// The stored "VolumeMusic" (0 when absent).
    static float getMusicVolume();

    engine::Handle<engine::Slider> sliderSound;
    engine::Handle<engine::Slider> sliderMusic;

    void start() override;
    /// The effect slider moved: effects played from now on, and the background player's sources, use it.
    void SliderSound();
    /// The music slider moved: the map music (or the background player) follows at once.
    void SliderMusic();
};
