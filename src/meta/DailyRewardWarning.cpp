/*
 * Sets a sign from the daily-rewards service at start, on a timer and after each claim.
 */
#include "meta/DailyRewardWarning.h"

#include "meta/DailyRewardsPopup.h"
#include "platform/Services.h"

void DailyRewardWarning::awake() {
    DailyRewardsPopup::claimed.connect(this, [this] { refresh(); });
}

void DailyRewardWarning::start() {
    refresh();
    invokeRepeating(1, 1, [this] { refresh(); });
}

// Lasts only until the next refresh, which sets the sign from the service again.
void DailyRewardWarning::hideWarningSign() {
    if (engine::Node* s = warningSign.get()) s->setActive(false);
}

void DailyRewardWarning::refresh() {
    if (engine::Node* s = warningSign.get())
        s->setActive(engine::Services::dailyRewards().availableReward() > 0);
}
