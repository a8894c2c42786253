/*
 * Lays out food and starts cooking at a station once the chef has walked there. Each trigger only
 * queues its action through sendChef(), so the action judges pans and portions as they are on
 * arrival, not at the tap. The show actions reveal hidden units from ItemsToShow, while the
 * process actions start the clock and smoke if there is room for the result. Apart from the taps,
 * update() keeps the smoke in step with the clock.
 */
#include "level/kitchen/TappableItems.h"

#include "data/GameSetting.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/AnimationClip.h"
#include "level/kitchen/StationErrand.h"
#include "level/kitchen/TappableCookedItem.h"
#include "level/kitchen/UnlockItem.h"
#include "platform/Image.h"
#include "platform/World.h"

namespace {

bool hiddenAndUnlocked(engine::Node* unit) {
    // A hidden unit is a free place: showing it fills it, and it is free again once it is hidden.
    return unit && !unit->activeSelf() && UnlockItem::isUnlocked(unit);
}

void show(const engine::Handle<engine::Node>& n) {
    if (engine::Node* p = n.get()) p->setActive(true);
}

} // namespace

void TappableItems::start() {
    if (StopAnimationFromBeginning) AnimationClip::hold(node());
    if (engine::Node* chef = world().findWithTag("mainCharacter")) mainCharacter = chef;
}

void TappableItems::update() {
    engine::Node* smoke = smokeEffect.get();
    engine::Node* clock = Clock.get();
    if (!smoke || !clock) return;
    const bool halted = GS._gameState == GameSetting::isPause || GS._gameState == GameSetting::isGameover;
    // The smoke belongs to a running timer only: it goes with the timer and while the game stands still.
    const bool wanted = clock->activeSelf() && !halted;
    // The state is compared first so that the node is switched only on a change, not every frame.
    if (smoke->activeSelf() != wanted) smoke->setActive(wanted);
}

void TappableItems::queue(void (TappableItems::*action)()) { sendChef(*this, action); }

void TappableItems::triggerShowItems() {
    queue(&TappableItems::showItems);
}
void TappableItems::triggershowSingleItems() {
    queue(&TappableItems::showSingleItems);
}
void TappableItems::triggershowAllItems() {
    queue(&TappableItems::showAllItems);
}
void TappableItems::triggerprocessFriedItems() {
    queue(&TappableItems::processFriedItems);
}
void TappableItems::triggerprocessAllItems() {
    queue(&TappableItems::processAllItems);
}

void TappableItems::showItems() {
    for (const auto& handle : ItemsToShow) {
        engine::Node* pan = handle.get();
        if (!pan || !pan->activeSelf()) continue;
        auto* unlock = pan->getComponent<UnlockItem>();
        // Only an unlocked pan marked as having children to unlock can receive raw food.
        if (!unlock || !unlock->Unlocked || !unlock->WithChildrenToUnlock) continue;
        const auto& children = pan->children();
        // The first child is the food, so when it is showing the pan is occupied and the next one
        // is tried.
        if (children.empty() || children.front()->activeSelf()) continue;
        for (const auto& child : children) {
            auto* item = child->getComponent<TappableCookedItem>();
            if (!item || child->activeSelf()) continue;
            // The raw picture is put back before the food is shown, so it never appears with a
            // picture left from earlier cooking.
            if (auto* img = child->getComponent<engine::Image>()) img->picture = item->initialImage;
            child->setActive(true);
            if (engine::Node* clock = child->childByName("Clock")) clock->setActive(true);
            // The marker sits on the pan, not on the food; TappableCookedItem hides it again when
            // the food leaves.
            if (GS.burnBoostActive)
                if (engine::Node* marker = pan->childByName("noBurn")) marker->setActive(true);
            // One errand fills one pan; the remaining free pans wait for further taps.
            return;
        }
        return;
    }
}

void TappableItems::showSingleItems() {
    for (const auto& handle : ItemsToShow) {
        engine::Node* unit = handle.get();
        if (!hiddenAndUnlocked(unit)) continue;
        unit->setActive(true);
        if (!unit->children().empty())
            if (engine::Node* clock = unit->childByName("Clock")) clock->setActive(true);
        // With three free units, one is shown per errand when the flag is off, and all three when
        // it is on.
        if (!showAllItemsAfterCooking) return;
    }
}

void TappableItems::showAllItems() {
    for (const auto& handle : ItemsToShow)
        if (engine::Node* unit = handle.get(); hiddenAndUnlocked(unit)) unit->setActive(true);
}

void TappableItems::processFriedItems() {
    bool freePortion = false;
    for (const auto& handle : ItemsToShow)
        freePortion = freePortion || hiddenAndUnlocked(handle.get());
    // One free portion is enough to start here, unlike processAllItems(), which needs all the
    // unlocked ones free. With none free, the clock and animation are left untouched.
    if (!freePortion) return;
    show(Clock);
    show(smokeEffect);
    AnimationClip::restart(node());
}

void TappableItems::processAllItems() {
    int unlocked = 0, free = 0;
    for (const auto& handle : ItemsToShow) {
        engine::Node* unit = handle.get();
        // Locked units are left out of both counts, so they cannot hold up a batch. With four
        // units, three unlocked and two of those hidden, 3 differs from 2 and the pot does not
        // start; once the third is taken it does.
        if (!UnlockItem::isUnlocked(unit)) continue;
        ++unlocked;
        if (!unit->activeSelf()) ++free;
    }
    // A pot cooks a whole batch: it starts only when every portion of the last one has been taken.
    if (unlocked != free) return;
    show(Clock);
    show(smokeEffect);
}
