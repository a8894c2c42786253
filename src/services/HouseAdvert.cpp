/*
 * Runs one full-screen advert from its creation to its single result. awake starts the timer that
 * reveals the close button and marks the advert as fully shown; close and onDestroy both end in
 * finish, which emits the result once.
 */
#include "services/HouseAdvert.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"

#include <cctype>
#include "platform/Localisation.h"

void HouseAdvert::awake() {
    invoke(
        closeDelay,
        [this] {
            shownFullTime_ = true;
            if (engine::Node* c = Close.get()) c->setActive(true);
        },
        true);
}

std::string HouseAdvert::restaurantTitle(int r) {
    const auto& names = GameConstant::RESTAURANT_NAME;
    std::string title = engine::Localisation::translate(names[static_cast<size_t>(r - 1) % names.size()]);
    // The names are stored in capitals; French and Spanish ones hold accented capitals (two UTF-8 bytes,
    // 0xC3 then 0x80-0x9E), whose small letter is the second byte plus 0x20.
    bool wordStart = true;
    // In "PIZZA RESTAURANT" the P stays, "IZZA" is lowered, and the space makes the R a word start
    // again.
    for (size_t i = 0; i < title.size(); ++i) {
        const auto u = static_cast<unsigned char>(title[i]);
        if (u == 0xC3 && i + 1 < title.size()) {
            auto& next = reinterpret_cast<unsigned char&>(title[++i]);
            // Inside a word, 0xC3 0x89 (É) becomes 0xC3 0xA9 (é). 0x97 and 0xB7 are the signs ×
            // and ÷, which have no case.
            const bool capital = next >= 0x80 && next <= 0x9E && next != 0x97;
            const bool small = next >= 0xA0 && next <= 0xBE && next != 0xB7;
            if (!wordStart && capital) next = static_cast<unsigned char>(next + 0x20);
            if (wordStart && small) next = static_cast<unsigned char>(next - 0x20);
            wordStart = false;
            continue;
        }
        title[i] = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
        wordStart = u == ' ';
    }
    return title;
}

void HouseAdvert::showRestaurant(int r) {
    if (engine::Image* img = Restaurant.get()) img->picture = "Map/Restaurant" + std::to_string(r);
    if (engine::Text* t = Caption.get()) t->text = engine::Localisation::format("HouseAdTry", {restaurantTitle(r)}, "Try the {n}!");
}

void HouseAdvert::close() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    // Must come before destroy, whose onDestroy reports false: the first result wins.
    finish(shownFullTime_);
    node()->destroy();
}

void HouseAdvert::onDestroy() { finish(false); }

void HouseAdvert::finish(bool watched) {
    if (finished_) return;
    // Set before the signal goes out, so a listener that destroys the advert cannot cause a second
    // result.
    finished_ = true;
    finished.emit(watched);
}
