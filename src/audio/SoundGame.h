#pragma once
// A restaurant scene's looping music. It takes the music volume stored when the scene starts.
#include "platform/AudioSource.h"
#include "platform/Component.h"

class SoundGame : public engine::Component {
public:
    static inline engine::Handle<SoundGame> instance;
    /// The music source; the node's own source when the scene sets none.
    engine::Handle<engine::AudioSource> MapMusic;

    void start() override;
    /// While the level is paused the music is kept playing: a paused music source is resumed.
    void update() override;
};
