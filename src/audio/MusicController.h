#pragma once
// The music player of the on/off toggle group: one instance; a later copy destroys its node.
#include "platform/AudioSource.h"
#include "platform/Component.h"

#include <string>
#include <vector>

class MusicController : public engine::Component {
public:
    static inline engine::Handle<MusicController> music;

    /// The music source; the node's own source when the scene sets none.
    engine::Handle<engine::AudioSource> audioSource;
    std::vector<std::string> musicClips;
    std::vector<float> bg_Volume;

    void awake() override;
    void MusicOn();
    void MusicOff();
    /// Loops the first music clip at the first volume.
    void PlayOnHome();
    /// Stops what plays, then loops the first music clip at the first volume.
    void PlayOnMap();
    void SetVolumn(float vol);

private:
    engine::AudioSource* source();
};
