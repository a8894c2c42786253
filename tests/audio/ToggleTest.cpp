// The on/off toggle group: stored "ON"/"OFF", the mute of its two players and their single instances.
#include "AudioFixture.h"

#include "audio/AudioSetting.h"
#include "audio/MusicController.h"
#include "audio/SoundController.h"

using engine::Node;
using engine::World;

namespace {

// The toggles, the effect player and the music player are built by one registered scene, and the
// tests then compare three things that must agree: the stored text, the mute of the source and the
// button shown.
struct ToggleTest : AudioFixture {
    void SetUp() override {
        AudioFixture::SetUp();
        // Registering only keeps the recipe. Nothing exists until `open()` loads the scene, so a
        // test can set the preferences first.
        world.registerScene("Home", [](World& w) {
            Node* sound = w.createNode("SoundController");
            auto* sc = sound->addComponent<SoundController>();
            // The first clip is the one heard when a toggle is pressed, at `click_Volume`, so the
            // tests expect `Sound/click` at 0.6.
            sc->soundClips = {"Sound/click", "Sound/other"};
            sc->click_Volume = 0.6f;
            sc->rewardedSound = "Sound/rewarded";
            sc->rewarded_Volume = 0.9f;
            auto* mc = w.createNode("MusicController")->addComponent<MusicController>();
            mc->musicClips = {"Sound/home_music"};
            mc->bg_Volume = {0.5f};
            Node* panel = w.createNode("AudioSetting");
            auto* toggles = panel->addComponent<AudioSetting>();
            toggles->musicOnBtn = panel->addChild("MusicOnBtn");
            toggles->musicOffBtn = panel->addChild("MusicOffBtn");
            toggles->soundOnBtn = panel->addChild("SoundOnBtn");
            toggles->soundOffBtn = panel->addChild("SoundOffBtn");
        });
        world.registerScene("Other", [](World&) {});
    }
    // The frame lets the toggles apply the stored choice before music starts. A test may call this
    // again; every load builds a new panel and music player.
    void open() {
        world.loadScene("Home");
        frame();
        MusicController::music->PlayOnHome();
    }
    // The panel is looked up on every call because loading a scene replaces it. A panel must
    // exist, or the null result is dereferenced.
    AudioSetting& toggles() { return *world.findObjectOfType<AudioSetting>(); }
    bool shown(const std::string& path) { return world.find(path)->activeSelf(); }
    // These two helpers read the players through their static instances, so they still work after
    // the panel is destroyed.
    bool musicMuted() { return MusicController::music->audioSource->mute(); }
    bool soundMuted() { return SoundController::sound->audioSource->mute(); }
};

} // namespace

TEST_F(ToggleTest, StartStoresOnUnlessOffAndAppliesTheStoredChoice) {
    struct Case {
        const char* music;
        const char* sound;
        const char* storedMusic;
        const char* storedSound;
    };
    // A null entry leaves the key absent. Absent and the unknown text "yes" both end as "ON",
    // while "OFF" is kept, so the second case turns music off and leaves effects on.
    for (Case c : {Case{nullptr, nullptr, "ON", "ON"}, Case{"OFF", "yes", "OFF", "ON"},
                   Case{"ON", "OFF", "ON", "OFF"}}) {
        SCOPED_TRACE(std::string(c.music ? c.music : "-") + "/" + (c.sound ? c.sound : "-"));
        // The preferences outlive a scene load, so without this the null entries would see values
        // from an earlier case.
        engine::Prefs::DeleteAll();
        if (c.music) engine::Prefs::SetString("MUSIC", c.music);
        if (c.sound) engine::Prefs::SetString("SOUND", c.sound);
        open();
        EXPECT_EQ(engine::Prefs::GetString("MUSIC"), c.storedMusic);
        EXPECT_EQ(engine::Prefs::GetString("SOUND"), c.storedSound);
        bool musicOn = std::string(c.storedMusic) == "ON", soundOn = std::string(c.storedSound) == "ON";
        EXPECT_EQ(toggles().musicOn, musicOn);
        EXPECT_EQ(musicMuted(), !musicOn);
        // The two buttons of a pair are opposites: exactly one is active, and it shows the current
        // state, not the one a press would lead to.
        EXPECT_EQ(shown("AudioSetting/MusicOnBtn"), musicOn);
        EXPECT_EQ(shown("AudioSetting/MusicOffBtn"), !musicOn);
        EXPECT_EQ(toggles().soundOn, soundOn);
        EXPECT_EQ(soundMuted(), !soundOn);
        EXPECT_EQ(shown("AudioSetting/SoundOnBtn"), soundOn);
        EXPECT_EQ(shown("AudioSetting/SoundOffBtn"), !soundOn);
    }
}

TEST_F(ToggleTest, TheMusicButtonClicksThenFlipsTheMusicAndStoresIt) {
    open();
    toggles().HandleMusicBtn();
    EXPECT_EQ(out.plays().back().clip, "Sound/click");
    EXPECT_FLOAT_EQ(out.plays().back().volume, 0.6f);
    EXPECT_TRUE(musicMuted());
    // Muting does not stop the music. Its voice goes on at volume 0, which is why the second press
    // can bring it back to 0.5 without starting the clip again.
    EXPECT_FLOAT_EQ(out.sounding("Sound/home_music").at(0).volume, 0.0f);
    EXPECT_EQ(engine::Prefs::GetString("MUSIC"), "OFF");
    EXPECT_TRUE(shown("AudioSetting/MusicOffBtn"));

    toggles().HandleMusicBtn();
    EXPECT_FALSE(musicMuted());
    EXPECT_FLOAT_EQ(out.sounding("Sound/home_music").at(0).volume, 0.5f);
    EXPECT_EQ(engine::Prefs::GetString("MUSIC"), "ON");
    EXPECT_TRUE(shown("AudioSetting/MusicOnBtn"));
}

TEST_F(ToggleTest, TurningEffectsOffWaitsSoTheClickIsHeardEvenInAPausedLevel) {
    open();
    world.setTimeScale(0);
    toggles().HandleSoundBtn();
    EXPECT_EQ(engine::Prefs::GetString("SOUND"), "OFF") << "stored at once";
    EXPECT_FLOAT_EQ(out.plays().back().volume, 0.6f) << "the click itself is heard";
    // Six frames are still inside the delay, so the source is not muted and the old button is
    // showing, although "OFF" is already stored. The seven further frames, thirteen in all, pass
    // the 0.2 s.
    frames(6);
    EXPECT_FALSE(soundMuted());
    EXPECT_TRUE(shown("AudioSetting/SoundOnBtn"));
    frames(7); // 0.2 s of real time have passed
    EXPECT_TRUE(soundMuted());
    EXPECT_FALSE(toggles().soundOn);
    EXPECT_TRUE(shown("AudioSetting/SoundOffBtn"));
    // A muted source still records the play, but at volume 0. The last record is therefore the
    // rewarded sound, unheard.
    SoundController::sound->rewardedPlay();
    EXPECT_FLOAT_EQ(out.plays().back().volume, 0.0f);

    toggles().HandleSoundBtn();
    EXPECT_FALSE(soundMuted()) << "turning on needs no wait";
    EXPECT_EQ(engine::Prefs::GetString("SOUND"), "ON");
    SoundController::sound->rewardedPlay();
    EXPECT_EQ(out.plays().back().clip, "Sound/rewarded");
    EXPECT_FLOAT_EQ(out.plays().back().volume, 0.9f);
}

TEST_F(ToggleTest, EffectsTurnedOffStayOffWhenTheTogglesCloseBeforeTheDelay) {
    open();
    toggles().HandleSoundBtn();
    // The panel goes away while the mute is still pending. The mute must take effect all the same,
    // or the stored "OFF" and the audible effects would disagree.
    world.findObjectOfType<AudioSetting>()->node()->destroy();
    frames(20);
    EXPECT_TRUE(soundMuted());
}

TEST_F(ToggleTest, OneSoundControllerSurvivesScenesAndLaterPlayersDestroyThemselves) {
    open();
    engine::Handle<SoundController> sound = SoundController::sound;
    engine::Handle<MusicController> music = MusicController::music;
    ASSERT_TRUE(sound && music);

    Node* secondMusic = world.createNode("MusicController2");
    secondMusic->addComponent<MusicController>();
    // No frame has run since the component was added, so a duplicate music player removes its node
    // as soon as it is added.
    EXPECT_FALSE(secondMusic->alive()) << "destroyed at once";
    EXPECT_EQ(MusicController::music, music);

    // The scene change separates the two players: the effect player is kept, while the music
    // player ends with its scene and its static handle turns false.
    world.loadScene("Other");
    frame();
    EXPECT_TRUE(sound);
    EXPECT_FALSE(MusicController::music) << "the music player belongs to its scene";

    open(); // the home scene's own sound controller leaves again
    EXPECT_EQ(SoundController::sound, sound);
    EXPECT_EQ(world.findObjectsOfType<SoundController>().size(), 1u);
    // The old music player is gone by now, so the new scene's player can become the single
    // instance.
    EXPECT_TRUE(MusicController::music);
}

TEST_F(ToggleTest, HomeAndMapMusicLoopTheFirstClipAtTheFirstVolumeOnOneVoice) {
    open();
    MusicController& mc = *MusicController::music;
    // `open()` has already started the home music, so this second start checks that the same
    // source is reused and no second voice is added.
    mc.PlayOnHome();
    EXPECT_EQ(out.sounding("Sound/home_music").size(), 1u) << "the source plays one clip at a time";
    // The volume is lowered to 0.2 so that the 0.5 found afterwards can only come from `PlayOnMap`
    // applying the first entry of `bg_Volume` again.
    mc.SetVolumn(0.2f);
    mc.PlayOnMap();
    ASSERT_EQ(out.sounding("Sound/home_music").size(), 1u);
    EXPECT_FLOAT_EQ(out.sounding("Sound/home_music")[0].volume, 0.5f);
    EXPECT_TRUE(out.plays().back().loop);
}
