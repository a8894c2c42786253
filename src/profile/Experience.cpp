// Experience levels of GlobalFunctions and the payment of the level-up popup.
#include "data/GameConstant.h"
#include "platform/ProfileStore.h"
#include "profile/GlobalFunctions.h"

#include <algorithm>
#include <cstdint>

using engine::Prefs;

namespace {
// The level whose reward the last popup paid; lets one popup pay every level risen since.
constexpr const char* kLevelUpPaidKey = "LevelUpPaidLevel";

double exactThreshold(int level) {
    const double l = level;
    return l * GameConstant::XPGrowthModifier * (l * GameConstant::maxXPLevel);
}

/// The first level whose threshold no 32-bit total passes: no total of experience rises above it, so a
/// stored level beyond it (an edited profile) is read as it.
int topLevel() {
    static const int top = [] {
        int level = 1;
        while (exactThreshold(level) < INT32_MAX)
            ++level;
        return level;
    }();
    return top;
}

/// The stored level, raised through every threshold the total exceeds.
int reachedLevel() {
    int level = std::clamp(Prefs::GetInt("Current_Player_XP_LEVEL"), 1, topLevel());
    const int total = GlobalFunctions::GetGameXP();
    while (exactThreshold(level) < total)
        ++level;
    return level;
}

/// perLevel times the sum of the levels from to to, at most INT32_MAX.
int paidFor(long long from, long long to, int perLevel) {
    const long long levels = (to * (to + 1) - (from - 1) * from) / 2;
    return static_cast<int>(std::min<long long>(levels * perLevel, INT32_MAX));
}

} // namespace

int GlobalFunctions::threshold(int level) {
    return static_cast<int>(std::min<double>(exactThreshold(level), INT32_MAX));
}

int GlobalFunctions::GetGameXP() {
    return Prefs::GetInt("Current_Player_XP");
}

int GlobalFunctions::ComputeExperiencePoints() {
    return threshold(GetGameXpLvl());
}

int GlobalFunctions::GetGameXpLvl() {
    return reachedLevel();
}

std::string GlobalFunctions::GetGameXpText() {
    return std::to_string(GetGameXP()) + "/" + std::to_string(ComputeExperiencePoints());
}

void GlobalFunctions::AddGameXP(int number) {
    long long total = std::clamp<long long>(0LL + GetGameXP() + number, 0, INT32_MAX);
    Prefs::SetInt("Current_Player_XP", static_cast<int>(total));
    const int stored = Prefs::GetInt("Current_Player_XP_LEVEL");
    const int level = reachedLevel();
    if (level != stored) Prefs::SetInt("Current_Player_XP_LEVEL", level);
    if (level > std::max(1, stored)) Prefs::SetInt("ShowLevelUp", 1);
    experienceChanged.emit();
}

std::optional<GlobalFunctions::LevelUpReward> GlobalFunctions::payLevelUp() {
    if (Prefs::GetInt("ShowLevelUp") != 1) return std::nullopt;
    LevelUpReward reward{reachedLevel(), 0, 0};
    // Every level risen since the last popup is paid, not only the one reached.
    int paid = Prefs::HasKey(kLevelUpPaidKey) ? Prefs::GetInt(kLevelUpPaidKey) : 1;
    paid = std::clamp(paid, 0, reward.level - 1);
    reward.coins = paidFor(paid + 1, reward.level, GameConstant::XPCoinsLevelBonus);
    reward.gems = paidFor(paid + 1, reward.level, GameConstant::XPGemsLevelBonus);
    // Settled before paying: the payment's commit then carries them, so a restart never pays again.
    Prefs::SetInt("Current_Player_XP_LEVEL", reward.level);
    Prefs::SetInt(kLevelUpPaidKey, reward.level);
    Prefs::SetInt("ShowLevelUp", 0);
    AddCoins(reward.coins);
    AddGems(reward.gems);
    return reward;
}
