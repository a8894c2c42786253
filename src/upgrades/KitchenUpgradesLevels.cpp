/*
 * Answers what a kitchen upgrade costs, which level an item has, and carries out the purchase.
 * KitchenUpgradesLevels holds a copy of the price content behind one shared handle, while levels
 * and per-restaurant counters live in the profile under keys built from the stem and the
 * restaurant number. A purchase goes through offered, level and price before the balances are
 * compared, and only then through GlobalFunctions::Purchase. Restaurants and levels count from 1
 * and item indexes from 0, and price does the conversion.
 */
#include "upgrades/KitchenUpgradesLevels.h"

#include "data/Content.h"
#include "data/GameConstant.h"
#include "data/KitchenStems.h"
#include "platform/Log.h"
#include "platform/Persistent.h"
#include "platform/ProfileStore.h"
#include "profile/GlobalFunctions.h"

#include <algorithm>
#include "platform/Localisation.h"

using engine::Prefs;

engine::Handle<KitchenUpgradesLevels> KitchenUpgradesLevels::instance;

KitchenUpgradesLevels::KitchenUpgradesLevels() : KitchenUpgradeDB(Content::kitchenPrices()) {}

KitchenUpgradesLevels& KitchenUpgradesLevels::findOrCreate(engine::World& w) {
    return *engine::findOrCreatePersistent(
        instance, w, engine::persistentOnOwnNode<KitchenUpgradesLevels>("KitchenUpgradesLevels"));
}

// The leading :: is needed because the member KitchenUpgradeDB hides the type of the same name
// inside this class.
const ::KitchenUpgradeDB* KitchenUpgradesLevels::getKitchenUpgrade(int RestaurantNumber) const {
    if (RestaurantNumber < 0 || RestaurantNumber >= static_cast<int>(KitchenUpgradeDB.size())) return nullptr;
    return &KitchenUpgradeDB[static_cast<size_t>(RestaurantNumber)];
}

// The level is the one owned now, not the one being bought. For example, price(2, 0, 1) reads
// restaurant entry 1, level entry 0, record 0: the cost of taking the second restaurant's first
// item from level 1 to 2.
const KitchenDishUpgradeDB* KitchenUpgradesLevels::price(int restaurant, int index, int level) const {
    const ::KitchenUpgradeDB* r = getKitchenUpgrade(restaurant - 1);
    if (!r || level < 1 || level > static_cast<int>(r->levelDB.size())) return nullptr;
    const auto& records = r->levelDB[static_cast<size_t>(level - 1)].KitchenDishUpgradeDB;
    if (index < 0 || index >= static_cast<int>(records.size())) return nullptr;
    return &records[static_cast<size_t>(index)];
}

void KitchenUpgradesLevels::awake() { engine::keepFirstPersistent(instance, *this); }

void KitchenUpgradesLevels::onEnable() {
    // A component that is no longer alive must not take over the handle.
    if (alive()) instance = this;
}

namespace KitchenUpgrade {

int level(const std::string& stem) {
    const std::string key = stem + "Upgrade";
    const int stored = Prefs::GetInt(key);
    const int l = std::clamp(stored, 1, kKitchenUpgradeMaxLevel);
    // Only a key that exists is logged, so an item never upgraded reads as level 1 quietly, while
    // a stored 7 reads as 3 with a log line. The stored value is left as it is.
    if (l != stored && Prefs::HasKey(key))
        engine::Log::write("KitchenUpgrade: \"" + key + "\" is " + std::to_string(stored) + ", read as " +
                           std::to_string(l));
    return l;
}

bool offered(int restaurant, int index) {
    const std::vector<std::string> stems = KitchenStems::of(restaurant);
    if (index < 0 || index >= static_cast<int>(stems.size())) return false;
    // With position 0, rfind can match only at the start, so this refuses stems that begin with
    // "CreamBlender".
    return stems[static_cast<size_t>(index)].rfind("CreamBlender", 0) != 0;
}

std::string counterKey(int restaurant) {
    return "RESTAURANT_" + std::to_string(restaurant) + "_MAX_KITCHEN_UPGRADES";
}

Result buy(const KitchenUpgradesLevels& db, int restaurant, int index) {
    Result result;
    // Result starts as NotSold, so this return and the one for a missing price both report that
    // outcome.
    if (!offered(restaurant, index)) return result;
    const std::string stem = KitchenStems::of(restaurant)[static_cast<size_t>(index)];
    const int from = level(stem);
    if (from >= kKitchenUpgradeMaxLevel) {
        result.outcome = Outcome::FullyUpgraded;
        return result;
    }
    const KitchenDishUpgradeDB* price = db.price(restaurant, index, from);
    if (!price) {
        engine::Log::write("KitchenUpgrade: no price for " + stem + " at level " + std::to_string(from));
        return result;
    }
    // The price is recorded before the balances are checked, so that reason can name it after a
    // refusal. Coins are compared first: a player short of both is told about coins.
    result.coins = price->coins;
    result.gems = price->gems;
    if (GlobalFunctions::GetCoins() < price->coins) {
        result.outcome = Outcome::TooFewCoins;
        return result;
    }
    if (GlobalFunctions::GetGems() < price->gems) {
        result.outcome = Outcome::TooFewGems;
        return result;
    }
    const int xp = price->xp;
    const bool bought = GlobalFunctions::Purchase(price->coins, price->gems, [&] {
        // The new level is counted from the clamped one, so a first purchase, with no key yet,
        // stores 2.
        Prefs::SetInt(stem + "Upgrade", from + 1);
        Prefs::SetInt(counterKey(restaurant), Prefs::GetInt(counterKey(restaurant)) + 1);
        // Last: its listeners may pay a level-up, whose commit must already carry the whole purchase.
        GlobalFunctions::AddGameXP(xp);
    });
    result.outcome = bought ? Outcome::Bought : Outcome::TooFewCoins;
    return result;
}

std::string reason(const Result& r) {
    using L = engine::Localisation;
    switch (r.outcome) {
    case Outcome::Bought: return "";
    case Outcome::FullyUpgraded: return L::translate("Fully upgraded!");
    case Outcome::TooFewCoins:
        return L::format("KitchenNotEnoughCoins", {std::to_string(r.coins), std::to_string(GlobalFunctions::GetCoins())},
                         "Not enough coins: you need {0}, you have {1}.");
    case Outcome::TooFewGems:
        return L::format("KitchenNotEnoughGems", {std::to_string(r.gems), std::to_string(GlobalFunctions::GetGems())},
                         "Not enough gems: you need {0}, you have {1}.");
    case Outcome::NotSold: return L::translate("This item cannot be upgraded.");
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return "";
}

// The share is rounded down: 7 of 30 gives 23. A negative counter counts as 0, a restaurant with
// no upgrades reads 100, and a number outside the range reads 0 before the table is indexed. The
// long long product cannot overflow for a large counter.
int progressPercent(int restaurant) {
    if (restaurant < 1 || restaurant > GameConstant::RestaurantsNumber) return 0;
    const int total = GameConstant::RESTAURANT_MAX_KITCHEN_UPGRADES[static_cast<size_t>(restaurant - 1)];
    const int bought = std::max(0, Prefs::GetInt(counterKey(restaurant)));
    if (total <= 0) return 100;
    return static_cast<int>(std::min<long long>(100, 100LL * bought / total));
}

} // namespace KitchenUpgrade
