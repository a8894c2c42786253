#include "meta/MetaReward.h"

#include "platform/ProfileStore.h"
#include "profile/GlobalFunctions.h"

#include <algorithm>
#include <climits>

namespace {

int raised(int have, int by) {
    return static_cast<int>(std::clamp<long long>(0LL + have + by, 0, INT_MAX));
}

} // namespace

namespace meta {

void payReward(int coins, int gems, int experience, const std::function<void()>& earned) {
    // A purchase of nothing is the wallet's one-commit transaction; the credit goes inside it.
    GlobalFunctions::Purchase(0, 0, [&] {
        if (earned) earned();
        engine::Prefs::SetInt("GlobalCoins", raised(GlobalFunctions::GetCoins(), coins));
        engine::Prefs::SetInt("GlobalGems", raised(GlobalFunctions::GetGems(), gems));
        if (experience != 0) GlobalFunctions::AddGameXP(experience);
    });
    if (coins != 0 || gems != 0) GlobalFunctions::walletChanged.emit();
}

} // namespace meta
