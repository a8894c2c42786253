#pragma once
// A sound source on a node: one clip at a time, with volume, loop, pause and mute; one-shots layer.
#include "platform/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip; ///< resource path ("Sound/menu_music")
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void setVolume(float v);
    bool mute() const { return mute_; }
    void setMute(bool m);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
    bool isPlaying() const { return voice_ >= 0 && !paused_; }
    bool isPaused() const { return voice_ >= 0 && paused_; }

    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    float effectiveVolume() const { return mute_ ? 0 : volume_; }
    float volume_ = 1;
    bool mute_ = false;
    bool paused_ = false;
    int voice_ = -1;
};

} // namespace engine
