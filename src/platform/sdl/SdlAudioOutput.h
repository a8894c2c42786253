#pragma once
// Sound on SDL_mixer: clip "Sound/menu_music" is <assetsDir>/Sound/menu_music.ogg (or .wav), loaded once.
// Without a sound device (or without SDL_mixer, which is loaded at run time) the object stays usable and
// silent. The device may be opened later than the object is made: what is played before then starts
// when it opens, on the voice that play() gave.
#include "platform/AudioOutput.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;

namespace engine {

struct MixerCalls;

class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int channelCount = 32;

    /// The mixer's shared library, loaded when the device opens: the many libraries it brings cost a
    /// start that needs no sound yet a good part of its time.
    static constexpr const char* mixerLibrary = "libSDL2_mixer-2.0.so.0";
    enum class Opening { Now, Later };

    /// With Opening::Later the device opens at openDevice(); library names the mixer's library.
    explicit SdlAudioOutput(std::string assetsDir, Opening opening = Opening::Now,
                            std::string library = mixerLibrary);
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
    /// Loads the mixer and opens the device, once; the voices played so far start on it. Without
    /// either, one line says why and the voices end: play stays silent.
    void openDevice();
    /// False when no sound device is open (yet); once openDevice failed every play returns -1.
    bool hasDevice() const { return open_; }
    /// Bytes held by the clips loaded so far, in the mixer's format.
    std::size_t clipBytes() const;

private:
    const std::string& fileFor(const std::string& clip) const;
    Mix_Chunk* chunk(const std::string& clip);
    /// The channel a voice plays on, or -1 when the voice is over or its channel was reused.
    int channelOf(int voice) const;
    /// A voice played before the device opened: it starts on its channel once the device is open.
    struct Waiting {
        int channel;
        std::string clip;
        float volume;
        bool loop, paused;
    };
    /// The waiting voice of that id; null when there is none.
    Waiting* waitingOf(int voice);
    const Waiting* waitingOf(int voice) const;
    void report(const std::string& key, const std::string& line);
    /// Says once that the clip has no file.
    void reportMissing(const std::string& clip);

    std::string assetsDir_, library_;
    bool open_ = false, tried_ = false;
    std::vector<Waiting> waiting_; ///< voices asked for before the device opened, in their order
    mutable std::unordered_map<std::string, std::string> files_; ///< clip → file, "" when none
    std::unordered_map<std::string, Mix_Chunk*> chunks_;         ///< null for clips that failed to load
    std::vector<int> generations_;                               ///< per channel, bumped by every play
    std::unordered_set<std::string> reported_;
    const MixerCalls* mix_ = nullptr; ///< the loaded mixer's functions, once the device is open
};

} // namespace engine
