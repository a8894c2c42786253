#pragma once
// The world map's looping music.
#include "platform/AudioSource.h"
#include "platform/Component.h"

class SoundMap : public engine::Component {
public:
    static inline engine::Handle<SoundMap> instance;
    /// The music source; the node's own source when the scene sets none.
    engine::Handle<engine::AudioSource> MapMusic;

    void start() override;
};
