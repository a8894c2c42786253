#include "meta/RewardPayment.h"

#include "audio/SoundManager.h"
#include "platform/ProfileStore.h"
#include "profile/GlobalFunctions.h"

#include <algorithm>
#include <climits>

namespace rewards {

namespace {

void addTo(const char* key, int amount) {
    const long long v = 0LL + engine::Prefs::GetInt(key) + amount;
    engine::Prefs::SetInt(key, static_cast<int>(std::clamp<long long>(v, 0, INT_MAX)));
}

} // namespace

void pay(int coins, int gems, const std::function<void()>& alongside) {
    addTo("GlobalCoins", coins);
    addTo("GlobalGems", gems);
    if (alongside) alongside();
    engine::Prefs::Save();
    if (coins != 0 || gems != 0) GlobalFunctions::walletChanged.emit();
}

void click() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

} // namespace rewards
