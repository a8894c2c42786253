/*
 * Registers the game's scenes and templates with the world, and separately makes sure the
 * persistent managers exist. Registration is split by feature, each function adding its own names.
 */
#include "scenes/Scenes.h"

#include "audio/AudioTemplates.h"
#include "audio/SoundManager.h"
#include "level/kitchen/KitchenTemplates.h"
#include "meta/SettingsLanguage.h"
#include "profile/GlobalFunctions.h"
#include "services/AdsManager.h"
#include "services/FireAnalyticsRestaurant.h"
#include "services/ServiceTemplates.h"

namespace scenes {

void registerAll(engine::World& w) {
    ::registerAudioTemplates(w);
    registerKitchenTemplates(w);
    ::registerServiceTemplates(w);
    registerPopupTemplates(w);
    registerUnlockTemplates(w);
    registerLevelListTemplates(w);
    registerKitchenUpgradeTemplates(w);
    registerLevelEndPopups(w);
    registerCustomerBuyTimeTemplates(w);
    registerCustomerTemplates(w);
    registerPowerBoosterTemplates(w);
    registerSettingsTemplates(w);
    registerAchievementTemplates(w);
    registerGiftTemplates(w);
    registerDressUpTemplates(w);
    registerStartScene(w);
    registerMapScene(w);
    registerRestaurantScenes(w);
    registerInteriorUpgrade(w);
}

void ensurePersistentObjects(engine::World& w) {
    // The start scene creates this object too, so the check keeps a second one from being made
    // when it is already there.
    if (!GlobalFunctions::instance) {
        engine::Node* n = w.createNode("GlobalFunctions");
        // The component is added inside the callback, so the node wakes only once it is complete.
        w.buildThenWake(n, [&] { n->addComponent<GlobalFunctions>(); });
    }
    // The results are dropped: these calls are made only so that the objects exist afterwards.
    SoundManager::instance();
    AdsManager::instance();
    FireAnalyticsRestaurant::findOrCreate(w);
    LeanLocPrefab::findOrCreate(w);
}

} // namespace scenes
