/*
 * Takes a plate from its place to a hand slot, on to a customer or the bin, and back to its
 * starting state. A tap queues a walk, and on arrival the plate is seated over a free slot and the
 * two are linked through DishOver and DishBeneath. Feeding, trashing and the double tap may be
 * called on the slot, so they look through DishOver for the plate that is really carried. All of
 * them finish in ResetDish(), which relies on the values recorded by onEnable() and start().
 */
#include "level/kitchen/TappableDish.h"

#include "audio/SoundManager.h"
#include "level/customers/PlayerController.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/CookingTimer.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

CookingTimer* timerOf(engine::Node* plate) {
    engine::Node* clock = plate->childByName("Clock");
    return clock ? clock->getComponent<CookingTimer>() : nullptr;
}

bool shown(const engine::Handle<engine::Node>& n) {
    return n && n->activeInHierarchy();
}

TappableDish* plateOn(const engine::Handle<engine::Node>& n) {
    return n ? n->getComponent<TappableDish>() : nullptr;
}

/// On the sound manager, which outlives the plate: a plate hides itself when it is thrown away, which
/// would stop a routine of its own before the sound plays.
void playRecycleBin() {
    if (SoundManager* sm = SoundManager::instance()) sm->SoundRecycleBin();
}

} // namespace

std::string TappableDish::picture() const {
    auto* img = node()->getComponent<engine::Image>();
    return img ? img->picture : std::string();
}

void TappableDish::setPicture(const std::string& path) {
    if (auto* img = node()->getComponent<engine::Image>()) img->picture = path;
}

::mainCharacter* TappableDish::chef() const {
    // The node cached by onEnable() is tried first; the general lookup covers a plate whose cached
    // node is unset or lacks the component.
    if (mainCharacter)
        if (auto* m = mainCharacter->getComponent<::mainCharacter>()) return m;
    return ::mainCharacter::find();
}

void TappableDish::onEnable() {
    // These values are recorded anew each time the plate is enabled, so ResetDish() must restore
    // the fields before it shows the node again; otherwise a used state would become the initial
    // one.
    initialImage = picture();
    initialDish = dish;
    initialfoodStage = foodStage;
    initialLevelNumber = levelNumber;
    mainCharacter = world().findWithTag("mainCharacter");
    // A cup starts filling each time it is shown.
    if (engine::Node* clock = node()->childByName("Clock")) clock->setActive(true);
}

void TappableDish::start() {
    // Where ResetDish() returns a carried plate to, so it has to be read before the plate is first
    // picked up.
    initialPosition = node()->worldPosition();
    initialParent = node()->parent();
}

void TappableDish::update() {
    doubleTapD = false;
    if (!DishTapped) return;
    const float t = static_cast<float>(world().time().time);
    // With the 0.5 second window, a first tap at 10.0 finds -1 stored, clears DishTapped and
    // stores 10.0; a second at 10.3 is below 10.5 and counts as a double tap.
    if (t < _doubleTapTimeD + doubleTapWindow)
        doubleTapD = true;
    else if (t > _doubleTapTimeD + doubleTapWindow)
        DishTapped = false;
    _doubleTapTimeD = t;
    if (!doubleTapD || !isReadyToServe) return;

    // Resetting the carried plate also resets its slot through DishBeneath, so the slot is reset
    // directly only when nothing lies over it.
    TappableDish* carried = plateOn(DishOver);
    (carried ? carried : this)->ResetDish();
    playRecycleBin();
    doubleTapD = false;
    DishTapped = false;
    if (auto* m = chef()) m->SetCharacterAnimation();
    engine::Log::write("DoubleTapD");
}

void TappableDish::triggerFeedCustomers() {
    // A plate that is ready to serve needs no walk: the tap is only noted, and update() decides
    // whether it completes a double tap.
    if (isReadyToServe) {
        DishTapped = true;
        return;
    }
    ::mainCharacter* m = chef();
    if (!m) return;
    // A hand slot holding a cooked item that is not ready to serve is never carried in the other hand.
    for (const auto& hand : m->Hands)
        if (hand == node()) return;

    engine::Node* clock = node()->childByName("Clock");
    CookingTimer* timer = timerOf(node());
    // From a cup still filling the chef takes nothing: he only walks there.
    ::mainCharacter::triggerFunction take;
    // A plate without a clock or timer can be taken at once. The timer is judged at the tap, not
    // on arrival, so a cup that fills up during the walk is not picked up by that errand.
    if (!clock || !timer || timer->isDone) {
        // The walk takes time and the plate may be gone when it ends, so the action holds a handle
        // and not a bare pointer.
        engine::Handle<TappableDish> self(this);
        take = [self] {
            if (self) self->moveDishInChefsHands();
        };
    }
    m->queueErrand(invisiblePosition ? invisiblePosition.get() : node(), std::move(take));
}

void TappableDish::moveDishInChefsHands() {
    ::mainCharacter* m = chef();
    if (!m) return;
    for (const auto& hand : m->Hands) {
        // The first hidden slot is the free hand. When every slot is shown, the loop ends and the
        // plate stays where it is, unmarked.
        if (!hand || hand->activeInHierarchy()) continue;
        hand->setActive(true);
        engine::Node* holder =
            hand->parent() ? hand->parent()->childByName("TappableDishContainer") : nullptr;
        node()->setParent(holder ? holder : hand->parent(), true);
        // A slot at height 1.20 seats the plate at 1.25, just above the hand.
        engine::Vec3 seat = hand->worldPosition();
        seat.y += carryHeight;
        node()->setWorldPosition(seat);
        // The link runs both ways: the slot finds its plate through DishOver to serve or bin it,
        // and the plate finds its slot through DishBeneath to free the hand.
        if (auto* slot = hand->getComponent<TappableDish>()) {
            slot->hasDishOver = true;
            slot->DishOver = node();
        }
        isReadyToServe = true;
        DishBeneath = hand;
        return;
    }
}

void TappableDish::initiateFeedCustomer(engine::Node* Customer) {
    HoveredCustomer = Customer;
    TappableDish* serving = plateOn(DishOver);
    if (!serving) serving = this;
    // The feed methods read the customer from their own object, so the carried plate needs it too,
    // not just the slot that was called.
    serving->HoveredCustomer = Customer;
    if (serving->initialDish && serving->initialDish->foodType == Dish::FoodType::CookieType)
        serving->FeedSmallOrderCustomer();
    else
        serving->FeedCustomers();
}

void TappableDish::FeedCustomers() {
    engine::Node* c = HoveredCustomer.get();
    auto* customer = c ? c->getComponent<PlayerController>() : nullptr;
    if (!customer || !shown(customer->_OrderBanner)) return;
    // The plate is emptied only when the customer accepts it; after a refusal the chef still holds
    // it.
    if (customer->takePlate({dish, foodStage, picture(), isUniversal})) ResetDish();
}

void TappableDish::FeedSmallOrderCustomer() {
    engine::Node* c = HoveredCustomer.get();
    auto* customer = c ? c->getComponent<PlayerController>() : nullptr;
    if (!customer || !shown(customer->smallOrderBanner)) return;
    // A side order must match in both dish and stage before the customer is asked to take it.
    if (customer->smallDish != dish || customer->smallFoodStage != foodStage) return;
    if (!customer->takeSideOrder(foodStage)) return;
    ResetDish();
    if (auto* m = chef()) m->SetCharacterAnimation();
}

void TappableDish::goToTrash() {
    // Picking up marks the carried plate as ready, not the slot under it, so a slot holding a
    // plate is recognised by hasDishOver.
    if (isReadyToServe || hasDishOver) {
        TappableDish* carried = plateOn(DishOver);
        (carried ? carried : this)->ResetDish();
    }
    playRecycleBin();
    if (auto* m = chef()) m->SetCharacterAnimation();
}

void TappableDish::makeUniversal() {
    if (isUniversal) return;
    isUniversal = true;
    setPicture("Graphics/PowerUps/FeedPowerImage");
    // The plate over the hand slot hides: the slot's booster picture stands for it.
    engine::Node* over = hasDishOver ? DishOver.get() : nullptr;
    if (!over) return;
    // Only the alpha changes, so the plate stays active and linked to its slot; ResetDish() sets
    // the alpha back to 1.
    if (auto* img = over->getComponent<engine::Image>()) img->color.a = 0;
    // FeedCustomers() runs on the carried plate and passes that plate's own flag, so marking the
    // slot alone would not reach the customer.
    if (TappableDish* plate = plateOn(DishOver)) plate->isUniversal = true;
}

void TappableDish::ResetDish() {
    // The handle is copied because DishBeneath is cleared before the slot is reset. The slot has
    // no DishBeneath from the pick-up, so the nested call goes no deeper.
    if (engine::Handle<engine::Node> beneath = DishBeneath) {
        node()->setParent(initialParent.get(), true);
        node()->setWorldPosition(initialPosition);
        DishBeneath.reset();
        if (auto* slot = plateOn(beneath)) slot->ResetDish();
    }
    HoveredCustomer.reset();
    levelNumber = initialLevelNumber;
    setPicture(initialImage);
    dish = initialDish;
    foodStage = initialfoodStage;
    lastLevelComboName.clear();
    isReadyToServe = hasDishOver = isUniversal = false;
    DishOver.reset();

    // Hidden is the default outcome; side-order items, drinks and plates with ReturnAndShow are
    // shown again below.
    node()->setActive(false);
    if (auto* img = node()->getComponent<engine::Image>()) img->color.a = 1;
    // A plate without an initial dish counts as Food and so stays hidden unless ReturnAndShow is
    // set.
    const auto type = initialDish ? initialDish->foodType : Dish::FoodType::Food;
    if (type == Dish::FoodType::CookieType) node()->setActive(true);
    if (type == Dish::FoodType::Drink) {
        engine::Node* clock = node()->childByName("Clock");
        CookingTimer* timer = timerOf(node());
        if (timer) timer->ResetTimer();
        node()->setActive(true);
        if (clock) clock->setActive(true);
        if (timer) timer->ResetTimer();
        if (auto* anim = node()->getComponent<engine::Animator>(); anim && !anim->currentState().empty())
            anim->Play(anim->currentState());
    }
    if (ReturnAndShow) node()->setActive(true);
}
