/*
 * Describes how to build the sound manager's node in code, for SoundManager::instance to use when
 * the world holds no manager. The builder attaches the manager and its source, then fills the clip
 * paths from a table.
 */
#include "audio/AudioTemplates.h"

#include "audio/SoundManager.h"

void registerAudioTemplates(engine::World& world) {
    world.registerTemplate("Game/SoundManager", [](engine::Node& root) {
        auto* manager = root.addComponent<SoundManager>();
        manager->audio = root.addComponent<engine::AudioSource>();
        // Each row pairs a pointer to a SoundManager field with a file name. A new effect needs a
        // row here as well as its field, or its path stays empty on a manager built from this
        // template.
        const std::pair<std::string SoundManager::*, const char*> clips[] = {
            {&SoundManager::sound_button_click, "sound_button_click"},
            {&SoundManager::sound_tap_food, "sound_tap_food"},
            {&SoundManager::sound_materialOther, "sound_materialOther"},
            {&SoundManager::sound_cash, "sound_cash"},
            {&SoundManager::sound_doneDrink, "sound_doneDrink"},
            {&SoundManager::sound_cheese, "sound_cheese"},
            {&SoundManager::sound_meat, "sound_meat"},
            {&SoundManager::sound_salad, "sound_salad"},
            {&SoundManager::sound_tomato, "sound_tomato"},
            {&SoundManager::sound_iap, "sound_iap"},
            {&SoundManager::sound_buyTime, "sound_buyTime"},
            {&SoundManager::sound_clickCoin, "sound_clickCoin"},
            {&SoundManager::sound_dish, "sound_dish"},
            {&SoundManager::sound_circleTutorial, "sound_circleTutorial"},
            {&SoundManager::sound_button_play, "sound_button_play"},
            {&SoundManager::soundCollectGem, "soundCollectGem"},
            {&SoundManager::sound_RecycleBin, "sound_RecycleBin"},
        };
        // The folder is put in front of the name: "sound_cash" becomes "Sound/sound_cash".
        for (const auto& [field, name] : clips)
            manager->*field = std::string("Sound/") + name;
    });
}
