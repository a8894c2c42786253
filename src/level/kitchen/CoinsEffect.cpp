/*
 * Pays out a coin pile once, whether it is tapped or its timer runs out, as both paths end in
 * DestroyCoins(). That method launches a coin flight towards the top bar, hides the pile, frees
 * its table and only then adds the amounts to the level totals in GS. The pile's own visibility is
 * the mark that it is still unpaid, so enabling it again makes it collectable afresh and restarts
 * the timer.
 */
#include "level/kitchen/CoinsEffect.h"

#include "audio/SoundManager.h"
#include "data/GameSetting.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/RestaurantManager.h"
#include "level/kitchen/GameTopBar.h"
#include "level/kitchen/SparkleBurst.h"
#include "level/kitchen/StarEffect.h"
#include "platform/World.h"

namespace {
constexpr double kCollectAfter = 3;    ///< seconds a pile waits for a tap
constexpr double kCollectAtOnce = 0.1; ///< seconds with GetAutomatically
constexpr float kFlightDepth = -100;   ///< in front of everything the flight crosses
} // namespace

RestaurantManager* CoinsEffect::Manage() {
    // The canvas is searched at most once per pile, even when nothing is found; a controller
    // already set skips the search.
    if (!manageLooked_ && !_manage) {
        manageLooked_ = true;
        if (engine::Node* canvas = world().findWithTag("Canvas"))
            _manage = canvas->getComponent<RestaurantManager>();
    }
    return _manage.get();
}

engine::Node* CoinsEffect::topBar() {
    if (engine::Node* bar = GameTopbar.get()) return bar;
    GameTopBar* bar = GameTopBar::instance.get();
    return bar ? bar->node() : nullptr;
}

void CoinsEffect::onEnable() {
    // A pile shown again must not inherit a timer from its last showing, which could collect it
    // early.
    cancelInvokes();
    invoke(GetAutomatically ? kCollectAtOnce : kCollectAfter, [this] { DestroyCoins(); });
}

void CoinsEffect::DestroyCoins() {
    // A hidden pile has been collected already (or never paid): it must not pay twice.
    if (!node()->activeInHierarchy()) return;
    engine::World& w = world();
    RestaurantManager* manager = Manage();
    engine::Node* bar = topBar();

    engine::Node* flightParent = manager ? manager->node() : w.findWithTag("Canvas");
    if (engine::Node* flight = w.instantiate("Game/CoinEffect", flightParent)) {
        // The flight starts where the pile stands and is a separate node under the controller or
        // canvas, so hiding the pile does not hide it.
        engine::Vec3 at = node()->worldPosition();
        at.z = kFlightDepth;
        flight->setWorldPosition(at);
        flight->localRotation = 0;
        flight->localScale = {1, 1};
        flight->setActive(true);
        if (!flight->children().empty())
            if (auto* coin = flight->children().front()->getComponent<StarEffect>())
                coin->_target = bar ? bar->find("ContainerTop/CoinsContainer/CoinsImg") : nullptr;
    }
    if (engine::Node* glow = bar ? bar->find("ContainerTop/CoinsContainer/coinTopEffect") : nullptr) {
        glow->setActive(true);
        if (auto* burst = glow->getComponent<SparkleBurst>()) burst->Play();
    }

    // Hidden before anything is credited, so a second call stops at the visibility test above.
    node()->setActive(false);
    // An id outside the OrderPlace list frees no table, but the coins are still paid.
    if (manager && id >= 0 && id < static_cast<int>(manager->OrderPlace.size()))
        if (engine::Node* place = manager->OrderPlace[static_cast<size_t>(id)].get())
            if (auto* op = place->getComponent<OrderPlace>()) op->customerInPlace = false;

    if (SoundManager* s = SoundManager::instance()) s->Sound_cash();
    // After a tap the automatic collection is still pending and is dropped here.
    cancelInvokes();
    AddCoinGameTopbar();
}

void CoinsEffect::AddCoinGameTopbar() {
    // The tip is already inside coinValue, so Current_Bonus records a share and not extra coins. A
    // pile of 13 with a tip of 3 adds 13 coins, 3 bonus and 13 / 2 = 6 experience; a pile of 1
    // adds no experience.
    GS.Current_Coins += coinValue;
    GS.Current_Bonus += bonusValue;
    if (coinValue / 2 > 0) GS.Current_XP += coinValue / 2;
}
