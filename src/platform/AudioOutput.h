#pragma once
// Sound backend: clips are named by resource path ("Sound/meat_burn") and live under assets/.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Starts a clip on a new voice; returns the voice id, or -1 when the clip cannot play.
    virtual int play(const std::string& clip, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool isPlaying(int voice) const = 0;
    virtual bool hasClip(const std::string& clip) const = 0;
};

/// Plays nothing but remembers what was asked, so tests and the driver can check sounds. Only the last
/// few thousand plays are kept: a long headless run would otherwise grow by every sound of every level.
class RecordingAudioOutput final : public AudioOutput {
public:
    struct Play {
        std::string clip;
        float volume;
        bool loop;
    };
    static constexpr size_t keep = 4000; ///< plays kept at most; the oldest half goes when it is reached
    int play(const std::string& clip, float volume, bool loop) override {
        if (plays.size() >= keep) plays.erase(plays.begin(), plays.begin() + static_cast<long>(keep / 2));
        plays.push_back({clip, volume, loop});
        return nextVoice_++;
    }
    void stop(int) override {}
    void pause(int) override {}
    void resume(int) override {}
    void setVolume(int, float) override {}
    bool isPlaying(int) const override { return false; }
    bool hasClip(const std::string&) const override { return true; }
    std::vector<Play> plays;

private:
    int nextVoice_ = 1;
};

} // namespace engine
