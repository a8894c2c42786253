#include "map/MapRestaurantButton.h"

#include "meta/SettingsLanguage.h"

#include "data/GameConstant.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "profile/GlobalFunctions.h"

using engine::Prefs;

namespace {
/// The first level of restaurant r not won yet (the last one when all are won).
int nextLevel(int r) {
    for (int l = 1; l <= GameConstant::RESTAURANT_MAX_LEVELS_OVERALL; ++l)
        if (Prefs::GetIntArray("Restaurant" + std::to_string(r) + "_level_" + std::to_string(l)).empty()) return l;
    return GameConstant::RESTAURANT_MAX_LEVELS_OVERALL;
}
} // namespace

void MapRestaurantButton::awake() {
    // A restaurant opened on the map drops its lock at once.
    GlobalFunctions::restaurantUnlocked.connect(this, [this] { refresh(); });
}

void MapRestaurantButton::refresh() {
    bool open = GlobalFunctions::getUnlockedRestaurant() >= restaurant;
    if (engine::Node* lock = node()->find("Lock")) lock->setActive(!open);
    if (engine::Node* label = node()->find("LevelLabel")) {
        label->setActive(open);
        if (auto* t = label->getComponent<engine::Text>()) {
            const std::string n = std::to_string(nextLevel(restaurant));
            if (LocalizedText* l = LocalizedText::attach(t, "MapLevelLabel"))
                l->setArgument(n); // follows a language switch
            else
                t->text = "Level " + n;
        }
    }
}
