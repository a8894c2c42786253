/*
 * Changes the wallet and the reward's flag in the profile, saves once, and only then notifies
 * listeners. It also holds the click sound and button dimming that the reward screens share.
 */
#include "meta/RewardPayment.h"

#include "audio/SoundManager.h"
#include "platform/Image.h"
#include "platform/ProfileStore.h"
#include "profile/GlobalFunctions.h"

#include <algorithm>
#include <climits>

namespace rewards {

namespace {

void addTo(const char* key, int amount) {
    // Added as long long so the sum cannot overflow before it is clamped: 2147483647 + 100 stays
    // at 2147483647, and a negative amount stops at 0.
    const long long v = 0LL + engine::Prefs::GetInt(key) + amount;
    engine::Prefs::SetInt(key, static_cast<int>(std::clamp<long long>(v, 0, INT_MAX)));
}

} // namespace

void pay(int coins, int gems, const std::function<void()>& alongside) {
    addTo("GlobalCoins", coins);
    addTo("GlobalGems", gems);
    if (alongside) alongside();
    engine::Prefs::Save();
    // A payment of nothing still saves what alongside stored, but the wallet's listeners are not
    // called.
    if (coins != 0 || gems != 0) GlobalFunctions::walletChanged.emit();
}

void click() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

void showSpent(engine::Node* button, bool spent) {
    auto* img = button ? button->getComponent<engine::Image>() : nullptr;
    if (!img) return;
    // Only red, green and blue are set; the picture keeps its own alpha.
    for (float* c : {&img->color.r, &img->color.g, &img->color.b})
        *c = spent ? 0.55f : 1.f;
}

} // namespace rewards
