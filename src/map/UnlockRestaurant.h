#pragma once
// The two popups of opening a restaurant: the lock popup with its three ways (win the levels before
// it, watch adverts, pay gems), and the popup that greets a newly opened restaurant.
#include "platform/Component.h"

#include <string>

/// The lock popup for the restaurant last tapped on the map, or the first locked one when that is open.
class UnlockRestaurant : public engine::Component {
public:
    int currentRestaurant = 1;
    std::string currentSceneName;
    int AdsLeftToWatch = 0;

    void start() override;
    /// One rewarded advert toward the restaurant; the last one needed opens it.
    void AdsWatch();
    /// Opens the restaurant for its gem price; says so on the popup when the gems fall short.
    void UnlockWithGems();
    /// Back to the restaurant popup of the restaurant being played.
    void finishPreviousLevels();
    void showRestaurantImage();

    /// The adverts watched toward restaurant r, kept across visits and restarts.
    static std::string adsKey(int r) { return "AdsLeftToWatch" + std::to_string(r); }
    /// The player's progress counted across restaurants, as the popup shows it against a level target.
    static int overallProgress();

private:
    /// An open restaurant is never sold again: its gem and advert offers are withdrawn.
    bool offerable() const;
    void opened();
    void showAds();
    /// One more advert watched to its end: counted, and the last one opens the restaurant.
    void advertWatched();
    bool waiting_ = false; ///< its advert is on screen
};

/// Greets the highest unlocked restaurant and makes it the current one.
class UnlockRestaurantComplete : public engine::Component {
public:
    int RestaurantToOpen = 2;
    /// The popup opened by the button.
    std::string PopupToShow = "Game/PrePlay";

    void start() override;
    void OpenRestaurant();
    void showRestaurantImage();
};
