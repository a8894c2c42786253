/*
 * Sells interior levels and keeps them in the profile under keys such as "TV_2". buyInteriorLevel
 * makes all its checks before the first write, then changes wallet, experience, level and counter
 * and commits them with one Save. storedInteriorLevel is also the read used by the hall and the
 * popup, so they agree on the level.
 */
#include "upgrades/InteriorUpgradePurchase.h"

#include "data/GameConstant.h"
#include "platform/ProfileStore.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"

#include <algorithm>
#include <iterator>

using engine::Prefs;

namespace {
bool knownItem(const std::string& item) {
    return std::find(std::begin(kInteriorItemNames), std::end(kInteriorItemNames), item) != std::end(kInteriorItemNames);
}
} // namespace

int storedInteriorLevel(const std::string& item, int restaurant) {
    // A damaged value is pulled into range: 9 reads as 3 and -2 as 0.
    return std::clamp(Prefs::GetInt(item + "_" + std::to_string(restaurant)), 0,
                      GameConstant::maxInteriorUpgradeLevelPerItem);
}

std::string interiorCounterKey(int restaurant) {
    return "RESTAURANT_" + std::to_string(restaurant) + "_MAX_INTERIOR_UPGRADES";
}

InteriorPurchase buyInteriorLevel(const InteriorUpgradeDB& db, const std::string& item) {
    // An unknown name would read the first item's prices and write a key nothing reads.
    if (!knownItem(item)) return InteriorPurchase::UnknownItem;
    const int r = LevelsSet::getCurrentRestaurant();
    const int stored = storedInteriorLevel(item, r);
    if (stored >= GameConstant::maxInteriorUpgradeLevelPerItem) return InteriorPurchase::AlreadyTopLevel;
    // The price belongs to the level being bought: an item stored at 1 pays for record 2.
    const InteriorUpgradeInfo price = db.getInteriorUpgrade(item, stored + 1);
    // Coins are tested first, so a player short of both hears about coins.
    if (GlobalFunctions::GetCoins() < price.coins) return InteriorPurchase::NotEnoughCoins;
    if (GlobalFunctions::GetGems() < price.gems) return InteriorPurchase::NotEnoughGems;

    // Nothing from here on is committed until Save; an earlier commit could leave coins spent
    // without the level.
    GlobalFunctions::SpendForPurchaseUncommitted(price.coins, price.gems);
    GlobalFunctions::AddGameXP(price.xp); // stores without committing
    Prefs::SetInt(item + "_" + std::to_string(r), stored + 1);
    const std::string counter = interiorCounterKey(r);
    // A negative stored counter counts as 0, so -3 becomes 1 after a purchase.
    Prefs::SetInt(counter, std::max(0, Prefs::GetInt(counter)) + 1);
    Prefs::Save();
    // Sent last, so listeners that reread the wallet find the committed balance.
    GlobalFunctions::walletChanged.emit();
    return InteriorPurchase::Bought;
}

std::string interiorPurchaseMessage(InteriorPurchase result) {
    switch (result) {
    case InteriorPurchase::Bought: return "";
    case InteriorPurchase::AlreadyTopLevel: return "Already at the top level";
    case InteriorPurchase::NotEnoughCoins: return "Not enough coins: win more levels to earn them";
    case InteriorPurchase::NotEnoughGems: return "Not enough gems for this upgrade";
    case InteriorPurchase::UnknownItem: return "This item cannot be upgraded";
    }
    return "";
}
