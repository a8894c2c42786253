/*
 * Builds event names from the current restaurant, the level or a tutorial number and hands them to
 * report, which logs them and forwards them to the social SDK. The shared instance handle is kept
 * by awake and findOrCreate.
 */
#include "services/FireAnalyticsRestaurant.h"

#include "data/GameSetting.h"
#include "platform/Log.h"
#include "platform/Persistent.h"
#include "platform/Services.h"

engine::Handle<FireAnalyticsRestaurant> FireAnalyticsRestaurant::instance;
int FireAnalyticsRestaurant::lastTutorialLogged = 0;

FireAnalyticsRestaurant& FireAnalyticsRestaurant::findOrCreate(engine::World& w) {
    auto make = engine::persistentOnOwnNode<FireAnalyticsRestaurant>("FireAnalyticsRestaurant");
    return *engine::findOrCreatePersistent(instance, w, make);
}

void FireAnalyticsRestaurant::awake() {
    engine::keepFirstPersistent(instance, *this);
}

void FireAnalyticsRestaurant::report(const std::string& logLine, const std::string& eventName) {
    engine::Log::write(logLine);
    engine::SocialSdk& sdk = engine::Services::social();
    // An event that comes before the SDK is initialised is not queued for later; only its log line
    // remains.
    if (sdk.IsInitialized()) sdk.LogAppEvent(eventName, std::nullopt, {});
}

void FireAnalyticsRestaurant::AnalyticsLevelRestaurantProgress() {
    report("Logging Level Event", "Restaurant" + std::to_string(GS.currentRestaurant) + "Level" +
                                      std::to_string(GS.currentLevel));
}

void FireAnalyticsRestaurant::LogAds() {
    report("Logging Ads", "GoogleAds");
}

void FireAnalyticsRestaurant::LogRewardedAds() {
    report("Logging Ads", "UnityRewardedAds");
}

void FireAnalyticsRestaurant::LogTutorialClick(int tutorialnbr) {
    // Only the previous number is compared: 1, 1, 2, 1 reports 1, 2 and 1. The same number in
    // another restaurant straight afterwards is still a repeat.
    if (tutorialnbr != lastTutorialLogged) {
        const std::string name = "tutorial_" + std::to_string(tutorialnbr) + "_Restaurant" +
                                 std::to_string(GS.currentRestaurant);
        report("Logging tutorial" + name, name);
    }
    lastTutorialLogged = tutorialnbr;
}
