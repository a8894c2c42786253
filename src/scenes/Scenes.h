#pragma once
// Every authored scene and popup template of the game.
#include "platform/World.h"

class RestaurantManager;

namespace scenes {

/// Registers the scenes ("Start", "Map", "Restaurant1".."Restaurant8") and templates ("Game/...").
void registerAll(engine::World& w);
/// Creates the persistent objects of the start scene that do not exist yet.
void ensurePersistentObjects(engine::World& w);

void registerStartScene(engine::World& w);
void registerMapScene(engine::World& w);
void registerRestaurantScenes(engine::World& w);
void registerPopupTemplates(engine::World& w);
/// The restaurant lock popup and its greeting: "Game/UnlockRestaurant", "Game/UnlockRestaurantComplete".
void registerUnlockTemplates(engine::World& w);
/// The interior scene "InteriorUpgrade" and its popup "Game/InteriorUpgradePopup".
void registerInteriorUpgrade(engine::World& w);
/// The level list "Game/Levels".
void registerLevelListTemplates(engine::World& w);
/// The map's play button and the button that opens the level list.
void addPlayButton(engine::Node* canvas);
/// The kitchen upgrade screen "Game/KitchenUpgrades".
void registerKitchenUpgradeTemplates(engine::World& w);
/// The level's effects: "Game/CoinEffect", "Game/GemsEffect", "Game/StarParticles".
void registerEffectTemplates(engine::World& w);
void registerCustomerTemplates(engine::World& w);
/// The booster purchase popup "Game/PowerBoosterPopup" and the candy's effect "Game/CandyRefill".
void registerPowerBoosterTemplates(engine::World& w);
/// The three power booster buttons (candy, universal food, fast boots) in the top bar's placement.
void addPowerBoosters(engine::Node* placement);
/// The chef and the kitchen of restaurant r (the kitchens of 1 to 4 serve 5 to 8 too).
void buildKitchen(engine::Node* canvas, RestaurantManager* manager, int restaurant);
/// The level tutorial of restaurant r: its controller and the overlay of its kitchen's authored steps.
void buildLevelTutorial(engine::World& world, int restaurant);
/// The map's kitchen lesson, when the content authors one.
void buildMapTutorial(engine::World& world);
/// The interior screen's first-visit tutorial, when the content authors one.
void buildInteriorTutorial(engine::World& world);
/// The level end's popups: "Game/LifeInGame", "Game/LoseLifeMessage", "Game/IapSuccess",
/// "Game/RewardedCongrats", "Game/SkipLevelPopup", "Game/RateUs", "Game/FeedbackThanks".
void registerLevelEndPopups(engine::World& w);
/// The extra-time offer of a lost level, "Game/CusBuyTime".
void registerCustomerBuyTimeTemplates(engine::World& w);
/// The map's reward popups: "Game/GiftRewardPopup", "Game/FinishLevelPopupReward", "Game/GiftSkin",
/// "Game/WatchVideo", "Game/Daily Rewards Landscape", "Game/FBFree", "Game/FBFreeReward".
void registerGiftTemplates(engine::World& w);
void registerDressUpTemplates(engine::World& w);
/// The settings popup "Game/Settings" and the language popup "Game/SelectLanguage".
void registerSettingsTemplates(engine::World& w);
/// The volume sliders and the sound and music toggles, as a block "SoundControls" (440x220) at at.
void addSoundControls(engine::Node* parent, engine::Vec2 at);
/// The win and lose screens and the pause popup of a level, wired to its controller.
void buildLevelEndScreens(engine::Node* canvas, RestaurantManager* manager, const std::string& sceneName);
/// The achievements screen "Game/Achievements", the fortune wheel "Game/Wheel" and "Game/XpEffect".
void registerAchievementTemplates(engine::World& w);

} // namespace scenes
