#pragma once
// The effect player of the on/off toggle group: one persistent instance; a later copy destroys its node.
#include "platform/AudioSource.h"
#include "platform/Component.h"

#include <string>
#include <vector>

class SoundController : public engine::Component {
public:
    static inline engine::Handle<SoundController> sound;

    /// The effect source; the node's own source when the scene sets none.
    engine::Handle<engine::AudioSource> audioSource;
    std::vector<std::string> soundClips; ///< the first one is the click
    float click_Volume = 1;
    std::string rewardedSound;
    float rewarded_Volume = 1;

    void awake() override;
    void SoundOn();
    void SoundOff();
    void Click();
    void rewardedPlay();

private:
    engine::AudioSource* source();
};
