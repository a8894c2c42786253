/*
 * Shows a gift's amounts, then sends one effect from each text to its icon in the map's top bar
 * and plays the cash sound.
 */
#include "meta/GiftRewardPopup.h"

#include "audio/SoundManager.h"
#include "level/customers/StarEffect.h"
#include "meta/RewardPayment.h"
#include "platform/World.h"

namespace {

/// A reward's flight to the bar, where the popup and the bar both stand and the game has the effect.
void fly(engine::World& w, const std::string& effect, engine::Node* from, engine::Node* to) {
    // Each flight is checked by itself, so a missing icon or effect drops that flight while the
    // other one and the sound go on.
    if (!from || !to || !w.hasTemplate(effect)) return;
    StarEffect::fly(w, effect, from, to);
}

} // namespace

// Gems come first here, while rewards::pay takes coins first; both are plain ints, so a swapped
// call would still compile.
void GiftRewardPopup::changeGemsCoins(int GemsVal, int CoinsVal) {
    if (engine::Text* t = gemsTxt.get()) t->text = std::to_string(GemsVal);
    if (engine::Text* t = coinsTxt.get()) t->text = std::to_string(CoinsVal);
    coinsGemsEffect();
}

void GiftRewardPopup::coinsGemsEffect() {
    engine::World& w = world();
    engine::Node* canvas = w.findWithTag("Canvas");
    engine::Node* bar = canvas ? canvas->find("TopMenuMap") : nullptr;
    // With no visible top bar there is no target, so both flights and the sound are left out; the
    // amounts are already written.
    if (!bar || !bar->activeInHierarchy()) return;
    engine::Text* coins = coinsTxt.get();
    engine::Text* gems = gemsTxt.get();
    fly(w, "Game/CoinEffect", coins ? coins->node() : nullptr, bar->find("CoinsContainer/CoinsImg"));
    fly(w, "Game/GemsEffect", gems ? gems->node() : nullptr, bar->find("GemsContainer/GemsImg"));
    if (SoundManager* s = SoundManager::instance()) s->Sound_cash();
}

void GiftRewardPopup::CloseBtn() {
    rewards::click();
    node()->destroy();
}
