/*
 * Shows the lives service's current state in two optional labels. The frame callback only adds up
 * unscaled time until half a second has passed; each redraw, whether from start, from that timer
 * or from another caller, zeroes the sum, so the next poll comes half a second after the latest
 * redraw.
 */
#include "profile/LivesCounter.h"

#include "platform/Localisation.h"
#include "platform/Services.h"
#include "platform/World.h"

#include <cmath>
#include <cstdio>

std::string LivesCounter::clockText(double seconds) {
    // Rounding up keeps a running countdown off zero: 0.2 seconds left reads 0:01, and 61.5
    // becomes 62 and reads 1:02. Zero and negative input read 0:00.
    const long long s = seconds > 0 ? static_cast<long long>(std::ceil(seconds)) : 0;
    char out[32];
    if (s >= 3600) // hours of infinite lives: minutes are enough, and the label stays short
        std::snprintf(out, sizeof out, "%lldh%02lld", s / 3600, s / 60 % 60);
    else
        std::snprintf(out, sizeof out, "%lld:%02lld", s / 60, s % 60);
    return out;
}

void LivesCounter::start() { refresh(); }

void LivesCounter::update() {
    sinceRefresh_ += world().time().unscaledDeltaTime;
    if (sinceRefresh_ < 0.5f) return;
    refresh();
}

void LivesCounter::refresh() {
    sinceRefresh_ = 0;
    // Read without writing: a counter on screen must not touch the profile.
    engine::LivesService& service = engine::Services::lives();
    const engine::LivesService::Status now = service.status();
    if (engine::Text* t = count.get()) t->text = now.infinite ? "\u221E" : std::to_string(now.lives);
    engine::Text* t = timer.get();
    if (!t) return;
    // Infinite lives never count as full, so their remaining time is shown even when the number of
    // lives is at the maximum.
    const bool full = !now.infinite && now.lives >= service.maxLives();
    const std::string time = clockText(now.infinite ? now.infiniteLeft : now.toNextLife);
    if (!timerTerm.empty())
        t->text = full ? "" : engine::Localisation::format(timerTerm, {time});
    else
        t->text = full ? engine::Localisation::format("LivesFull", {}, "FULL") : time;
}
