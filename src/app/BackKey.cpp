#include "app/BackKey.h"

#include "data/GameSetting.h"
#include "level/customers/RestaurantManager.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "services/HouseAdvert.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace backkey {

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool shown(const engine::Node* n) { return n && n->alive() && n->activeInHierarchy(); }

/// A popup: a shown child of the canvas under a dim that covers the screen.
bool isPopup(const engine::Node* n) {
    if (!shown(n)) return false;
    const engine::Node* dim = n->childByName("Dim");
    return shown(dim) && dim->size.x >= 1280 && dim->size.y >= 720;
}

/// The control of a popup that only closes it: a shown button named for closing, staying or going back.
/// Controls that decide something (next, replay, buy, quit) are never pressed by the key.
engine::Node* closingControl(engine::Node* popup) {
    std::vector<engine::Button*> buttons;
    popup->getComponentsInChildren<engine::Button>(buttons, false);
    engine::Node* fallback = nullptr;
    for (engine::Button* b : buttons) {
        engine::Node* n = b->node();
        if (!shown(n) || !b->interactable) continue;
        const std::string name = lower(n->name);
        if (name.find("close") != std::string::npos) return n;
        if (!fallback && (name == "ok" || name == "stay" || name == "continuegame" || name == "back"))
            fallback = n;
    }
    return fallback;
}

engine::Node* topPopup(engine::World& w) {
    engine::Node* canvas = w.findWithTag("Canvas");
    if (!canvas) return nullptr;
    const auto& kids = canvas->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (isPopup(it->get())) return it->get();
    return nullptr;
}

bool advertShowing(engine::World& w) {
    const std::vector<HouseAdvert*> ads = w.findObjectsOfType<HouseAdvert>();
    return std::any_of(ads.begin(), ads.end(), [](HouseAdvert* a) { return a->isActiveAndEnabled(); });
}

} // namespace

std::string press(engine::World& w) {
    if (advertShowing(w)) return "nothing"; // an advert is closed by its own button, once it may be
    if (engine::Node* popup = topPopup(w)) {
        engine::Node* control = closingControl(popup);
        if (!control) return "nothing";
        const std::string path = popup->path();
        w.tapNode(control);
        return "closed " + path;
    }
    if (RestaurantManager::instance.get() && GS._gameState == GameSetting::isPlaying) {
        engine::Node* pause = w.find("Canvas/GameTopBar/PauseBtn");
        if (!shown(pause)) return "nothing"; // the first lessons have no pause
        w.tapNode(pause);
        return "paused";
    }
    if (w.sceneName() == "Map") {
        if (engine::Node* ask = w.instantiate("Game/QuitGame", w.findWithTag("Canvas"))) {
            ask->setActive(true);
            return "asked to quit";
        }
        return "nothing";
    }
    // A screen reached from the map goes back to it by its own button.
    if (engine::Node* back = w.findByName("BackBtn"); shown(back)) {
        w.tapNode(back);
        return "left " + w.sceneName();
    }
    return "nothing";
}

} // namespace backkey
