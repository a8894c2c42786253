#include "level/customers/CoinsEffect.h"

#include "level/customers/CoinPayment.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/RestaurantManager.h"
#include "platform/World.h"

namespace {
constexpr double kCollectAfter = 3;    ///< seconds a pile waits for a tap
constexpr double kCollectAtOnce = 0.1; ///< seconds with GetAutomatically
constexpr float kFlightDepth = -100;   ///< in front of everything the flight crosses
} // namespace

RestaurantManager* CoinsEffect::Manage() {
    if (!manageLooked_ && !_manage) {
        manageLooked_ = true;
        if (engine::Node* canvas = world().findWithTag("Canvas"))
            _manage = canvas->getComponent<RestaurantManager>();
    }
    return _manage.get();
}

engine::Node* CoinsEffect::topBar() {
    if (engine::Node* bar = GameTopbar.get()) return bar;
    return coinPayment::topBar();
}

void CoinsEffect::onEnable() {
    cancelInvokes();
    invoke(GetAutomatically ? kCollectAtOnce : kCollectAfter, [this] { DestroyCoins(); });
}

void CoinsEffect::DestroyCoins() {
    // A hidden pile has been collected already (or never paid): it must not pay twice.
    if (!node()->activeInHierarchy()) return;
    engine::World& w = world();
    RestaurantManager* manager = Manage();
    engine::Vec3 at = node()->worldPosition();
    at.z = kFlightDepth;
    coinPayment::fly(w, manager ? manager->node() : w.findWithTag("Canvas"), at, topBar());

    node()->setActive(false);
    if (OrderPlace* place = manager ? manager->orderPlace(id) : nullptr) place->customerInPlace = false;
    cancelInvokes();
    AddCoinGameTopbar();
}

void CoinsEffect::AddCoinGameTopbar() {
    coinPayment::credit(coinValue, bonusValue);
}
