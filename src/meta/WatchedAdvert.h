#pragma once
// A rewarded advert followed to its end. The house advert can only be closed once it has been shown for
// its full time, so an advert counts as watched when it was closed after that time, never when merely shown.
#include "platform/Component.h"

class HouseAdvert;

class WatchedAdvert {
public:
    enum class State { Idle, Showing, Watched, NotWatched };

    /// Puts an advert on screen; false, and still Idle, when no source has one ready.
    bool show(engine::World& world);
    /// The state now; Showing moves to Watched or NotWatched once the advert has left the screen.
    State poll();
    /// Back to Idle once the caller has acted on a Watched or NotWatched.
    void clear() { state_ = State::Idle; }

private:
    State state_ = State::Idle;
    engine::Handle<HouseAdvert> advert_;
    engine::World* world_ = nullptr;
    double shownAt_ = 0;
};
