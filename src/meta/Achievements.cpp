/*
 * Fills the achievement rows from the stored profile and pays a row when its claim button is
 * tapped. Progress and state come from AchievementWarning, reward amounts from
 * GameConstant::AchievementList, and filling a row changes no stored state. processClaim() goes
 * from the button to its row and from the row's name to the achievement, pays it, swaps the
 * buttons and then emits claimed, on which the warning sign refreshes.
 */
#include "meta/Achievements.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "level/customers/StarEffect.h"
#include "meta/AchievementWarning.h"
#include "meta/MetaReward.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/LevelsSet.h"

#include <algorithm>

engine::Handle<Achievements> Achievements::instance;

namespace {

void click() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

// Leaves at most one of the three buttons active. The std::string makes the comparison one of
// text, where two char pointers would compare addresses.
void showOnly(engine::Node* row, const char* button) {
    for (const char* name : {"btn-claim", "btn-claim-off", "btn-ok"})
        if (engine::Node* b = row->find(name)) b->setActive(std::string(name) == button);
}

} // namespace

void Achievements::onEnable() {
    instance = this;
    currentRestaurant = LevelsSet::getCurrentRestaurant();
    currentRestaurantLevel = LevelsSet::getCurrentLevelRestaurant();
    ProcessAchievements();
    // A step of 0 shows the page already selected, without the click sound.
    turnPage(0);
}

void Achievements::ProcessAchievements() {
    for (size_t i = 0; i < AchievementsArray.size() && i < GameConstant::AchievementList.size(); ++i) {
        engine::Node* row = AchievementsArray[i].get();
        if (!row) continue;
        const int a = static_cast<int>(i);
        const auto& reward = GameConstant::AchievementList[i];
        engine::setTextAt(row, "Coins/CoinsTxt", std::to_string(reward[0]));
        engine::setTextAt(row, "Gems/GemsTxt", std::to_string(reward[1]));
        engine::setTextAt(row, "badgeXp/Value", std::to_string(reward[2]));
        // The figure is capped for display: 250 customers against a target of 100 reads "100/100",
        // and the bar stops at full.
        const int done = std::clamp(AchievementWarning::progress(a), 0, AchievementWarning::target(a));
        engine::setTextAt(row, "Progress/Value",
                          std::to_string(done) + "/" + std::to_string(AchievementWarning::target(a)));
        // 150 of 200 fills the bar to 0.75; the max with 1 avoids a division by zero when a target
        // is 0.
        if (engine::Node* fill = row->find("Progress/Fill"))
            if (auto* img = fill->getComponent<engine::Image>())
                img->fillAmount =
                    static_cast<float>(done) / static_cast<float>(std::max(1, AchievementWarning::target(a)));
        const int s = AchievementWarning::state(a);
        showOnly(row, s == AchievementWarning::Reached   ? "btn-claim"
                      : s == AchievementWarning::Claimed ? "btn-ok"
                                                         : "btn-claim-off");
    }
}

void Achievements::processClaim(engine::Node* CurrentButton) {
    click();
    engine::Node* row = CurrentButton ? CurrentButton->parent() : nullptr;
    if (!row) return;
    const int i = LevelsSet::restaurantNumberOf(row->name);
    if (i < 0 || i >= AchievementWarning::count) return;
    // Only a reached achievement pays: a second tap, or one on a stale screen, pays nothing.
    if (AchievementWarning::state(i) != AchievementWarning::Reached) {
        ProcessAchievements();
        return;
    }
    const auto& reward = GameConstant::AchievementList[static_cast<size_t>(i)];
    engine::Log::write("Achievement " + std::to_string(i) + " coins " + std::to_string(reward[0]) + " gems " +
                       std::to_string(reward[1]) + " experience " + std::to_string(reward[2]));
    // The row's name doubles as the stored key, equal to AchievementWarning::key(i), so renaming a
    // row node would put the Claimed mark under another key.
    const std::string key = row->name;
    // The Claimed mark is set in the callback handed to the payment, so it is part of the payment
    // and not a separate step after it.
    meta::payReward(reward[0], reward[1], reward[2],
                    [&] { engine::Prefs::SetInt(key, AchievementWarning::Claimed); });
    coinsGemsEffect(CurrentButton);
    // Emitted last because listeners read the stored states again; before the payment they would
    // still find this one Reached.
    claimed.emit();
}

void Achievements::coinsGemsEffect(engine::Node* CurrentButton) {
    engine::World& w = world();
    engine::Node* bar = w.findByName("TopMenuMap");
    if (bar && bar->alive()) {
        StarEffect::fly(w, "Game/CoinEffect", CurrentButton, bar->find("CoinsContainer/CoinsImg"));
        StarEffect::fly(w, "Game/XpEffect", CurrentButton, bar->find("XpContainer/XpImg"));
        StarEffect::fly(w, "Game/GemsEffect", CurrentButton, bar->find("GemsContainer/GemsImg"));
        if (SoundManager* s = SoundManager::instance()) s->Sound_cash();
    }
    // The buttons are swapped even when there is no top bar for the effects to fly to.
    CurrentButton->setActive(false);
    if (engine::Node* ok = CurrentButton->parent()->find("btn-ok")) ok->setActive(true);
}

void Achievements::closePopup() {
    click();
    node()->destroy();
}

void Achievements::turnPage(int by) {
    if (by != 0) click();
    const int n = static_cast<int>(Pages.size());
    if (n == 0) return;
    // The remainder of a negative number is negative in C++, hence the added n: from page 0 of 3,
    // a step of -1 gives -1, then 2. The empty case has returned above, as a remainder by 0 is
    // undefined.
    page = ((page + by) % n + n) % n;
    for (int i = 0; i < n; ++i)
        if (engine::Node* p = Pages[static_cast<size_t>(i)].get()) p->setActive(i == page);
    engine::setTextAt(node(), "Panel/PageLabel", std::to_string(page + 1) + "/" + std::to_string(n));
}
