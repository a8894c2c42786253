#include "level/kitchen/TappableCookedItem.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "data/GameSetting.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/CookingTimer.h"
#include "level/kitchen/FoodStages.h"
#include "level/kitchen/GameTopBar.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/TutorialClick.h"
#include "level/kitchen/TutorialController.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/World.h"

namespace {

CookingTimer* timerOf(engine::Node* item) {
    engine::Node* clock = item->childByName("Clock");
    return clock ? clock->getComponent<CookingTimer>() : nullptr;
}

} // namespace

void TappableCookedItem::start() {
    if (engine::Node* chef = world().findWithTag("mainCharacter")) mainCharacter = chef;
}

void TappableCookedItem::triggerServing() {
    // Burned food goes to the bin on the spot.
    if (isBurned) {
        ProcessFood();
        return;
    }
    ::mainCharacter* chef = ::mainCharacter::find();
    if (!chef) return;
    bool freeHand = false;
    for (const auto& hand : chef->Hands) {
        engine::Node* slot = hand.get();
        if (!slot || slot->activeSelf()) continue;
        auto* dish = slot->getComponent<TappableDish>();
        if (!dish || !dish->hasDishOver) {
            freeHand = true;
            break;
        }
    }
    // With both hands full the chef still walks there, and does nothing on arrival.
    ::mainCharacter::triggerFunction take;
    if (freeHand) {
        engine::Handle<TappableCookedItem> self(this);
        take = [self] {
            if (TappableCookedItem* item = self.get()) item->ProcessFood();
        };
    }
    chef->queueErrand(invisiblePosition ? invisiblePosition.get() : node(), std::move(take));
}

void TappableCookedItem::ProcessFood() {
    if (auto* a = node()->getComponent<engine::Animator>()) a->Play("WobbleEffect");
    SoundManager::instance()->Sound_TapFood();
    if (isBurned) {
        throwAway();
        return;
    }
    CookingTimer* timer = timerOf(node());
    engine::Node* container = DishContainer.get();
    if (!timer || !timer->isDone || !container) return;
    FoodStages* stages = FoodStages::instance.get();
    const auto& slots = container->children();
    // The container's last child is the holder of carried plates, never a target.
    for (int i = static_cast<int>(slots.size()) - 2; i >= 0; --i) {
        engine::Node* slot = slots[static_cast<size_t>(i)].get();
        if (slot->activeSelf()) continue;
        slot->setActive(true);
        auto* dish = slot->getComponent<TappableDish>();
        if (dish && !dishMatchingName.empty() && dish->lastLevelComboName.size() <= 1) {
            dish->foodID = dishMatchingName;
            dish->isReadyToServe = true;
        }
        if (stages && stages->updateDish(node(), slot)) {
            // Taken when its clock was full, even if it was tapped while still cooking.
            TutorialClick::processOn(node());
            leaveStation();
            return;
        }
    }
}

void TappableCookedItem::leaveStation() {
    if (auto* img = node()->getComponent<engine::Image>()) img->picture = initialImage;
    CookingTimer* timer = timerOf(node());
    if (timer) timer->ResetTimer();
    node()->setActive(false);
    if (engine::Node* pan = node()->parent())
        if (engine::Node* marker = pan->childByName("noBurn")) marker->setActive(false);
    if (timer)
        if (engine::Node* smoke = timer->burnSmoke.get()) smoke->destroy();
}

void TappableCookedItem::throwAway() {
    isBurned = false;
    leaveStation();
    // Burning costs coins only in real play, not while the tutorial teaches the station.
    if (!TutorialController::running())
        // The level never counts less than nothing.
        GS.Current_Coins = std::max(0, GS.Current_Coins - GameConstant::BURN_FOOD_VALUE);
    SoundManager::instance()->SoundRecycleBin();
}
