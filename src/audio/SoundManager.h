#pragma once
// The persistent sound manager: plays the game's short effects on one shared source, so a new effect
// cuts off the one playing. Effects use SettingSoundMusic::volumSound, loaded at the manager's start.
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Routine.h"

#include <string>

class SoundManager : public engine::Component {
public:
    /// The live manager; else the first one in the scene; else a new one from the template
    /// "Game/SoundManager" (registered on demand when the world has none).
    static SoundManager* instance();

    /// The shared effect source.
    engine::Handle<engine::AudioSource> audio;

    // One clip (a resource path) per effect.
    std::string sound_button_click;
    std::string sound_tap_food;
    std::string sound_materialOther;
    std::string sound_cash;
    std::string sound_doneDrink;
    std::string sound_cheese;
    std::string sound_meat;
    std::string sound_salad;
    std::string sound_tomato;
    std::string sound_iap;
    std::string sound_buyTime;
    std::string sound_clickCoin;
    std::string sound_dish;
    std::string sound_circleTutorial;
    std::string sound_button_play;
    std::string soundCollectGem;
    std::string sound_RecycleBin;

    /// Keeps the first manager across scene loads; a later copy destroys its own node.
    void awake() override;
    void start() override;

    void SoundButtonClick();
    void SoundFoodClick();
    void Sound_TapFood();
    void Sound_cash();
    void Sound_dinkDone();
    void Sound_Cheese();
    void Sound_Meat();
    void Sound_Salad();
    void Sound_Tomato();
    void Sound_BuyIAP();
    void Sound_BuyTime();
    void Sound_ClickCoin();
    void Sound_Dish();
    void Sound_CircleTutorial();
    void Sound_ButtonPlay();
    void Sound_CollectGem();

    /// Plays the recycle-bin effect one frame later, on a routine of this manager.
    void SoundRecycleBin();
    /// The routine behind SoundRecycleBin, for callers that run it on a routine of their own.
    engine::Routine PlaySoundRecycleBin();

    /// Adds a new source to g and plays the clip at path once at the effect volume (null g: nothing).
    static engine::AudioSource* PlaySound(engine::Node* g, const std::string& path);
    /// The same, looping.
    static engine::AudioSource* PlayLoopSound(engine::Node* g, const std::string& path);

private:
    void playEffect(const std::string& clip);
    static engine::Routine recycleBinAfterFrame(engine::Handle<SoundManager> manager);
    static inline engine::Handle<SoundManager> instance_;
};
