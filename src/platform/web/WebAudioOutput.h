#pragma once
// Sound through the browser's Web Audio: clips are fetched from the page's assets/ and decoded by the
// browser; the audio context starts on the first touch or click, as browsers require, and voices asked
// for before then wait for it (a short one is dropped if it waited too long to still make sense).
#include "platform/AudioOutput.h"
#include "platform/web/WebAssets.h"

#include <string>
#include <vector>

namespace engine {

class WebAudioOutput final : public AudioOutput {
public:
    explicit WebAudioOutput(const std::string& assetsDir);
    int play(const std::string& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    bool hasClip(const std::string& clip) const override;
    /// Starts fetching up to count more clips, so that a sound's first play is not late; false once
    /// every clip has been asked for.
    bool preloadMore(int count);

private:
    WebAssets assets_;
    std::vector<std::string> toPreload_;
    std::size_t preloaded_ = 0;
};

} // namespace engine
