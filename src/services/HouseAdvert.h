#pragma once
// A full-screen house advert: one of the game's own restaurants with a caption. Its close button appears
// after closeDelay seconds of real time, so an advert shown over a paused game can still be closed.
// It counts as watched only when it was shown that long and then closed by the player.
#include "platform/Image.h"
#include "platform/Signal.h"
#include "platform/Text.h"

#include <string>

class HouseAdvert : public engine::Component {
public:
    static constexpr double closeDelay = 3; ///< real seconds before the player may close it

    engine::Handle<engine::Image> Restaurant;
    engine::Handle<engine::Text> Caption;
    engine::Handle<engine::Node> Close;

    /// Heard once when the advert goes: true when it was watched to the end and closed, false when it
    /// went before (destroyed unwatched).
    engine::Signal<bool> finished;

    void awake() override;
    void onDestroy() override;
    /// Pictures restaurant r (1-based) and invites the player to try it.
    void showRestaurant(int r);
    void close();

    /// "PIZZA RESTAURANT" as "Pizza Restaurant", for restaurant r (1-based).
    static std::string restaurantTitle(int r);

private:
    void finish(bool watched);
    bool shownFullTime_ = false;
    bool finished_ = false;
};
