// The persistent sound manager: its effects, its single instance and the sounds it adds to objects.
#include "AudioFixture.h"

#include "audio/SoundManager.h"

using engine::Node;
using engine::World;

namespace {

// The tests read two views of the output: `out.plays()` is the record of every start, in order,
// and keeps sounds that were cut off since, while `out.sounding(clip)` lists the voices still
// playing a clip.
struct SoundManagerTest : AudioFixture {
    /// The manager of a normal run: created from its template, started by one frame.
    SoundManager& startedManager(float storedVolume) {
        // The volume has to be stored before the frame below, because the manager reads it at its
        // first frame. With 0.5 stored here, the effects then play at 0.5.
        engine::Prefs::SetFloat("VolumeSound", storedVolume);
        SoundManager* sm = SoundManager::instance();
        frame();
        return *sm;
    }
};

/// Stands in for the start-up object, which stores the first volumes when it is enabled.
struct FirstStartVolumes : engine::Component {
    void onEnable() override {
        // The key check keeps a volume that was stored earlier, so 1.0 is written only where the
        // key is absent.
        if (!engine::Prefs::HasKey("VolumeSound")) engine::Prefs::SetFloat("VolumeSound", 1.0f);
        if (!engine::Prefs::HasKey("VolumeMusic")) engine::Prefs::SetFloat("VolumeMusic", 1.0f);
    }
};

} // namespace

TEST_F(SoundManagerTest, EveryEffectPlaysItsClipOnceOnTheSharedSourceAtTheEffectVolume) {
    SoundManager& sm = startedManager(0.5f);
    // Each method is paired with its clip by hand because the names do not match reliably:
    // `SoundFoodClick` plays `sound_tap_food`, while `Sound_TapFood` plays `sound_materialOther`.
    const std::pair<void (SoundManager::*)(), const char*> effects[] = {
        {&SoundManager::SoundButtonClick, "Sound/sound_button_click"},
        {&SoundManager::SoundFoodClick, "Sound/sound_tap_food"},
        {&SoundManager::Sound_TapFood, "Sound/sound_materialOther"},
        {&SoundManager::Sound_cash, "Sound/sound_cash"},
        {&SoundManager::Sound_dinkDone, "Sound/sound_doneDrink"},
        {&SoundManager::Sound_Cheese, "Sound/sound_cheese"},
        {&SoundManager::Sound_Meat, "Sound/sound_meat"},
        {&SoundManager::Sound_Salad, "Sound/sound_salad"},
        {&SoundManager::Sound_Tomato, "Sound/sound_tomato"},
        {&SoundManager::Sound_BuyIAP, "Sound/sound_iap"},
        {&SoundManager::Sound_BuyTime, "Sound/sound_buyTime"},
        {&SoundManager::Sound_ClickCoin, "Sound/sound_clickCoin"},
        {&SoundManager::Sound_Dish, "Sound/sound_dish"},
        {&SoundManager::Sound_CircleTutorial, "Sound/sound_circleTutorial"},
        {&SoundManager::Sound_ButtonPlay, "Sound/sound_button_play"},
        {&SoundManager::Sound_CollectGem, "Sound/soundCollectGem"},
    };
    for (auto [effect, clip] : effects) {
        SCOPED_TRACE(clip);
        sm.audio->loop = true; // a leftover loop flag must not make an effect repeat
        (sm.*effect)();
        // An assertion that ends the test is needed here, since `back()` on an empty record would
        // be undefined.
        ASSERT_FALSE(out.plays().empty());
        EXPECT_EQ(out.plays().back().clip, clip);
        EXPECT_FLOAT_EQ(out.plays().back().volume, 0.5f);
        EXPECT_FALSE(out.plays().back().loop);
        EXPECT_EQ(sm.audio->clip, clip);
    }
    // Sixteen effects must leave exactly sixteen records, so an effect that plays twice fails here
    // even though its last record looks right. It also shows that starting the manager played
    // nothing.
    EXPECT_EQ(out.plays().size(), std::size(effects));
    EXPECT_EQ(sm.node()->getComponent<engine::AudioSource>(), sm.audio.get()) << "one shared source";
}

TEST_F(SoundManagerTest, ASecondQuickEffectCutsOffTheFirst) {
    SoundManager& sm = startedManager(1.0f);
    sm.SoundButtonClick();
    sm.Sound_cash();
    // Both effects go through the one source with no frame between them, so the second takes over
    // the voice and the click is no longer sounding, although it stays in the record of plays.
    EXPECT_TRUE(out.sounding("Sound/sound_button_click").empty());
    EXPECT_EQ(out.sounding("Sound/sound_cash").size(), 1u);
    EXPECT_EQ(out.voices.size(), 1u);
}

TEST_F(SoundManagerTest, WithNoStoredVolumeEffectsAreSilent) {
    // The manager is fetched directly here because `startedManager` would store a volume first,
    // and this test needs the key to be absent.
    SoundManager* sm = SoundManager::instance();
    frame();
    sm->SoundButtonClick();
    EXPECT_FLOAT_EQ(out.plays().back().volume, 0.0f) << "a missing volume reads as 0";
}

TEST_F(SoundManagerTest, OnAFirstRunEffectsPlayAtFullVolumeOnceStartUpHasStoredIt) {
    // The start scene builds the manager before the start-up object; the start-up stores the volumes
    // when enabled, which is still before the manager reads them at its first frame.
    world.registerScene("Start", [](World& w) {
        // The manager is deliberately created first. Its instance exists before any volume is
        // stored, and the test passes only because the reading waits for the first frame.
        w.instantiate("Game/SoundManager");
        w.createNode("StartUp")->addComponent<FirstStartVolumes>();
    });
    world.loadScene("Start");
    frame();
    // The frame above must come before this call, since the volume is not read until then. The
    // expected 1.0 is the value `FirstStartVolumes` wrote.
    SoundManager::instance()->SoundButtonClick();
    EXPECT_FLOAT_EQ(out.plays().back().volume, 1.0f);
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumMusic, 1.0f);
}

TEST_F(SoundManagerTest, TheFirstManagerIsKeptAcrossScenesAndLaterCopiesDestroyThemselves) {
    // This scene carries its own manager, so loading it a second time brings a duplicate next to
    // the one that was kept.
    world.registerScene("Map", [](World& w) { w.instantiate("Game/SoundManager"); });
    world.registerScene("Restaurant1", [](World&) {});

    world.loadScene("Map");
    SoundManager* first = SoundManager::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->node()->name, "SoundManager");
    // The handle turns false once its object is destroyed, which a raw pointer such as `first`
    // could not show after the scene change.
    engine::Handle<SoundManager> kept = first;

    world.loadScene("Restaurant1");
    frame();
    EXPECT_TRUE(kept) << "survives the scene load";
    EXPECT_EQ(SoundManager::instance(), kept.get());

    world.loadScene("Map"); // its own copy arrives and leaves again
    frame();
    // A count of one, together with the unchanged instance below, shows that the later copy gave
    // way and did not replace the first manager.
    EXPECT_EQ(world.findObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(SoundManager::instance(), kept.get());
}

TEST_F(SoundManagerTest, InstanceFindsTheSceneManagerBeforeCreatingOne) {
    Node* scene = world.instantiate("Game/SoundManager");
    // The manager is already in the world, so `instance()` must return that very component. The
    // count below would be 2 if it had built another.
    EXPECT_EQ(SoundManager::instance(), scene->getComponent<SoundManager>());
    EXPECT_EQ(world.findObjectsOfType<SoundManager>().size(), 1u);
}

TEST_F(SoundManagerTest, InstanceBuildsItsTemplateInAWorldThatHasNone) {
    World bare; // current until it ends; no templates registered
    bare.setAudio(&out);
    SoundManager* sm = SoundManager::instance();
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(sm->sound_button_click, "Sound/sound_button_click");
    // With no template to start from, `instance()` registers one itself, and it stays registered
    // in the world afterwards.
    EXPECT_TRUE(bare.hasTemplate("Game/SoundManager"));
}

TEST_F(SoundManagerTest, TheRecycleBinSoundWaitsOneFrame) {
    SoundManager& sm = startedManager(1.0f);
    // The checks compare with this count, so plays made before the call cannot affect the result.
    size_t before = out.plays().size();
    sm.SoundRecycleBin();
    EXPECT_EQ(out.plays().size(), before);
    world.setTimeScale(0); // a zero wait ends next frame even in a paused level
    frame();
    ASSERT_EQ(out.plays().size(), before + 1);
    EXPECT_EQ(out.plays().back().clip, "Sound/sound_RecycleBin");
    EXPECT_FALSE(out.plays().back().loop);
}

TEST_F(SoundManagerTest, ARecycleBinRoutineOfAnotherObjectOutlivingTheManagerPlaysNothing) {
    SoundManager& sm = startedManager(1.0f);
    auto* station = world.createNode("Trash")->addComponent<engine::Component>();
    // The routine runs on the station, not on the manager, so destroying the manager does not end
    // it. It resumes later and has to notice by itself that the manager is gone.
    station->startRoutine(sm.PlaySoundRecycleBin());
    sm.node()->destroy();
    size_t before = out.plays().size();
    // The wait takes one frame, so two frames make sure the routine has had its chance to play.
    // Without them the unchanged count would prove nothing.
    frames(2);
    EXPECT_EQ(out.plays().size(), before);
}

TEST_F(SoundManagerTest, PlaySoundAddsANewSourceToTheObjectForEachSound) {
    // No manager exists in this test: the static calls take their volume straight from
    // `volumSound`, so it is set directly.
    SettingSoundMusic::volumSound = 0.4f;
    Node* pan = world.createNode("Pan");
    engine::AudioSource* burn = SoundManager::PlaySound(pan, "Sound/meat_burn");
    engine::AudioSource* cooking = SoundManager::PlayLoopSound(pan, "Sound/sound_cooking");
    ASSERT_NE(burn, cooking);
    // `getComponent` returns the source added first, so the second sound did not replace or reuse
    // it.
    EXPECT_EQ(pan->getComponent<engine::AudioSource>(), burn);
    EXPECT_EQ(out.sounding("Sound/meat_burn").size(), 1u) << "the loop does not cut the one-shot";
    ASSERT_EQ(out.plays().size(), 2u);
    EXPECT_FLOAT_EQ(out.plays()[0].volume, 0.4f);
    EXPECT_FALSE(out.plays()[0].loop);
    EXPECT_FLOAT_EQ(out.plays()[1].volume, 0.4f);
    EXPECT_TRUE(out.plays()[1].loop);
    // Without an object there is nowhere to add a source, so the call returns null and the caller
    // must be ready for that.
    EXPECT_EQ(SoundManager::PlaySound(nullptr, "Sound/meat_burn"), nullptr);
}
