/*
 * Follows one house advert by polling: show remembers the advert and the real time, and poll
 * compares the time passed once the handle is empty. The world given to show must outlive the
 * polling.
 */
#include "meta/WatchedAdvert.h"

#include "platform/World.h"
#include "services/AdsManager.h"
#include "services/HouseAdvert.h"

bool WatchedAdvert::show(engine::World& world) {
    AdsManager* ads = AdsManager::instance();
    state_ = State::Idle;
    if (!ads || ads->showInterstitialFakeReward() != 1) return false;
    // The advert just put on screen is the newest house advert.
    std::vector<HouseAdvert*> shown = world.findObjectsOfType<HouseAdvert>();
    if (shown.empty()) return false;
    advert_ = shown.back();
    world_ = &world;
    shownAt_ = world.time().realTime;
    state_ = State::Showing;
    return true;
}

WatchedAdvert::State WatchedAdvert::poll() {
    // Decided once; later polls repeat the answer until clear or show.
    if (state_ == State::Showing && !advert_) {
        const double seen = world_->time().realTime - shownAt_;
        state_ = seen >= HouseAdvert::closeDelay ? State::Watched : State::NotWatched;
    }
    return state_;
}
