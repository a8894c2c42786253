/*
 * Chooses a source for a full-screen advert and puts a house advert on screen for it. start loads
 * three interstitial records and repeats that on a timer. A show request walks those records and
 * the placements "videoHigh" and "videoMedium" in a fixed order, and the callers add "video" as
 * the last resort. Each path that shows something ends in putOnScreen, which replaces the open
 * advert, advances the restaurant turn and records the source name. showRewardedAdvert then uses
 * lastShown_, set there, to reach the new advert's finished signal.
 */
#include "services/AdsManager.h"

#include "data/GameConstant.h"
#include "platform/Adverts.h"
#include "platform/Log.h"
#include "platform/Persistent.h"
#include "services/HouseAdvert.h"
#include "services/ServiceTemplates.h"

namespace {

// At 1000 names the oldest 500 are dropped before the next is added, so the list goes from 1000 to
// 501.
constexpr size_t kShownKept = 1000;

std::vector<std::string>& shown() {
    static std::vector<std::string> list;
    return list;
}

std::shared_ptr<InterstitialAd> loadInterstitial(const std::string& unitId, const std::string& source) {
    auto ad = std::make_shared<InterstitialAd>();
    ad->unitId = unitId;
    ad->source = source;
    // Readiness is read once, at load time: a source that becomes ready later is noticed only at
    // the next reload.
    ad->loaded = engine::Adverts::isReady(source);
    return ad;
}

} // namespace

AdsManager* AdsManager::instance() {
    return engine::findOrCreatePersistent(
        instance_, engine::World::current(),
        engine::persistentFromTemplate("Game/AdsManager", registerServiceTemplates));
}

void AdsManager::awake() {
    engine::keepFirstPersistent(instance_, *this);
}

void AdsManager::start() {
    RequestInterstitial();
    invokeRepeating(reloadInterval, reloadInterval, [this] { RequestInterstitial(); });
}

void AdsManager::RequestInterstitial() {
    interstitialAd1 = loadInterstitial(HighEcpmAdId, "interstitial1");
    engine::Log::write("Request1");
    interstitialAd2 = loadInterstitial(MediumEcpmAdId, "interstitial2");
    engine::Log::write("Request2");
    interstitialAd3 = loadInterstitial(LowEcpmAdId, "interstitial3");
    engine::Log::write("Request3");
}

bool AdsManager::showLoaded(const std::shared_ptr<InterstitialAd>& ad) {
    if (!ad || !ad->IsLoaded()) return false;
    // An interstitial shows once; the next reload brings a fresh one.
    ad->loaded = false;
    putOnScreen(ad->source);
    return true;
}

bool AdsManager::showVideo(const std::string& placement) {
    if (!engine::Adverts::isReady(placement)) {
        engine::Log::write("Advert not ready: " + placement);
        return false;
    }
    putOnScreen(placement);
    return true;
}

bool AdsManager::showReadySource() {
    // Interstitials and videos alternate from high to low. With the first interstitial spent and
    // "videoHigh" not ready, a loaded second interstitial wins even if "videoMedium" is ready too.
    if (showLoaded(interstitialAd1)) return true;
    if (engine::Adverts::isReady("videoHigh")) return showVideo("videoHigh");
    if (showLoaded(interstitialAd2)) return true;
    if (engine::Adverts::isReady("videoMedium")) return showVideo("videoMedium");
    return showLoaded(interstitialAd3);
}

void AdsManager::showInterstitial() {
    if (!showReadySource()) showVideo("video");
}

int AdsManager::showInterstitialFakeReward() {
    if (showReadySource()) return 1;
    // Checking readiness first keeps showVideo from logging "Advert not ready" when there is
    // simply nothing to show.
    return engine::Adverts::isReady("video") && showVideo("video") ? 1 : 0;
}

bool AdsManager::showRewardedAdvert(engine::Component* owner, std::function<void(bool completed)> onDone) {
    // Cleared first because putOnScreen can return before setting it; an old handle would tie the
    // reward to an earlier advert.
    lastShown_ = {};
    if (showInterstitialFakeReward() != 1) return false;
    engine::Node* shownNode = lastShown_.get();
    HouseAdvert* house = shownNode ? shownNode->getComponent<HouseAdvert>() : nullptr;
    if (!house) return false;
    house->finished.connect(owner, [onDone](bool completed) {
        if (onDone) onDone(completed);
    });
    return true;
}

void AdsManager::putOnScreen(const std::string& source) {
    engine::World& w = world();
    if (!w.hasTemplate("Game/HouseAdvert")) registerServiceTemplates(w);
    // One advert screen at a time: one left open (nobody closed it) gives way to the new one, unwatched,
    // instead of piling up under it for the rest of the run.
    if (engine::Node* open = onScreen_.get()) open->destroy();
    engine::Node* advert = w.instantiate("Game/HouseAdvert");
    if (!advert) return;
    onScreen_ = engine::Handle<engine::Node>(advert);
    // Above every scene and across scene loads, like the network's own advert screen.
    w.dontDestroyOnLoad(advert);
    lastShown_ = engine::Handle<engine::Node>(advert);
    // Restaurants are numbered from 1: a count of 0 gives restaurant 1, and after the last
    // restaurant the turn wraps to 1 again.
    const int restaurant = advertised_ % GameConstant::RestaurantsNumber + 1;
    ++advertised_;
    if (auto* house = advert->getComponent<HouseAdvert>()) house->showRestaurant(restaurant);
    // The list is for checks of the last adverts; a long run keeps only the latest ones.
    if (shown().size() >= kShownKept)
        shown().erase(shown().begin(), shown().begin() + static_cast<long>(kShownKept / 2));
    shown().push_back(source);
    engine::Log::write("Advert shown: " + source);
}

const std::vector<std::string>& AdsManager::shownAdverts() {
    return shown();
}

void AdsManager::clearShownAdverts() {
    shown().clear();
}
