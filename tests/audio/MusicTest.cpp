// The map and restaurant music, the volume sliders and the second background-music player.
#include "AudioFixture.h"

#include "audio/SoundGame.h"
#include "audio/SoundManager.h"
#include "audio/SoundMap.h"

using engine::Node;
using engine::Slider;
using engine::World;

namespace {

// Every scene below includes these sliders because settings() dereferences the search result
// without a null check, so a test must open a scene before touching them.
void addSettings(World& w) {
    Node* popup = w.createNode("Settings");
    auto* settings = popup->addComponent<SettingSoundMusic>();
    settings->sliderSound = popup->addChild("SliderSound")->addComponent<Slider>();
    settings->sliderMusic = popup->addChild("SliderMusic")->addComponent<Slider>();
}

struct MusicTest : AudioFixture {
    void SetUp() override {
        // The base set-up has to come first: it installs the fresh in-memory profile, and volumes
        // written before that would go to the store it replaces.
        AudioFixture::SetUp();
        world.registerScene("Map", [](World& w) {
            Node* music = w.createNode("SoundMap");
            music->addComponent<SoundMap>()->MapMusic = music->addComponent<engine::AudioSource>();
            addSettings(w);
        });
        world.registerScene("Restaurant1", [](World& w) {
            w.createNode("SoundGame")->addComponent<SoundGame>(); // relies on its own source
            addSettings(w);
        });
        world.registerScene("Restaurant2", [](World& w) {
            w.createNode("BackgroundMusic")->addComponent<BackgroundMusic>();
            addSettings(w);
        });
        // The shared volume fields start at 0 while the profile says 1.0, so a scene that comes up
        // at full volume must have taken it from the profile.
        engine::Prefs::SetFloat("VolumeSound", 1.0f);
        engine::Prefs::SetFloat("VolumeMusic", 1.0f);
    }
    // The frame after the load gives the new scene's components a step before a test looks at
    // them.
    void open(const std::string& scene) {
        world.loadScene(scene);
        frame();
    }
    SettingSoundMusic& settings() { return *world.findObjectOfType<SettingSoundMusic>(); }
    // Reads the current volume of the one voice sounding this clip. With no voice it fails the
    // expectation and returns -1, which no real volume matches; with several it also fails but
    // returns the voice with the lowest id.
    float musicVolume(const std::string& clip) {
        auto voices = out.sounding(clip);
        EXPECT_EQ(voices.size(), 1u) << clip;
        return voices.empty() ? -1.f : voices[0].volume;
    }
};

} // namespace

TEST_F(MusicTest, MapAndRestaurantMusicLoopAtTheStoredMusicVolume) {
    engine::Prefs::SetFloat("VolumeMusic", 0.7f);
    // Both scenes are opened in turn in the same world, so the second load also shows that the
    // map's voice and its instance are gone.
    for (auto [scene, clip] :
         {std::pair{"Map", "Sound/menu_music"}, {"Restaurant1", "Sound/gameplay_music_1"}}) {
        SCOPED_TRACE(scene);
        open(scene);
        ASSERT_FALSE(out.plays().empty());
        EXPECT_EQ(out.plays().back().clip, clip);
        EXPECT_TRUE(out.plays().back().loop);
        // The play record keeps the volume asked for at the start, so a loud start corrected later
        // by setVolume would still be caught here.
        EXPECT_FLOAT_EQ(out.plays().back().volume, 0.7f) << "never starts louder than the setting";
    }
    EXPECT_TRUE(out.sounding("Sound/menu_music").empty()) << "the map music ends with the map";
    EXPECT_TRUE(SoundGame::instance);
    EXPECT_FALSE(SoundMap::instance);
}

TEST_F(MusicTest, TheMusicSliderOnTheMapChangesTheMapMusicAtOnceAndTheRestaurantMusicAtItsNextStart) {
    open("Map");
    EXPECT_FLOAT_EQ(settings().sliderMusic->value(), 1.0f) << "the slider shows the stored volume";
    settings().sliderMusic->setValue(0.3f);
    EXPECT_FLOAT_EQ(musicVolume("Sound/menu_music"), 0.3f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("VolumeMusic"), 0.3f);
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumMusic, 0.3f);

    open("Restaurant1");
    EXPECT_FLOAT_EQ(musicVolume("Sound/gameplay_music_1"), 0.3f);

    // The playing voice stays at 0.3 while 0.6 is stored; only the reload, which starts the music
    // anew, picks it up.
    settings().sliderMusic->setValue(0.6f);
    EXPECT_FLOAT_EQ(musicVolume("Sound/gameplay_music_1"), 0.3f)
        << "the playing restaurant music keeps its volume";
    open("Restaurant1");
    EXPECT_FLOAT_EQ(musicVolume("Sound/gameplay_music_1"), 0.6f);
}

TEST_F(MusicTest, TheEffectSliderSetsTheVolumeOfLaterEffectsAndOfTheBackgroundPlayersSources) {
    SoundManager::instance();
    open("Restaurant2");
    Node* customer = world.createNode("Customer");
    auto* managed = customer->addComponent<engine::AudioSource>();
    auto* unmanaged = customer->addComponent<engine::AudioSource>();
    // Only one of the two sources is handed to the background player. The other is the control: it
    // must stay at 1.0 when the slider moves to 0.25.
    BackgroundMusic::Instance->audios = {managed};

    EXPECT_FLOAT_EQ(settings().sliderSound->value(), 1.0f);
    settings().sliderSound->setValue(0.25f);
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumSound, 0.25f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("VolumeSound"), 0.25f);
    EXPECT_FLOAT_EQ(managed->volume(), 0.25f);
    EXPECT_FLOAT_EQ(unmanaged->volume(), 1.0f);
    SoundManager::instance()->Sound_cash();
    EXPECT_FLOAT_EQ(out.plays().back().volume, 0.25f);
}

// What the music slider reaches at once depends on the scene: the map's music or the background
// player's, but not the music of SoundGame.
TEST_F(MusicTest, AwayFromTheMapTheMusicSliderSetsTheBackgroundPlayersMusic) {
    open("Restaurant2");
    settings().sliderMusic->setValue(0.4f);
    EXPECT_FLOAT_EQ(musicVolume("Sound/gameplay_music_1"), 0.4f);
}

TEST_F(MusicTest, WhileTheLevelIsPausedTheRestaurantMusicIsResumedEveryFrame) {
    open("Restaurant1");
    engine::AudioSource& music = *SoundGame::instance->MapMusic;

    music.Pause();
    frame();
    EXPECT_TRUE(music.isPaused()) << "a playing level leaves paused music alone";

    // The pause state is set by hand together with a zero time scale, so the resume has to come
    // from work that still runs each frame while game time stands still.
    GS._gameState = GameSetting::isPause;
    world.setTimeScale(0);
    // Resuming a voice adds nothing to the play record, whereas a restart would, so an unchanged
    // count tells the two apart.
    size_t plays = out.plays().size();
    frame();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(out.sounding("Sound/gameplay_music_1").size(), 1u);
    EXPECT_EQ(out.plays().size(), plays) << "resumed, not restarted";
}

TEST_F(MusicTest, TheBackgroundMusicSwitchTurnsItsMusicOffAndRemembersIt) {
    SoundManager::instance();
    frame();
    // This differs from the 1.0 held in the profile, so the 0.8 expected on the source below shows
    // that the player follows the shared field.
    SettingSoundMusic::volumMusic = 0.8f;
    open("Restaurant2");
    BackgroundMusic& bg = *BackgroundMusic::Instance;
    EXPECT_EQ(out.sounding("Sound/gameplay_music_1").size(), 1u) << "on when never switched";
    EXPECT_FLOAT_EQ(bg.audioSource->volume(), 0.8f);

    bg.ClickSound();
    EXPECT_EQ(out.plays().back().clip, "Sound/sound_button_click");
    EXPECT_TRUE(out.sounding("Sound/gameplay_music_1").empty());
    // The default of -1 separates a stored 0 from a key that was never written.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("enabledSound", -1), 0.0f);
    bg.PlayMusic(); // leaving the pause popup
    EXPECT_TRUE(out.sounding("Sound/gameplay_music_1").empty()) << "switched off stays off";

    open("Restaurant2");
    EXPECT_TRUE(out.sounding("Sound/gameplay_music_1").empty()) << "remembered in the next scene";

    // The scene was loaded again since bg was bound, so the player is fetched afresh through
    // Instance; the old reference belongs to the previous load.
    BackgroundMusic::Instance->ClickSound();
    EXPECT_EQ(out.sounding("Sound/gameplay_music_1").size(), 1u);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("enabledSound"), 1.0f);
}

TEST_F(MusicTest, ThePausePopupPausesTheBackgroundMusicAndLeavingItResumes) {
    open("Restaurant2");
    BackgroundMusic& bg = *BackgroundMusic::Instance;
    // Counted before the pause, so that a second play of the clip on return would show as a higher
    // number.
    size_t plays = out.plays().size();
    bg.PauseMusic();
    EXPECT_TRUE(out.sounding("Sound/gameplay_music_1").empty());
    bg.PlayMusic();
    EXPECT_EQ(out.sounding("Sound/gameplay_music_1").size(), 1u);
    EXPECT_EQ(out.plays().size(), plays) << "resumed where it was, not started again";
}
