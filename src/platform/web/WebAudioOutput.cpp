/*
 * Forwards playback to the page's C-linkage functions, which identify a sound by an integer voice.
 * Clip names carry no extension, so they are first resolved against the asset list, .ogg before
 * .wav. Preloading walks the same list a few files at a time.
 */
#include "platform/web/WebAudioOutput.h"

#include <algorithm>

extern "C" {
int sm_audio_play(const char* file, float volume, int loop);
void sm_audio_stop(int voice);
void sm_audio_pause(int voice);
void sm_audio_resume(int voice);
void sm_audio_volume(int voice, float volume);
int sm_audio_playing(int voice);
void sm_audio_preload(const char* file);
}

namespace engine {

WebAudioOutput::WebAudioOutput(const std::string& assetsDir) : assets_(assetsDir) {}

int WebAudioOutput::play(const std::string& clip, float volume, bool loop) {
    const std::string file = assets_.fileFor(clip, {".ogg", ".wav"});
    // An unlisted clip never reaches the page.
    if (file.empty()) return -1;
    return sm_audio_play(file.c_str(), std::clamp(volume, 0.f, 1.f), loop ? 1 : 0);
}

void WebAudioOutput::stop(int voice) { sm_audio_stop(voice); }
void WebAudioOutput::pause(int voice) { sm_audio_pause(voice); }
void WebAudioOutput::resume(int voice) { sm_audio_resume(voice); }
void WebAudioOutput::setVolume(int voice, float volume) { sm_audio_volume(voice, std::clamp(volume, 0.f, 1.f)); }
// The -1 that play gives for an unlisted clip reads as not playing, without asking the page.
bool WebAudioOutput::isPlaying(int voice) const { return voice > 0 && sm_audio_playing(voice) != 0; }
bool WebAudioOutput::preloadMore(int count) {
    // The list is gathered on the first call; preloaded_ then marks the next file to request.
    if (preloaded_ == 0 && toPreload_.empty()) toPreload_ = assets_.filesEndingWith({".ogg", ".wav"});
    // With 5 clips and a count of 2, successive calls return true, true and false.
    for (; count > 0 && preloaded_ < toPreload_.size(); --count)
        sm_audio_preload(toPreload_[preloaded_++].c_str());
    return preloaded_ < toPreload_.size();
}

bool WebAudioOutput::hasClip(const std::string& clip) const {
    return !assets_.fileFor(clip, {".ogg", ".wav"}).empty();
}

} // namespace engine
