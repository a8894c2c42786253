#pragma once
// Sound on SDL_mixer: clip "Sound/menu_music" is <assetsDir>/Sound/menu_music.ogg (or .wav), loaded once.
// Without a sound device the object stays usable and silent.
#include "platform/AudioOutput.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;

namespace engine {

class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int channelCount = 32;

    explicit SdlAudioOutput(std::string assetsDir);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    int play(const std::string& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    bool hasClip(const std::string& clip) const override;
    /// False when no sound device could be opened; every play then returns -1.
    bool hasDevice() const { return open_; }
    /// Bytes held by the clips loaded so far, in the mixer's format.
    std::size_t clipBytes() const;

private:
    const std::string& fileFor(const std::string& clip) const;
    Mix_Chunk* chunk(const std::string& clip);
    /// The channel a voice plays on, or -1 when the voice is over or its channel was reused.
    int channelOf(int voice) const;
    void report(const std::string& key, const std::string& line);

    std::string assetsDir_;
    bool open_ = false;
    mutable std::unordered_map<std::string, std::string> files_; ///< clip → file, "" when none
    std::unordered_map<std::string, Mix_Chunk*> chunks_;         ///< null for clips that failed to load
    std::vector<int> generations_;                               ///< per channel, bumped by every play
    std::unordered_set<std::string> reported_;
};

} // namespace engine
