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
    bool wordStart = true;
    for (char& ch : title) {
        const auto u = static_cast<unsigned char>(ch);
        ch = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
        wordStart = ch == ' ';
    }
    return title;
}

void HouseAdvert::showRestaurant(int r) {
    if (engine::Image* img = Restaurant.get()) img->picture = "Map/Restaurant" + std::to_string(r);
    if (engine::Text* t = Caption.get()) t->text = engine::Localisation::format("HouseAdTry", {restaurantTitle(r)}, "Try the {n}!");
}

void HouseAdvert::close() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    finish(shownFullTime_);
    node()->destroy();
}

void HouseAdvert::onDestroy() { finish(false); }

void HouseAdvert::finish(bool watched) {
    if (finished_) return;
    finished_ = true;
    finished.emit(watched);
}
