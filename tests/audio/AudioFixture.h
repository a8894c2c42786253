#pragma once
// A world per test with a clean profile, the audio templates, and a sound output that knows which
// voices are still sounding, so "a new effect cuts the old one" can be seen.
#include "audio/AudioTemplates.h"
#include "audio/BackgroundMusic.h"
#include "audio/SettingSoundMusic.h"
#include "data/GameSetting.h"
#include "platform/AudioOutput.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"

#include <gtest/gtest.h>

#include <map>

struct VoiceOutput final : engine::AudioOutput {
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        bool paused = false;
    };
    engine::RecordingAudioOutput record; ///< every play as it was asked
    std::map<int, Voice> voices;         ///< voices not stopped, with their current volume

    int play(const std::string& clip, float volume, bool loop) override {
        int id = record.play(clip, volume, loop);
        voices[id] = {clip, volume, loop};
        return id;
    }
    void stop(int v) override { voices.erase(v); }
    void pause(int v) override { voices.at(v).paused = true; }
    void resume(int v) override { voices.at(v).paused = false; }
    void setVolume(int v, float volume) override { voices.at(v).volume = volume; }
    bool isPlaying(int v) const override { return voices.count(v) && !voices.at(v).paused; }
    bool hasClip(const std::string&) const override { return true; }

    const std::vector<engine::RecordingAudioOutput::Play>& plays() const { return record.plays; }
    /// The voices playing (not paused) this clip.
    std::vector<Voice> sounding(const std::string& clip) const {
        std::vector<Voice> out;
        for (auto& [id, v] : voices)
            if (v.clip == clip && !v.paused) out.push_back(v);
        return out;
    }
};

struct AudioFixture : ::testing::Test {
    VoiceOutput out; // outlives the world, whose sources stop their voices when freed
    engine::World world;

    void SetUp() override {
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        SettingSoundMusic::volumSound = 0;
        SettingSoundMusic::volumMusic = 0;
        BackgroundMusic::isEnabledSound = 1;
        GameSetting::reset();
        world.setAudio(&out);
        registerAudioTemplates(world);
    }
    void TearDown() override { GameSetting::reset(); }
    void frame() { world.step(1 / 60.f); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
};
