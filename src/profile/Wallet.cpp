// The wallet, per-restaurant totals and the display helpers of GlobalFunctions.
#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "data/GameSetting.h"
#include "platform/ProfileStore.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"

#include <algorithm>

using engine::Prefs;

namespace {

// Writes one balance, saves the profile and reports a change. Callers do their sums in long long,
// so a result outside the int range arrives whole and is clamped here: 30 coins less 50 gives -20,
// stored as 0. The signal follows the save and is sent only when the stored number differs, so
// adding 0 stays silent.
void storeBalance(const char* key, long long value) {
    int balance = static_cast<int>(std::clamp<long long>(value, 0, INT32_MAX));
    bool changed = Prefs::GetInt(key) != balance; // an absent balance already reads 0
    Prefs::SetInt(key, balance);
    Prefs::Save();
    if (changed) GlobalFunctions::walletChanged.emit();
}

// The key follows the restaurant that is current at the moment of the call: with restaurant 2 it
// is Restaurant2_totalCoins for the suffix _totalCoins.
std::string restaurantKey(const std::string& suffix) {
    return "Restaurant" + std::to_string(LevelsSet::getCurrentRestaurant()) + suffix;
}

} // namespace

int GlobalFunctions::GetCoins() { return Prefs::GetInt("GlobalCoins"); }
void GlobalFunctions::AddCoins(int number) { storeBalance("GlobalCoins", 0LL + GetCoins() + number); }
void GlobalFunctions::SubtractCoins(int number) { storeBalance("GlobalCoins", 0LL + GetCoins() - number); }
int GlobalFunctions::GetGems() { return Prefs::GetInt("GlobalGems"); }
void GlobalFunctions::AddGems(int number) { storeBalance("GlobalGems", 0LL + GetGems() + number); }
void GlobalFunctions::SubtractGems(int number) { storeBalance("GlobalGems", 0LL + GetGems() - number); }
// Takes both prices or neither. Every check comes before the first write, so a refusal leaves the
// profile untouched; a negative price is refused because subtracting it would add money.
bool GlobalFunctions::Purchase(int coins, int gems, const std::function<void()>& bought) {
    const int haveCoins = GetCoins(), haveGems = GetGems();
    if (coins < 0 || gems < 0 || haveCoins < coins || haveGems < gems) return false;
    Prefs::SetInt("GlobalCoins", haveCoins - coins);
    Prefs::SetInt("GlobalGems", haveGems - gems);
    // The callback runs after the debit and before the save, so the goods it writes to the profile
    // are covered by the same save as the payment.
    if (bought) bought();
    Prefs::Save();
    if (coins != 0 || gems != 0) walletChanged.emit();
    return true;
}

int GlobalFunctions::GetPinkGems() { return Prefs::GetInt("GlobalPinkGems"); }
void GlobalFunctions::AddPinkGems(int number) { storeBalance("GlobalPinkGems", 0LL + GetPinkGems() + number); }

int GlobalFunctions::getUnlockedRestaurant() { return Prefs::GetInt("UnlockedRestaurant"); }

void GlobalFunctions::UnlockRestaurant(int number) {
    // The number only rises here: an equal or lower one changes nothing and is not saved.
    if (Prefs::GetInt("UnlockedRestaurant") >= number) return;
    Prefs::SetInt("UnlockedRestaurant", number);
    Prefs::Save();
}

bool GlobalFunctions::UnlockRestaurantAndMoveTo(int number, int gems) {
    // The target must lie above the highest unlocked restaurant, but it need not be the next one:
    // with 2 unlocked, 4 is accepted if it is in range.
    if (number < 1 || number > GameConstant::RestaurantsNumber || getUnlockedRestaurant() >= number) return false;
    if (gems < 0 || GetGems() < gems) return false;
    // One transaction, so a kill never keeps the gems without the restaurant or the reverse.
    if (gems > 0) Prefs::SetInt("GlobalGems", GetGems() - gems);
    Prefs::SetInt("UnlockedRestaurant", number);
    Prefs::SetInt("currentRestaurant", number);
    Prefs::SetInt("currentRestaurantLevel", 1);
    Prefs::Save();
    // Both signals wait until everything is written and saved, so a listener that reads the
    // profile finds the new restaurant and the reduced gems together.
    if (gems > 0) walletChanged.emit();
    restaurantUnlocked.emit();
    return true;
}

// Adds to the stored total rather than replacing it.
void GlobalFunctions::setTotalCoinsPerRestaurant(int totalCoins) {
    Prefs::AddInt(restaurantKey("_totalCoins"), totalCoins);
}

void GlobalFunctions::setTotalGemsPerRestaurant(int totalGems) {
    Prefs::AddInt(restaurantKey("_totalGems"), totalGems);
}

int GlobalFunctions::getTotalCoinsPerRestaurant() { return Prefs::GetInt(restaurantKey("_totalCoins")); }
int GlobalFunctions::getTotalGemsPerRestaurant() { return Prefs::GetInt(restaurantKey("_totalGems")); }

// Debits nothing, but success plays a sound, so a call made only to decide how something looks
// would be heard.
bool GlobalFunctions::checkEnoughGems(int gemsValue) {
    if (GetGems() < gemsValue) return false;
    if (SoundManager* s = SoundManager::instance()) s->Sound_CollectGem();
    return true;
}

bool GlobalFunctions::checkEnoughCoins(int coinsValue) {
    if (GetCoins() < coinsValue) return false;
    if (SoundManager* s = SoundManager::instance()) s->Sound_CollectGem();
    return true;
}

std::string GlobalFunctions::FormatAmount(int itemAmount) {
    std::string digits = std::to_string(itemAmount);
    // Digits are cut, not rounded: 12999 reads 12K and 345678 reads 345K, while amounts below
    // 10000 stay whole.
    if (itemAmount >= 10000 && itemAmount <= 99998) return digits.substr(0, 2) + "K";
    if (itemAmount >= 100000 && itemAmount <= 999998) return digits.substr(0, 3) + "K";
    // Every digit of the millions, so 45 million reads 45M and not 4M.
    if (itemAmount >= 1000000) return std::to_string(itemAmount / 1000000) + "M";
    return digits;
}

void GlobalFunctions::ShowLevelTypes(engine::Node* container) {
    if (!container) return;
    const char* icon = nullptr;
    // One icon at most is switched on and none is switched off, so the container's icons have to
    // start hidden.
    if (GS.levelType == 1 && GS.TIME_LEVEL == 0) icon = "coinsIcon";
    else if (GS.levelType == 2) icon = "timerIcon";
    else if (GS.levelType == 3) icon = "noBurn";
    else if (GS.levelType == 4) icon = "noRun";
    if (!icon) return;
    if (engine::Node* n = container->find(icon)) n->setActive(true);
}
