/*
 * Shows a customer's payment and books it, as two separate steps. fly starts the coin effect, the
 * glow on the top bar and the cash sound but changes no totals; credit changes the totals and
 * shows nothing, so a payment needs both calls.
 */
#include "level/customers/CoinPayment.h"

#include "audio/SoundManager.h"
#include "data/GameSetting.h"
#include "level/customers/SparkleBurst.h"
#include "level/customers/StarEffect.h"
#include "platform/World.h"

namespace {
engine::Handle<engine::Node> topBar_;
} // namespace

namespace coinPayment {

void setTopBar(engine::Node* bar) {
    topBar_ = bar;
}

engine::Node* topBar() {
    return topBar_.get();
}

void fly(engine::World& world, engine::Node* parent, engine::Vec3 from, engine::Node* bar) {
    if (engine::Node* flight = world.instantiate("Game/CoinEffect", parent)) {
        flight->setWorldPosition(from);
        flight->localRotation = 0;
        flight->localScale = {1, 1};
        flight->setActive(true);
        // Only the first child is given a target; without a bar that target is null.
        if (!flight->children().empty())
            if (auto* coin = flight->children().front()->getComponent<StarEffect>())
                coin->_target = bar ? bar->find("ContainerTop/CoinsContainer/CoinsImg") : nullptr;
    }
    if (engine::Node* glow = bar ? bar->find("ContainerTop/CoinsContainer/coinTopEffect") : nullptr) {
        glow->setActive(true);
        if (auto* burst = glow->getComponent<SparkleBurst>()) burst->Play();
    }
    if (SoundManager* s = SoundManager::instance()) s->Sound_cash();
}

void credit(int coins, int tip) {
    GS.Current_Coins += coins;
    GS.Current_Bonus += tip;
    // Experience is half the coins, rounded down, and the tip does not count: 25 coins give 12, a
    // single coin gives none.
    if (coins / 2 > 0) GS.Current_XP += coins / 2;
}

} // namespace coinPayment
