// The settings popup as a player uses it: volumes and mutes that are committed and heard at once, the
// outside links, the language choice and the cross-promotion button.
#include "FreshRun.h"
#include "audio/AudioFixture.h"

#include "audio/SettingSoundMusic.h"
#include "audio/SoundGame.h"
#include "audio/SoundManager.h"
#include "audio/SoundMap.h"
#include "data/DeploymentSettings.h"
#include "level/customers/PlayerController.h"
#include "level/end/EndScreenFixture.h"
#include "meta/Settings.h"
#include "meta/SettingsLanguage.h"
#include "platform/Localisation.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/UrlOpener.h"

#include <cstdio>
#include <filesystem>
#include <map>

namespace {

// Any clip missing from this list counts as an effect in the helpers below, so a new music clip
// played in these tests has to be added here or the silence checks will fail on it.
const char* const kMusicClips[] = {"Sound/menu_music", "Sound/gameplay_music_1"};

bool isMusic(const std::string& clip) {
    for (const char* m : kMusicClips)
        if (clip == m) return true;
    return false;
}

// Adds a recording audio output and an optional profile file to the end-screen fixture. Only tests
// that call startGameOnFile open the file; the others keep the store they were given at set-up.
struct SettingsTest : EndScreenFixture {
    VoiceOutput out;
    // The name joins the running test's name and the process id, so tests run side by side in
    // several processes do not share a profile.
    std::string profile;

    // The list of opened addresses is static and would carry over from an earlier test, so it is
    // emptied here. The profile is removed as well, in case a run that broke off left one behind.
    void SetUp() override {
        EndScreenFixture::SetUp();
        world->setAudio(&out);
        engine::UrlOpener::clearOpened();
        profile = (std::filesystem::path(::testing::TempDir()) /
                   ("settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(::getpid()) + ".sqlite"))
                      .string();
        removeProfile();
    }
    // Language and store are static and outlive the fixture, so both are put back for the next
    // test. The store is replaced before the files are deleted, so that Prefs no longer points at
    // the profile being removed.
    void TearDown() override {
        EndScreenFixture::TearDown();
        engine::Localisation::setLanguage(engine::Localisation::languages().front());
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        removeProfile();
    }
    // The side files go with the database, since SQLite could replay a leftover journal into a new
    // file of the same name. The result of std::remove is ignored, so files that do not exist are
    // no error.
    void removeProfile() {
        for (const char* suffix : {"", ".backup", "-journal"}) std::remove((profile + suffix).c_str());
    }

    /// A new game over the profile file: what was not committed is lost, as when the game is killed.
    void startGameOnFile() {
        // The order matters: the old world is destroyed while its own store is still in place, and
        // the new one is built only after the file has been opened.
        world.reset();
        engine::Prefs::setStore(engine::ProfileStore::openFile(profile, nullptr));
        world = std::make_unique<engine::World>();
        world->setAudio(&out);
        scenes::registerAll(*world);
        // These statics survive the change of world, unlike in a real restart. Zeroing them means
        // that a volume of 1 seen later must have been loaded again and is not left over from the
        // previous game.
        SettingSoundMusic::volumSound = 0;
        SettingSoundMusic::volumMusic = 0;
    }
    void openMap() {
        world->loadScene("Map");
        run(0.5);
    }
    // A failed ASSERT here ends only this helper, not the calling test, which then runs on without
    // an open popup.
    void openSettings() {
        ASSERT_TRUE(tap("Canvas/SettingsBtn"));
        run(0.4);
        ASSERT_TRUE(shown("Canvas/Settings/Panel"));
    }
    // A missing node or Text component gives a marker holding the path, so a wrong path shows up
    // as a readable mismatch instead of a null access.
    std::string text(const std::string& path) const {
        engine::Node* n = world->find(path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    // Neither lookup is checked for null, so the settings popup must be open before this is
    // called. The row is "MusicRow" or "SoundRow".
    engine::Slider& slider(const std::string& row) {
        return *world->find("Canvas/Settings/Panel/SoundControls/" + row + "/Slider")->getComponent<engine::Slider>();
    }
    /// Effect plays (not music) heard at a volume above 0 since the record was at from.
    int audibleEffects(size_t from) const {
        int n = 0;
        // Callers pass an earlier out.plays().size() as from, which is the index of the first play
        // recorded after that moment. With from at 5 and 8 plays, of which one is music and one
        // has volume 0, the result is 1.
        for (size_t i = from; i < out.plays().size(); ++i)
            n += !isMusic(out.plays()[i].clip) && out.plays()[i].volume > 0;
        return n;
    }
    /// Effect voices still sounding at a volume above 0.
    int soundingEffects() const {
        int n = 0;
        // This looks at the voices as they are now, not at the history of plays, so it can tell
        // whether a sound begun before a mute has fallen silent. Paused voices do not count.
        for (const auto& [id, v] : out.voices) n += !isMusic(v.clip) && !v.paused && v.volume > 0;
        return n;
    }
};

TEST_F(SettingsTest, MusicVolumeSetToZeroStaysZeroAfterARestart) {
    startGameOnFile();
    openMap();
    openSettings();
    EXPECT_FLOAT_EQ(slider("MusicRow").value(), 1.f) << "a fresh profile plays music at full volume";

    ASSERT_TRUE(tap("Canvas/Settings/Panel/SoundControls/MusicRow/Less"));
    EXPECT_FLOAT_EQ(SoundMap::instance->MapMusic->volume(), 0.75f) << "the map music follows at once";
    // Killed right after one step: the step was committed on its own.
    startGameOnFile();
    // Read before any scene is loaded, so the value can only come from the reopened file.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("VolumeMusic"), 0.75f);

    openMap();
    openSettings();
    EXPECT_FLOAT_EQ(slider("MusicRow").value(), 0.75f);
    // Each tap takes off 0.25, so three taps lead from 0.75 through 0.5 and 0.25 to 0. The fourth
    // tap tries the lower limit and must not go below it.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(tap("Canvas/Settings/Panel/SoundControls/MusicRow/Less"));
    EXPECT_FLOAT_EQ(slider("MusicRow").value(), 0.f) << "it stops at 0";
    EXPECT_FLOAT_EQ(slider("SoundRow").value(), 1.f) << "the effect volume is its own";

    startGameOnFile();
    openMap();
    // A stored 0 has to be told apart from a volume that was never stored, because a fresh profile
    // plays at 1. Mixing the two up would bring the music back at full volume.
    EXPECT_FLOAT_EQ(SoundMap::instance->MapMusic->volume(), 0.f);
    play(record(3));
    ASSERT_TRUE(SoundGame::instance);
    EXPECT_FLOAT_EQ(SoundGame::instance->MapMusic->volume(), 0.f) << "nor does a level's music come back";
    // startGameOnFile set this to 0, so 1 shows that the effect volume was loaded again and did
    // not follow the music down.
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumSound, 1.f);
}

TEST_F(SettingsTest, TheSoundToggleOfThePausePopupSilencesEveryEffect) {
    playLevel(2, 3);
    run(6);
    // The mark is taken just before the cash sound, so that sound can be checked apart from
    // everything the customers have already caused.
    size_t before = out.plays().size();
    SoundManager::instance()->Sound_cash();
    ASSERT_GT(audibleEffects(0), 1) << "customers and the sound manager are heard before the mute";
    ASSERT_GT(soundingEffects(), 0) << "a walking customer's steps sound";
    ASSERT_GT(audibleEffects(before), 0);

    ASSERT_TRUE(tap("Canvas/GameTopBar/PauseBtn"));
    run(0.1);
    ASSERT_TRUE(shown("Canvas/PopupPause/Panel/SoundControls/SoundRow/SoundOnBtn"));
    ASSERT_TRUE(tap("Canvas/PopupPause/Panel/SoundControls/SoundRow/SoundOnBtn"));
    run(0.3); // the switch waits for its own click to be heard
    EXPECT_EQ(engine::Prefs::GetString("SOUND"), "OFF");
    EXPECT_TRUE(shown("Canvas/PopupPause/Panel/SoundControls/SoundRow/SoundOffBtn"));
    EXPECT_EQ(soundingEffects(), 0) << "effects already playing fall silent";

    ASSERT_TRUE(tap("Canvas/PopupPause/Panel/ContinueGame"));
    // Taken after the popup is left, so that only sounds asked for in the resumed game are
    // counted.
    const size_t muted = out.plays().size();
    run(12); // more customers walk in, sit and leave sounds of their own
    SoundManager* sm = SoundManager::instance();
    sm->Sound_cash();
    sm->SoundButtonClick();
    // The static call plays on a node of its own choosing, here the canvas, and so tries a
    // different route from the two calls on the instance above.
    SoundManager::PlaySound(world->find("Canvas"), "Sound/level_lose");
    // A muted effect is still recorded, with a volume of 0. The growing record shows that the
    // silence checked next does not come from nothing having been played.
    ASSERT_GT(out.plays().size(), muted) << "the game went on asking for sounds";
    EXPECT_EQ(audibleEffects(muted), 0) << "no effect of any source is heard";
    bool musicHeard = false;
    for (const auto& [id, v] : out.voices) musicHeard |= isMusic(v.clip) && !v.paused && v.volume > 0;
    EXPECT_TRUE(musicHeard) << "the music is not an effect";

    ASSERT_TRUE(tap("Canvas/GameTopBar/PauseBtn"));
    run(0.1);
    ASSERT_TRUE(tap("Canvas/PopupPause/Panel/SoundControls/SoundRow/SoundOffBtn"));
    EXPECT_EQ(engine::Prefs::GetString("SOUND"), "ON");
    // Taken after the button is tapped, so the single cash sound is the only play counted and the
    // result has to be exactly 1.
    const size_t back = out.plays().size();
    SoundManager::instance()->Sound_cash();
    EXPECT_EQ(audibleEffects(back), 1) << "switched on again, effects are heard";
}

TEST_F(SettingsTest, TheMusicToggleIsCommittedAndMutesTheMusicOfTheNextGame) {
    startGameOnFile();
    openMap();
    openSettings();
    // The row shows the "on" button while music is on, and tapping that button switches it off.
    ASSERT_TRUE(tap("Canvas/Settings/Panel/SoundControls/MusicRow/MusicOnBtn"));
    // Mute and volume are separate states of a source. The toggle sets only the mute, so the
    // chosen volume is still there when the music is switched on again.
    EXPECT_TRUE(SoundMap::instance->MapMusic->mute());
    EXPECT_FALSE(SoundManager::instance()->audio->mute()) << "effects keep sounding";

    startGameOnFile();
    EXPECT_EQ(engine::Prefs::GetString("MUSIC"), "OFF");
    openMap();
    EXPECT_TRUE(SoundMap::instance->MapMusic->mute());
    EXPECT_FLOAT_EQ(SoundMap::instance->MapMusic->volume(), 1.f) << "muted, not turned down";
}

TEST_F(SettingsTest, EffectsSwitchedOffStaySilentInTheNextGame) {
    startGameOnFile();
    openMap();
    openSettings();
    ASSERT_TRUE(tap("Canvas/Settings/Panel/SoundControls/SoundRow/SoundOnBtn"));
    ASSERT_TRUE(tap("Canvas/Settings/Panel/closePopup")); // closed before the switch's short wait is over

    // No run() comes between closing the popup and this restart, so the switch cannot depend on
    // its wait running out in an open popup to reach the file.
    startGameOnFile();
    EXPECT_EQ(engine::Prefs::GetString("SOUND"), "OFF");
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("VolumeSound"), 1.f) << "the volume is kept for when it comes back";
    const size_t from = out.plays().size();
    playLevel(2, 3);
    run(10);
    SoundManager::instance()->Sound_Dish();
    // Without this check the test would also pass if the level had asked for no sound at all.
    EXPECT_GT(out.plays().size(), from);
    EXPECT_EQ(audibleEffects(from), 0);
}

TEST_F(SettingsTest, EachLinkGoesThroughTheSafeOpenerWithTheMailEscaped) {
    openMap();
    openSettings();
    // This stops the test before the first tap if addresses would really be launched, so that no
    // mail program or browser opens on the machine running it.
    ASSERT_FALSE(engine::UrlOpener::launching()) << "tests only record";
    for (const char* link : {"SendEmail", "openPrivacyUnityAds", "openMyPrivacy"})
        ASSERT_TRUE(tap(std::string("Canvas/Settings/Panel/") + link)) << link;
    const DeploymentSettings& d = DeploymentSettings::current();
    // The order follows the taps above, and the whole list is compared, so an address opened twice
    // or one too many fails as well.
    const std::vector<std::string> expected = {
        "mailto:" + d.supportMail +
            "?subject=Support%20for%20Sizzlemoor%202021&body=Let%20Us%20Know%20if%20you%20encounter%20any%20issues%21",
        d.adsTermsPage, d.privacyPolicyPage};
    EXPECT_EQ(engine::UrlOpener::opened(), expected);

    // A space becomes %20 and not a plus sign, and a real plus sign becomes %2B. The characters -
    // _ . * stay as they are, and é is escaped as its two UTF-8 bytes, C3 and A9.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"a b", "a%20b"}, {"1+1", "1%2B1"}, {"x&y=z?", "x%26y%3Dz%3F"}, {"k-_.*", "k-_.*"},
                 {"é", "%C3%A9"}, {"a'b;rm", "a%27b%3Brm"}};
    for (const auto& c : cases) EXPECT_EQ(Settings::MyEscapeURL(c.in), c.out) << c.in;

    ASSERT_TRUE(tap("Canvas/Settings/Panel/closePopup"));
    // Closing removes the popup's node from the scene and does not merely hide it.
    EXPECT_EQ(world->find("Canvas/Settings"), nullptr);
}

TEST_F(SettingsTest, SwitchingTheLanguageRedrawsShownTextsAtOnceAndIsKept) {
    startGameOnFile();
    openMap();
    openSettings();
    const std::string name = "Canvas/World1/Restaurants/Restaurant1/Name";
    ASSERT_EQ(text(name), "NOODLES RESTAURANT");
    ASSERT_EQ(text("Canvas/Settings/Panel/Title"), "SETTINGS");

    // A label some part of the game filled once from a term, as a lesson's bubble is.
    engine::Node* once = world->findWithTag("Canvas")->addChild("WrittenOnce");
    once->size = {400, 40};
    // The label receives the finished translation and not the term, so its text alone has to be
    // enough for the switch to redraw it.
    once->addComponent<engine::Text>(engine::Localisation::translate("MapTutPlay"));

    ASSERT_TRUE(tap("Canvas/Settings/Panel/Language"));
    run(0.4);
    for (const std::string& lang : engine::Localisation::languages())
        EXPECT_TRUE(shown("Canvas/SelectLanguage/Panel/" + lang)) << lang << " is offered";
    // Stops the test if the list is too short, since the loop above would pass without checking
    // anything on an empty one.
    ASSERT_GE(engine::Localisation::languages().size(), 3u);
    EXPECT_FALSE(shown("Canvas/Settings")) << "the list takes the settings' place";
    ASSERT_TRUE(tap("Canvas/SelectLanguage/Panel/Spanish"));
    EXPECT_EQ(world->find("Canvas/SelectLanguage"), nullptr);
    EXPECT_TRUE(shown("Canvas/Settings/Panel")) << "the settings come back, in the language chosen";

    EXPECT_EQ(text(name), "RESTAURANTE DE FIDEOS") << "the map behind the popup";
    EXPECT_EQ(text("Canvas/Settings/Panel/Title"), "AJUSTES");
    EXPECT_EQ(text("Canvas/Settings/Panel/Language/Text"), "Español");
    EXPECT_EQ(text("Canvas/World1/Restaurants/Restaurant1/LevelLabel"), "Nivel 1");
    EXPECT_EQ(text("Canvas/LevelsBtn/Text"), "NIVELES");
    EXPECT_EQ(text("Canvas/WrittenOnce"), engine::Localisation::translate("MapTutPlay"));
    // Nothing shown is left in English, also what other parts wrote once (the map lesson's bubble).
    std::map<std::string, std::string> english;
    // Maps each English text to its term, but only where the current Spanish text differs. A word
    // spelled alike in both languages is left out, because finding it on screen would prove
    // nothing. "SETTINGS" goes in, since its Spanish text is "AJUSTES".
    for (const std::string& term : engine::Localisation::terms()) {
        const std::string en = engine::Localisation::translateIn("English", term);
        if (en != engine::Localisation::translate(term)) english.emplace(en, term);
    }
    std::vector<engine::Text*> texts;
    for (engine::Node* r : world->roots()) r->getComponentsInChildren<engine::Text>(texts, false);
    // Makes sure the search found a real number of labels, so the loop below cannot pass on an
    // empty list.
    ASSERT_GT(texts.size(), 10u);
    for (engine::Text* t : texts)
        EXPECT_FALSE(english.contains(t->text)) << t->node()->path() << " still shows " << t->text;

    // The next game starts in the language chosen, though this process went back to the first one.
    engine::Localisation::setLanguage("English");
    // Restarting replaces world and store but leaves the static language alone. Had it not been
    // set to English first, the check for Spanish would pass even if the profile were never read.
    startGameOnFile();
    openMap();
    EXPECT_EQ(engine::Localisation::language(), "Spanish");
    EXPECT_EQ(text(name), "RESTAURANTE DE FIDEOS");
    const auto reminders = engine::Services::notifications().scheduled();
    ASSERT_EQ(reminders.size(), 3u);
    EXPECT_EQ(reminders[0].text, engine::Localisation::translateIn("Spanish", "ReminderDailyReward"))
        << "reminders are written in the player's language";

    // A language the content no longer ships is ignored.
    engine::Prefs::SetString("Language", "Klingon");
    // Without this commit the restart below would drop the unknown language, and the test would
    // only see Spanish again.
    engine::Prefs::Save();
    engine::Localisation::setLanguage("English");
    startGameOnFile();
    openMap();
    EXPECT_EQ(engine::Localisation::language(), "English");
    EXPECT_FALSE(LeanLocPrefab::switchTo("Klingon"));
    // Neither opening the map with the unknown language nor the refused switch has overwritten the
    // stored name.
    EXPECT_EQ(engine::Prefs::GetString("Language"), "Klingon") << "a refused switch stores nothing";
}

TEST_F(SettingsTest, ALevelOpensInTheChosenLanguageWithTheGamesOwnFiguresKept) {
    ASSERT_TRUE(LeanLocPrefab::switchTo("French"));
    // Both values have to be set before the scene loads, as the popup takes its level number from
    // them: the 3 here is the one in "Niveau 3". No commit is needed, because the store is not
    // reopened.
    engine::Prefs::SetInt("currentRestaurant", 2);
    engine::Prefs::SetInt("currentRestaurantLevel", 3);
    world->loadScene("Restaurant2");
    frame();
    ASSERT_TRUE(shown("Canvas/MissionPopup"));
    EXPECT_EQ(text("Canvas/MissionPopup/Panel/Title"), "Niveau 3") << "the popup's own title, not the bare term";
    // rfind with position 0 tests only whether the text starts with the word, so the goal's
    // figure, which follows it, is left open.
    EXPECT_EQ(text("Canvas/MissionPopup/Panel/Goal").rfind("Gagnez ", 0), 0u) << text("Canvas/MissionPopup/Panel/Goal");
    EXPECT_EQ(text("Canvas/MissionPopup/Panel/StartLevel/Text"), "JOUER");
    // The pause popup has not been opened yet. text() reads a label without asking whether it is
    // shown, so hidden popups can be checked too.
    EXPECT_EQ(text("Canvas/PopupPause/Panel/LevelNumber"), "NIVEAU 3");
    EXPECT_EQ(text("Canvas/PopupPause/Panel/ContinueGame/Text"), "REPRENDRE");

    // Switched back while the level is open: terms follow, also in a popup shown later, and what the
    // game wrote into a label stays.
    ASSERT_TRUE(LeanLocPrefab::switchTo("English"));
    EXPECT_EQ(text("Canvas/MissionPopup/Panel/StartLevel/Text"), "PLAY");
    EXPECT_EQ(text("Canvas/MissionPopup/Panel/Title"), "Niveau 3");
    ASSERT_TRUE(tap("Canvas/MissionPopup/Panel/StartLevel"));
    ASSERT_TRUE(tap("Canvas/GameTopBar/PauseBtn"));
    EXPECT_EQ(text("Canvas/PopupPause/Panel/ContinueGame/Text"), "RESUME");
}

TEST_F(SettingsTest, EveryTermIsTranslatedInEveryLanguage) {
    const std::vector<std::string> languages = engine::Localisation::languages();
    // The comparisons below index the first three languages, so a shorter list has to stop the
    // test here.
    ASSERT_GE(languages.size(), 3u) << "English and at least two more";
    // A handful of terms stands for the rest. A term added here must read differently in the first
    // language than in the second and the third, or the comparisons fail.
    for (const char* term : {"SETTINGS", "SettingsMusic", "MapLevelLabel", "PLAY", "NOODLES RESTAURANT"}) {
        std::vector<std::string> seen;
        for (const std::string& lang : languages) {
            // The switch is static and the loop ends on the last language; TearDown puts the first
            // one back.
            engine::Localisation::setLanguage(lang);
            EXPECT_TRUE(engine::Localisation::has(term)) << term;
            seen.push_back(engine::Localisation::translate(term));
        }
        EXPECT_NE(seen[0], seen[1]) << term << " is translated";
        EXPECT_NE(seen[0], seen[2]) << term << " is translated";
    }
}

TEST_F(SettingsTest, TheCrossPromotionButtonCountsEachShowingAndCyclesTheGames) {
    openMap();
    for (int shows = 1; shows <= 2; ++shows) {
        openSettings();
        EXPECT_EQ(engine::Prefs::GetInt("ShowMoreGames"), shows) << "counted whether or not it is tapped";
        // The popup is closed only after the first showing. The second stays open, because the
        // taps below need it.
        if (shows == 1) {
            ASSERT_TRUE(tap("Canvas/Settings/Panel/closePopup"));
        }
    }
    EXPECT_FALSE(shown("Canvas/Settings/CrossPromo"));
    std::vector<std::string> titles;
    // Runs one time more than there are games, so the last tap has to wrap around. With 3 games, 4
    // titles are collected and the fourth equals the first.
    for (int i = 0; i <= CrossPromoPopup::gameCount(); ++i) {
        ASSERT_TRUE(tap("Canvas/Settings/Panel/CrossPromoBtn"));
        EXPECT_TRUE(shown("Canvas/Settings/CrossPromo"));
        titles.push_back(text("Canvas/Settings/CrossPromo/Panel/Game"));
        ASSERT_TRUE(tap("Canvas/Settings/CrossPromo/Panel/Close"));
        EXPECT_FALSE(shown("Canvas/Settings/CrossPromo"));
    }
    EXPECT_NE(titles[0], titles[1]);
    EXPECT_EQ(titles.front(), titles.back()) << "after the last game comes the first again";
    EXPECT_EQ(engine::Prefs::GetInt("ShowMoreGames"), 2) << "opening the popup is no new showing";
}

} // namespace
