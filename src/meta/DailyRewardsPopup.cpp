/*
 * Draws the reward calendar from the daily-rewards service and turns a claim into changes of the
 * stored profile. claimToday() hands claimReward() to the service as a callback; it swaps the
 * calendar for the reward panel and adds the prize to the stored counters. Only after the service
 * has returned a day are wallet listeners told, the tiles redrawn and claimed emitted, so
 * listeners see the finished claim.
 */
#include "meta/DailyRewardsPopup.h"

#include "audio/SoundManager.h"
#include "meta/RewardPayment.h"
#include "platform/DailyRewards.h"
#include "platform/Localisation.h"
#include "platform/ProfileStore.h"
#include "platform/Services.h"
#include "profile/GlobalFunctions.h"

#include <algorithm>
#include <climits>

using engine::Prefs;

namespace {

// The 0LL makes the sum a long long, so it is clamped before it can overflow an int: 2147483600
// plus 100 stores 2147483647. A negative result is stored as 0.
void addTo(const char* key, int amount) {
    Prefs::SetInt(key,
                  static_cast<int>(std::clamp<long long>(0LL + Prefs::GetInt(key) + amount, 0, INT_MAX)));
}

/// Shows or hides a kind of prize with its value text.
void showKind(engine::Node* kind, const char* valueName, int amount, const std::string& text) {
    if (!kind) return;
    // The text of a hidden kind is left as it was, since it is set again whenever the kind is
    // shown.
    kind->setActive(amount > 0);
    if (amount > 0) engine::setTextAt(kind, valueName, text);
}

} // namespace

// Shows a single amount, the first positive one in the order coins, gems, experience: a prize of
// 50 coins and 2 gems reads "50". A day outside the list gives an empty text.
std::string DailyRewardsPopup::tileAmount(int d) {
    const auto& prizes = engine::DailyRewards::prizes();
    if (d < 1 || d > static_cast<int>(prizes.size())) return "";
    const engine::DailyPrize& p = prizes[static_cast<size_t>(d - 1)];
    if (p.reward > 0) return std::to_string(p.reward);
    if (p.gemReward > 0) return std::to_string(p.gemReward);
    if (p.xpReward > 0) return std::to_string(p.xpReward) + " XP";
    // Reached when the prize has no coins, gems or experience; the largest of the three booster
    // amounts is shown.
    const int booster = std::max({p.noBurnReward, p.bioProfitReward, p.fastCookReward});
    return "X" + std::to_string(booster);
}

void DailyRewardsPopup::start() {
    if (engine::Node* p = RewardPanel.get()) p->setActive(false);
    refreshTiles();
}

void DailyRewardsPopup::refreshTiles() {
    engine::DailyRewards& service = engine::Services::dailyRewards();
    const int ticked = service.claimedDays();
    const int today = service.todayDay();
    const bool claimable = service.availableReward() > 0;
    const auto& prizes = engine::DailyRewards::prizes();
    for (size_t i = 0; i < Days.size(); ++i) {
        engine::Node* tile = Days[i].get();
        if (!tile) continue;
        const int d = static_cast<int>(i) + 1;
        tile->setActive(d <= static_cast<int>(prizes.size()));
        // Tiles beyond the prize list stay hidden and are skipped here, before prizes[i] could
        // read past its end.
        if (d > static_cast<int>(prizes.size())) continue;
        // Days count from 1, so 3 claimed days tick the tiles at indices 0 to 2.
        if (engine::Node* n = tile->find("Tick")) n->setActive(d <= ticked);
        if (engine::Node* n = tile->find("Today")) n->setActive(d == today);
        if (engine::Node* n = tile->find("Prize"))
            if (auto* img = n->getComponent<engine::Image>()) img->picture = prizes[i].picture;
        engine::setTextAt(tile, "Amount", tileAmount(d));
    }
    if (engine::Node* b = ClaimBtn.get()) b->setActive(claimable);
    if (engine::Node* b = ComeBack.get()) b->setActive(!claimable);
}

void DailyRewardsPopup::claimToday() {
    rewards::click();
    const int d = engine::Services::dailyRewards().claim([this](int day) { claimReward(day); });
    // Day 0 means nothing was claimed, so no listener is told and the tiles stay as they are.
    if (d == 0) return;
    GlobalFunctions::walletChanged.emit();
    refreshTiles();
    claimed.emit();
}

void DailyRewardsPopup::claimReward(int d) {
    const auto& prizes = engine::DailyRewards::prizes();
    if (d < 1 || d > static_cast<int>(prizes.size())) return;
    const engine::DailyPrize& p = prizes[static_cast<size_t>(d - 1)];
    // The panel takes the calendar's place until closeRewardPanel() swaps them back.
    if (engine::Node* panel = RewardPanel.get()) panel->setActive(true);
    if (engine::Node* calendar = Calendar.get()) calendar->setActive(false);
    if (engine::Image* img = RewardPicture.get()) img->picture = p.picture;

    showKind(Coins.get(), "CoinsValue", p.reward, std::to_string(p.reward));
    showKind(Gems.get(), "GemsValue", p.gemReward, std::to_string(p.gemReward));
    showKind(XP.get(), "XpValue", p.xpReward, std::to_string(p.xpReward));
    showKind(noBurnBooster.get(), "NoBurnValue", p.noBurnReward, "X" + std::to_string(p.noBurnReward));
    showKind(profitBooster.get(), "ProfitValue", p.bioProfitReward, "X" + std::to_string(p.bioProfitReward));
    showKind(fastCookingBooster.get(), "FastCookingValue", p.fastCookReward,
             "X" + std::to_string(p.fastCookReward));

    // The kinds the prize pays stand side by side, centred.
    std::vector<engine::Node*> shown;
    // Relies on showKind() having just set each kind's active flag; the order of this list is the
    // order from left to right.
    for (engine::Node* k : {Coins.get(), Gems.get(), XP.get(), noBurnBooster.get(), profitBooster.get(),
                            fastCookingBooster.get()})
        if (k && k->activeSelf()) shown.push_back(k);
    // Positions are spaced 170 apart around 0: one kind stands at 0, two at -85 and 85, three at
    // -170, 0 and 170.
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->localPosition.x =
            (static_cast<float>(i) - (static_cast<float>(shown.size()) - 1) / 2) * 170.f;

    // A booster prize adds as many boosters as it shows.
    if (p.reward > 0) addTo("GlobalCoins", p.reward);
    if (p.gemReward > 0) addTo("GlobalGems", p.gemReward);
    if (p.noBurnReward > 0) addTo("noBurnBoost", p.noBurnReward);
    if (p.bioProfitReward > 0) addTo("profitBoost", p.bioProfitReward);
    if (p.fastCookReward > 0) addTo("fastCookBoost", p.fastCookReward);
    // Last: the level-up that experience may bring commits, and by then the whole prize is set.
    if (p.xpReward > 0) GlobalFunctions::AddGameXP(p.xpReward);
    if (SoundManager* s = SoundManager::instance()) s->Sound_cash();
}

void DailyRewardsPopup::closeRewardPanel() {
    rewards::click();
    if (engine::Node* p = RewardPanel.get()) p->setActive(false);
    if (engine::Node* calendar = Calendar.get()) calendar->setActive(true);
}

void DailyRewardsPopup::closePopup() {
    rewards::click();
    node()->destroy();
}
