#pragma once
// A fresh world and an empty in-memory profile per test, the game's scenes and templates, a canvas for
// popups and a sound output that records what was played.
#include "data/Content.h"
#include "data/GameSetting.h"
#include "platform/AudioOutput.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <unistd.h>

struct ProfileFixture : ::testing::Test {
    engine::RecordingAudioOutput audio; // outlives the world, whose sources stop their voices when freed
    engine::World world;
    engine::Node* canvas = nullptr;

    void SetUp() override {
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        GameSetting::reset();
        world.setAudio(&audio);
        scenes::registerAll(world);
        canvas = world.createNode("Canvas");
        canvas->tag = "Canvas";
    }
    void TearDown() override {
        GameSetting::reset();
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
    }

    /// Every key of the profile with its value as text: equal snapshots mean nothing was written.
    static std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> all;
        engine::ProfileStore& s = engine::Prefs::store();
        for (const std::string& k : s.keys()) {
            switch (*s.typeOf(k)) {
            case engine::PrefType::Int: all[k] = std::to_string(s.getInt(k)); break;
            case engine::PrefType::Float: all[k] = std::to_string(s.getFloat(k)) + "f"; break;
            case engine::PrefType::String: all[k] = '"' + s.getString(k) + '"'; break;
            case engine::PrefType::IntArray:
                for (int v : s.getIntArray(k)) all[k] += std::to_string(v) + ",";
                break;
            }
        }
        return all;
    }

    std::string textAt(engine::Node* root, const std::string& path) const {
        engine::Node* n = root ? root->find(path) : nullptr;
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }

    int playsOf(const std::string& clip) const {
        return static_cast<int>(std::count_if(audio.plays.begin(), audio.plays.end(),
                                              [&](const auto& p) { return p.clip == clip; }));
    }

    /// The shipped content, loaded once for the whole run.
    static void loadContent() {
        if (Content::loaded()) return;
        std::string error;
        ASSERT_TRUE(Content::load(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content", error)) << error;
    }
};

/// A profile file in a scratch folder, removed with the fixture. reopen() drops the open store without
/// committing, as a killed game would, and reads the file again.
struct ProfileFileFixture : ProfileFixture {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("sizzlemoor-profile-" + std::to_string(::getpid()));
    std::string path = (dir / "profile.db").string();

    void SetUp() override {
        ProfileFixture::SetUp();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        reopen();
    }
    void TearDown() override {
        ProfileFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    void reopen() {
        engine::Prefs::setStore(nullptr);
        std::string notice;
        engine::Prefs::setStore(engine::ProfileStore::openFile(path, &notice));
        ASSERT_EQ(notice, "");
    }
};
