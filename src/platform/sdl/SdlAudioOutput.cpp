#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_loadso.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// The functions of SDL_mixer the game calls, taken from its library at run time.
struct MixerCalls {
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_Paused) paused;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_Volume) volume;
};

namespace {

/// The mixer in the library of that name, loaded once for the process (a library is never unloaded:
/// its threads and handlers could outlive it); null with the reason in error when it cannot be.
const MixerCalls* loadMixer(const std::string& library, std::string& error) {
    static std::map<std::string, std::unique_ptr<MixerCalls>> loaded;
    if (auto it = loaded.find(library); it != loaded.end()) return it->second.get();
    void* handle = SDL_LoadObject(library.c_str());
    if (!handle) {
        error = "cannot load " + library + " (" + SDL_GetError() + ")";
        return nullptr;
    }
    auto calls = std::make_unique<MixerCalls>();
    bool all = true;
    auto take = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(handle, name));
        if (!fn && all) {
            error = library + " has no " + name;
            all = false;
        }
    };
    take(calls->init, "Mix_Init");
    take(calls->quit, "Mix_Quit");
    take(calls->openAudioDevice, "Mix_OpenAudioDevice");
    take(calls->closeAudio, "Mix_CloseAudio");
    take(calls->allocateChannels, "Mix_AllocateChannels");
    take(calls->loadWav, "Mix_LoadWAV");
    take(calls->freeChunk, "Mix_FreeChunk");
    take(calls->playChannel, "Mix_PlayChannel");
    take(calls->haltChannel, "Mix_HaltChannel");
    take(calls->playing, "Mix_Playing");
    take(calls->paused, "Mix_Paused");
    take(calls->pause, "Mix_Pause");
    take(calls->resume, "Mix_Resume");
    take(calls->volume, "Mix_Volume");
    if (!all) {
        SDL_UnloadObject(handle);
        return nullptr;
    }
    return loaded.emplace(library, std::move(calls)).first->second.get();
}

// A voice id carries its channel and the channel's generation, so an old id never reaches a newer sound.
int voiceId(int channel, int generation) {
    return generation * SdlAudioOutput::channelCount + channel;
}

// Every clip of the game is 16-bit mono at 22,050 Hz (tools/check_sounds.py holds them to it). Mixing in
// that format keeps each clip at its size on disk: converted to 44.1 kHz stereo the clips took four times
// as much, a third of the game's memory. SDL converts the mix to what the device plays.
constexpr int mixRate = 22050, mixChannels = 1;
// A tap's sound starts within a buffer (12 ms); closing the device also waits for the one being played,
// which at 1024 frames of 44.1 kHz kept the game from quitting for a twentieth of a second.
constexpr int bufferFrames = 256;

/// SDL_mixer marks a paused channel with the tick it was paused at, and tick 0 reads as not paused: a pause
/// within the first millisecond of SDL's clock would be lost.
void pauseChannel(const MixerCalls& mix, int channel) {
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    mix.pause(channel);
}

int mixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

SdlAudioOutput::SdlAudioOutput(std::string assetsDir, Opening opening, std::string library)
    : assetsDir_(std::move(assetsDir)), library_(std::move(library)), generations_(channelCount, 0) {
    if (opening == Opening::Now) openDevice();
}

void SdlAudioOutput::openDevice() {
    if (std::exchange(tried_, true)) return;
    std::vector<Waiting> waiting = std::exchange(waiting_, {});
    std::string error;
    const MixerCalls* mix = loadMixer(library_, error);
    if (!mix) {
        std::fprintf(stderr, "no sound: %s; playing silently\n", error.c_str());
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "no sound: %s; playing silently\n", SDL_GetError());
        return;
    }
    mix->init(MIX_INIT_OGG);
    // No format change allowed: the mixer would take the device's and convert every clip to it.
    if (mix->openAudioDevice(mixRate, AUDIO_S16SYS, mixChannels, bufferFrames, nullptr, 0) != 0) {
        std::fprintf(stderr, "no sound: %s; playing silently\n", Mix_GetError());
        mix->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix->allocateChannels(channelCount);
    mix_ = mix;
    open_ = true;
    // Each waiting voice takes the channel its id names, as it would have had the device been open.
    for (const Waiting& w : waiting) {
        Mix_Chunk* c = chunk(w.clip);
        if (!c) continue;
        mix_->volume(w.channel, mixVolume(w.volume));
        if (mix_->playChannel(w.channel, c, w.loop ? -1 : 0) < 0) {
            report("play|" + w.clip, "cannot play sound \"" + w.clip + "\": " + Mix_GetError());
            continue;
        }
        if (w.paused) pauseChannel(*mix_, w.channel);
    }
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) return;
    mix_->haltChannel(-1);
    for (auto& [clip, c] : chunks_)
        if (c) mix_->freeChunk(c);
    mix_->closeAudio();
    mix_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::report(const std::string& key, const std::string& line) {
    if (reported_.insert(key).second) std::fprintf(stderr, "%s\n", line.c_str());
}

const std::string& SdlAudioOutput::fileFor(const std::string& clip) const {
    if (auto it = files_.find(clip); it != files_.end()) return it->second;
    std::string file;
    for (const char* ext : {".ogg", ".wav"}) {
        std::error_code ec;
        const std::string candidate = assetsDir_ + "/" + clip + ext;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            file = candidate;
            break;
        }
    }
    return files_.emplace(clip, std::move(file)).first->second;
}

bool SdlAudioOutput::hasClip(const std::string& clip) const {
    return !fileFor(clip).empty();
}

void SdlAudioOutput::reportMissing(const std::string& clip) {
    report(clip, "missing sound \"" + clip + "\": no " + assetsDir_ + "/" + clip + ".ogg or .wav");
}

Mix_Chunk* SdlAudioOutput::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    const std::string& file = fileFor(clip);
    Mix_Chunk* c = nullptr;
    if (file.empty()) {
        reportMissing(clip);
    } else if (!(c = mix_->loadWav(file.c_str()))) {
        report(clip, "cannot read sound " + file + ": " + Mix_GetError());
    }
    chunks_[clip] = c;
    return c;
}

std::size_t SdlAudioOutput::clipBytes() const {
    std::size_t bytes = 0;
    for (const auto& [clip, c] : chunks_)
        if (c) bytes += c->alen;
    return bytes;
}

SdlAudioOutput::Waiting* SdlAudioOutput::waitingOf(int voice) {
    return const_cast<Waiting*>(std::as_const(*this).waitingOf(voice));
}

const SdlAudioOutput::Waiting* SdlAudioOutput::waitingOf(int voice) const {
    if (open_ || voice < 0) return nullptr;
    const int channel = voice % channelCount;
    if (generations_[channel] != voice / channelCount) return nullptr;
    for (const Waiting& w : waiting_)
        if (w.channel == channel) return &w;
    return nullptr;
}

int SdlAudioOutput::play(const std::string& clip, float volume, bool loop) {
    if (!open_) {
        if (tried_) return -1;
        // Before the device opens: the voice waits for it, if the clip is there to be played.
        if (fileFor(clip).empty()) {
            reportMissing(clip);
            return -1;
        }
        int channel = 0;
        while (channel < channelCount && std::any_of(waiting_.begin(), waiting_.end(),
                                                     [&](const Waiting& w) { return w.channel == channel; }))
            ++channel;
        if (channel == channelCount) {
            report("channels", "all sound channels busy; a sound was dropped");
            return -1;
        }
        waiting_.push_back({channel, clip, volume, loop, false});
        return voiceId(channel, ++generations_[channel]);
    }
    Mix_Chunk* c = chunk(clip);
    if (!c) return -1;
    int channel = 0;
    while (channel < channelCount && mix_->playing(channel))
        ++channel;
    if (channel == channelCount) {
        report("channels", "all sound channels busy; a sound was dropped");
        return -1;
    }
    // The volume is set before the channel starts so the first samples are not mixed at the old one.
    mix_->volume(channel, mixVolume(volume));
    if (mix_->playChannel(channel, c, loop ? -1 : 0) < 0) {
        report("play|" + clip, "cannot play sound \"" + clip + "\": " + Mix_GetError());
        return -1;
    }
    return voiceId(channel, ++generations_[channel]);
}

int SdlAudioOutput::channelOf(int voice) const {
    if (!open_ || voice < 0) return -1;
    const int channel = voice % channelCount;
    if (generations_[channel] != voice / channelCount || !mix_->playing(channel)) return -1;
    return channel;
}

void SdlAudioOutput::stop(int voice) {
    if (const Waiting* w = waitingOf(voice))
        waiting_.erase(waiting_.begin() + (w - waiting_.data()));
    else if (int ch = channelOf(voice); ch >= 0)
        mix_->haltChannel(ch);
}

void SdlAudioOutput::pause(int voice) {
    if (Waiting* w = waitingOf(voice)) w->paused = true;
    else if (int ch = channelOf(voice); ch >= 0) pauseChannel(*mix_, ch);
}

void SdlAudioOutput::resume(int voice) {
    if (Waiting* w = waitingOf(voice)) w->paused = false;
    else if (int ch = channelOf(voice); ch >= 0) mix_->resume(ch);
}

void SdlAudioOutput::setVolume(int voice, float volume) {
    if (Waiting* w = waitingOf(voice)) w->volume = volume;
    else if (int ch = channelOf(voice); ch >= 0) mix_->volume(ch, mixVolume(volume));
}

bool SdlAudioOutput::isPlaying(int voice) const {
    if (const Waiting* w = waitingOf(voice)) return !w->paused;
    const int ch = channelOf(voice);
    return ch >= 0 && !mix_->paused(ch);
}

} // namespace engine
