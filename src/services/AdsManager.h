#pragma once
// The single owner of full-screen adverts. Keeps three interstitials of the first network loaded (reloaded
// every minute) and falls back to the video placements of the second network, so a caller gets an advert
// at once from whichever source is ready. A shown advert is a house advert of one of the game's own
// restaurants, covering the screen until the player closes it.
#include "platform/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// One loaded interstitial of the first network. A new one replaces it at every reload.
struct InterstitialAd {
    std::string unitId;  ///< the network's unit identifier
    std::string source;  ///< the local source that fills it: "interstitial1".."interstitial3"
    bool loaded = false; ///< the source had an advert when it was loaded; cleared once shown
    bool IsLoaded() const { return loaded; }
};

class AdsManager : public engine::Component {
public:
    /// The live manager; else the first one in the scene; else a new one from the template "Game/AdsManager"
    /// (registered on demand when the world has none).
    static AdsManager* instance();

    static constexpr double reloadInterval = 60; ///< seconds between reloads of the interstitials

    std::string appId;
    std::string HighEcpmAdId, MediumEcpmAdId, LowEcpmAdId;
    std::shared_ptr<InterstitialAd> interstitialAd1, interstitialAd2, interstitialAd3;

    /// Keeps the first manager across scene loads; a later copy destroys its own node.
    void awake() override;
    /// Loads the interstitials at once and then every reloadInterval seconds.
    void start() override;

    /// Shows the first ready source; with none ready asks for the placement "video" regardless.
    void showInterstitial();
    /// The same waterfall, but only a ready "video" at the end: 1 when an advert was put on screen, else 0.
    int showInterstitialFakeReward();
    /// The same waterfall for a reward: false when no advert could be shown. Otherwise onDone hears, while
    /// owner lives, whether the advert was watched to the end (true) or went unwatched (false).
    bool showRewardedAdvert(engine::Component* owner, std::function<void(bool completed)> onDone);
    /// Replaces the three interstitials with newly loaded ones (log lines "Request1".."Request3").
    void RequestInterstitial();
    /// Asks the second network to show a placement; false (and nothing shown) when it has none ready.
    bool showVideo(const std::string& placement);

    /// The adverts put on screen this run (the last few hundred at least), by source name, oldest first.
    static const std::vector<std::string>& shownAdverts();
    static void clearShownAdverts();

private:
    bool showReadySource();
    bool showLoaded(const std::shared_ptr<InterstitialAd>& ad);
    void putOnScreen(const std::string& source);
    engine::Handle<engine::Node> lastShown_;
    engine::Handle<engine::Node> onScreen_; ///< the advert on screen until it is closed
    int advertised_ = 0; ///< restaurants are advertised in turn
    static inline engine::Handle<AdsManager> instance_;
};
