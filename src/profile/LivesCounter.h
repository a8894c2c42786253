#pragma once
// The player's lives where they matter: the number of lives (or the infinite sign while free lives run)
// and the time until the next one comes back, read from the lives service twice a second.
#include "platform/Component.h"
#include "platform/Text.h"

#include <string>

class LivesCounter : public engine::Component {
public:
    engine::Handle<engine::Text> count; ///< the lives, or "∞" while infinite lives run
    engine::Handle<engine::Text> timer; ///< the time to the next life, the infinite time left, or "full"
    /// When set, the timer shows this term with the time as its argument ("Next life in {n}"), and
    /// nothing while the lives are full.
    std::string timerTerm;

    void start() override;
    void update() override;

    /// Seconds as "m:ss", or "2h05" from an hour on (rounded up: "0:00" only when it is due).
    static std::string clockText(double seconds);
    /// Redraws both texts now.
    void refresh();

private:
    float sinceRefresh_ = 0;
};
