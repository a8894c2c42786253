#pragma once
// Reports a won level, shown adverts and reached tutorial steps to the social SDK's app events. Every
// report is written to the debug log; events are sent only while the SDK is initialised.
#include "platform/Component.h"

#include <string>

class FireAnalyticsRestaurant : public engine::Component {
public:
    /// The live reporter; callers check it before calling.
    static engine::Handle<FireAnalyticsRestaurant> instance;
    /// The tutorial number of the last tutorial report (0 at start).
    static int lastTutorialLogged;

    /// The live reporter, else the first one in w, else a new persistent one on its own node.
    static FireAnalyticsRestaurant& findOrCreate(engine::World& w);

    /// The first reporter survives scene loads; a later copy destroys its own node, so instance never
    /// ends up on a copy that goes with its scene.
    void awake() override;
    void onEnable() override { instance = this; }

    /// "Restaurant" + restaurant + "Level" + level, once per win.
    void AnalyticsLevelRestaurantProgress();
    void LogAds();
    void LogRewardedAds();
    /// "tutorial_" + n + "_Restaurant" + restaurant; a repeat of the last number reports nothing.
    void LogTutorialClick(int tutorialnbr);

private:
    static void report(const std::string& logLine, const std::string& eventName);
};
