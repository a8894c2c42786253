/*
 * Drives SdlAudioOutput through the situations a voice can meet: no device, SDL's dummy device, a
 * device opened later and a mixer library that cannot be loaded. The fixture writes short .wav
 * files into a temp folder, and the tests set SDL_AUDIODRIVER before they build the output,
 * because SDL reads it when audio starts. Voices are followed by the ids that play returns, with
 * -1 for a sound that was not started. Messages are checked by counting newlines in the captured
 * stderr.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace engine;

namespace {

// A mono 16-bit tone of the given length, as a sound designer's .wav would be.
void writeWav(const fs::path& path, double seconds) {
    // The sample count is cut to a whole number: 0.05 s gives 22050 * 0.05 = 1102.5, so 1102
    // samples and 2204 bytes.
    const std::uint32_t rate = 22050, samples = std::uint32_t(rate * seconds), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk
    // and 8 for the data header make the 36.
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    // A square wave of 25 samples up and 25 down, which is 22050 / 50 = 441 Hz.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(std::uint16_t((i % 50 < 25) ? 8000 : -8000));
}

// Gives each test two clips of equal length and puts the audio driver setting back afterwards,
// since the environment is shared by the whole test process.
class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sizzlemoor_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir / "Sound");
        writeWav(dir / "Sound/click.wav", 0.05);
        writeWav(dir / "Sound/menu_music.wav", 0.05);
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) oldDriver = old;
    }
    void TearDown() override {
        // An empty string means there was no value to restore, so the variable is removed.
        if (oldDriver.empty())
            ::unsetenv("SDL_AUDIODRIVER");
        else
            ::setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
        fs::remove_all(dir);
    }
    // Polls every 10 ms for up to 3 s, because playback runs on its own thread and ends at no
    // exact moment. It returns as soon as the condition holds, so a passing test does not wait out
    // the limit.
    template <class F> static bool eventually(F done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    fs::path dir;
    std::string oldDriver;
};

TEST_F(AudioOutputTest, WithoutASoundDeviceNothingPlaysButClipsAreStillKnown) {
    ::setenv("SDL_AUDIODRIVER", "no_such_sound_driver", 1);
    ::testing::internal::CaptureStderr();
    // Built inside the capture, as the failed opening is reported from the constructor.
    SdlAudioOutput audio(dir.string());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_TRUE(audio.hasClip("Sound/click"));
    EXPECT_FALSE(audio.hasClip("Sound/applause"));
    const int voice = audio.play("Sound/click", 1, false);
    EXPECT_EQ(voice, -1);
    EXPECT_FALSE(audio.isPlaying(voice));
    // The id of a failed play can be handed on unchecked: stopping it or setting its volume has to
    // be harmless.
    audio.stop(voice);
    audio.setVolume(voice, 0.5f);
}

TEST_F(AudioOutputTest, OnTheDummyDeviceVoicesPlayPauseStopAndEnd) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioOutput audio(dir.string());
    ASSERT_TRUE(audio.hasDevice());

    const int music = audio.play("Sound/menu_music", 0.8f, true);
    const int click = audio.play("Sound/click", 1, false);
    ASSERT_GE(music, 0);
    ASSERT_GE(click, 0);
    EXPECT_NE(music, click);
    EXPECT_TRUE(audio.isPlaying(music));

    EXPECT_TRUE(eventually([&] { return !audio.isPlaying(click); })) << "a one-shot ends by itself";
    // The music is as long as the click that has just ended, so it can only still be playing
    // because it loops.
    EXPECT_TRUE(audio.isPlaying(music)) << "a looped clip keeps playing past its length";

    audio.pause(music);
    EXPECT_FALSE(audio.isPlaying(music));
    audio.resume(music);
    EXPECT_TRUE(audio.isPlaying(music));
    audio.stop(music);
    EXPECT_FALSE(audio.isPlaying(music));

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(audio.play("Sound/applause", 1, false), -1);
    // The second request fails like the first but adds no line, so a missing clip asked for over
    // and over does not flood the log.
    EXPECT_EQ(audio.play("Sound/applause", 1, false), -1);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Sound/applause"), std::string::npos);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(AudioOutputTest, AClipIsHeldAtItsRecordedSizeNotConvertedToAnotherFormat) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    writeWav(dir / "Sound/gameplay_music.wav", 0.5);
    SdlAudioOutput audio(dir.string());
    ASSERT_TRUE(audio.hasDevice());
    // Clips are loaded when first played, so nothing is held yet.
    EXPECT_EQ(audio.clipBytes(), 0u);
    ASSERT_GE(audio.play("Sound/gameplay_music", 1, true), 0);
    // Half a second of 16-bit mono at 22,050 Hz: four times as much once widened to 44.1 kHz stereo.
    EXPECT_EQ(audio.clipBytes(), std::size_t(22050 / 2) * 2);
}

TEST_F(AudioOutputTest, AStaleVoiceNeverStopsTheSoundNowOnItsChannel) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioOutput audio(dir.string());
    ASSERT_TRUE(audio.hasDevice());
    // Looped, so that the channel is given up by the stop below and not by the clip running out.
    const int old = audio.play("Sound/click", 1, true);
    audio.stop(old);
    const int current = audio.play("Sound/menu_music", 1, true);
    ASSERT_GE(current, 0);
    ASSERT_NE(current, old);
    // The old id must act on nothing, even if the new voice has taken over the channel it once
    // stood for.
    audio.stop(old);
    audio.pause(old);
    EXPECT_FALSE(audio.isPlaying(old));
    EXPECT_TRUE(audio.isPlaying(current));
}

TEST_F(AudioOutputTest, EveryChannelBusyDropsTheSoundInsteadOfCuttingAnother) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioOutput audio(dir.string());
    ASSERT_TRUE(audio.hasDevice());
    std::vector<int> voices;
    // Looped clips keep their channels, so none comes free before the extra play.
    for (int i = 0; i < SdlAudioOutput::channelCount; ++i)
        voices.push_back(audio.play("Sound/click", 1, true));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(audio.play("Sound/click", 1, true), -1);
    ::testing::internal::GetCapturedStderr();
    for (int v : voices)
        EXPECT_TRUE(audio.isPlaying(v));
}

TEST_F(AudioOutputTest, VoicesPlayedBeforeTheDeviceOpensStartOnItAsTheyWereLeft) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // With Later the constructor leaves the device closed; play still hands out ids, and pause,
    // stop and setVolume act on the waiting voices.
    SdlAudioOutput audio(dir.string(), SdlAudioOutput::Opening::Later);
    EXPECT_FALSE(audio.hasDevice());
    const int music = audio.play("Sound/menu_music", 0.8f, true);
    const int paused = audio.play("Sound/menu_music", 1, true);
    const int stopped = audio.play("Sound/click", 1, true);
    ASSERT_GE(music, 0);
    ASSERT_GE(paused, 0);
    ASSERT_GE(stopped, 0);
    EXPECT_NE(music, paused);
    audio.pause(paused);
    audio.stop(stopped);
    audio.setVolume(music, 0.2f);
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_FALSE(audio.isPlaying(paused));
    EXPECT_FALSE(audio.isPlaying(stopped));
    // A voice stopped while waiting frees its channel for the next one, without reviving the old id.
    const int next = audio.play("Sound/click", 1, true);
    ASSERT_GE(next, 0);
    EXPECT_NE(next, stopped);
    EXPECT_FALSE(audio.isPlaying(stopped));

    // Starts what is still waiting: music and next play, paused stays paused and stopped does not
    // come back.
    audio.openDevice();
    ASSERT_TRUE(audio.hasDevice());
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_TRUE(audio.isPlaying(next));
    EXPECT_FALSE(audio.isPlaying(paused)) << "a voice paused while waiting starts paused";
    EXPECT_FALSE(audio.isPlaying(stopped));
    audio.resume(paused);
    EXPECT_TRUE(audio.isPlaying(paused)) << "the ids handed out before the device opened still reach it";
    audio.stop(music);
    EXPECT_FALSE(audio.isPlaying(music));
    EXPECT_TRUE(audio.isPlaying(paused));
}

TEST_F(AudioOutputTest, WithoutTheMixerLibraryOneLineSaysSoAndPlayIsSilent) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Both ways of opening must fail alike: from the constructor with Now, from openDevice with
    // Later.
    for (const bool later : {false, true}) {
        ::testing::internal::CaptureStderr();
        const auto opening = later ? SdlAudioOutput::Opening::Later : SdlAudioOutput::Opening::Now;
        SdlAudioOutput audio(dir.string(), opening, "libsizzlemoor_no_such_mixer.so.0");
        const int waiting = later ? audio.play("Sound/menu_music", 1, true) : -1;
        if (later) {
            EXPECT_GE(waiting, 0);
        }
        audio.openDevice();
        // The failure is remembered, so this further call adds no second line to the log.
        audio.openDevice();
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(audio.hasDevice());
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("no sound: cannot load libsizzlemoor_no_such_mixer.so.0"), std::string::npos) << log;
        EXPECT_NE(log.find("playing silently"), std::string::npos) << log;
        // With Now the id is -1; with Later it is a real one that stops counting as playing when
        // the opening fails.
        EXPECT_FALSE(audio.isPlaying(waiting)) << "a voice waiting for the device ends with it";
        const int voice = audio.play("Sound/click", 1, false);
        EXPECT_EQ(voice, -1);
        audio.stop(voice);
        audio.setVolume(voice, 0.5f);
        EXPECT_TRUE(audio.hasClip("Sound/click"));
    }
}

} // namespace
