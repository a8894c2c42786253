#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace {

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

int mixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

SdlAudioOutput::SdlAudioOutput(std::string assetsDir)
    : assetsDir_(std::move(assetsDir)), generations_(channelCount, 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "no sound: %s; playing silently\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // No format change allowed: the mixer would take the device's and convert every clip to it.
    if (Mix_OpenAudioDevice(mixRate, AUDIO_S16SYS, mixChannels, bufferFrames, nullptr, 0) != 0) {
        std::fprintf(stderr, "no sound: %s; playing silently\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(channelCount);
    open_ = true;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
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

Mix_Chunk* SdlAudioOutput::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    const std::string& file = fileFor(clip);
    Mix_Chunk* c = nullptr;
    if (file.empty()) {
        report(clip, "missing sound \"" + clip + "\": no " + assetsDir_ + "/" + clip + ".ogg or .wav");
    } else if (!(c = Mix_LoadWAV(file.c_str()))) {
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

int SdlAudioOutput::play(const std::string& clip, float volume, bool loop) {
    if (!open_) return -1;
    Mix_Chunk* c = chunk(clip);
    if (!c) return -1;
    int channel = 0;
    while (channel < channelCount && Mix_Playing(channel))
        ++channel;
    if (channel == channelCount) {
        report("channels", "all sound channels busy; a sound was dropped");
        return -1;
    }
    // The volume is set before the channel starts so the first samples are not mixed at the old one.
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, c, loop ? -1 : 0) < 0) {
        report("play|" + clip, "cannot play sound \"" + clip + "\": " + Mix_GetError());
        return -1;
    }
    return voiceId(channel, ++generations_[channel]);
}

int SdlAudioOutput::channelOf(int voice) const {
    if (!open_ || voice < 0) return -1;
    const int channel = voice % channelCount;
    if (generations_[channel] != voice / channelCount || !Mix_Playing(channel)) return -1;
    return channel;
}

void SdlAudioOutput::stop(int voice) {
    if (int ch = channelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudioOutput::pause(int voice) {
    if (int ch = channelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudioOutput::resume(int voice) {
    if (int ch = channelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudioOutput::setVolume(int voice, float volume) {
    if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

bool SdlAudioOutput::isPlaying(int voice) const {
    const int ch = channelOf(voice);
    return ch >= 0 && !Mix_Paused(ch);
}

} // namespace engine
