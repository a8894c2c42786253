#pragma once
// A second music player with a switch of its own: the player can turn it off, and that is remembered
// in "enabledSound" (1 on, 0 off; on when never set).
#include "platform/AudioSource.h"
#include "platform/Component.h"

#include <vector>

class BackgroundMusic : public engine::Component {
public:
    static inline engine::Handle<BackgroundMusic> Instance;
    /// Whether the music is switched on (above 0) or off.
    static inline float isEnabledSound = 1;

    /// The music source; the node's own source when the scene sets none.
    engine::Handle<engine::AudioSource> audioSource;
    /// Effect sources that follow the effect volume slider.
    std::vector<engine::Handle<engine::AudioSource>> audios;

    void start() override;
    void PauseMusic();
    /// Resumes (or starts) the music unless the player switched it off.
    void PlayMusic();
    /// The on/off switch: flips the music, plays or pauses it and stores the choice.
    void ClickSound();
};
