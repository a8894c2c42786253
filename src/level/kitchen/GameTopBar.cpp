#include "level/kitchen/GameTopBar.h"

#include "data/GameSetting.h"
#include "level/customers/CoinPayment.h"
#include "level/customers/RestaurantManager.h"
#include "level/kitchen/TutorialController.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"

#include <algorithm>

engine::Handle<GameTopBar> GameTopBar::instance;

namespace {

void show(const engine::Handle<engine::Text>& label, const std::string& value) {
    if (engine::Text* t = label.get()) t->text = value;
}

void fill(const engine::Handle<engine::Image>& bar, float amount) {
    if (engine::Image* img = bar.get()) img->fillAmount = std::clamp(amount, 0.f, 1.f);
}

/// a / b, or 0 for targets authored out of order, which would otherwise divide by zero.
float share(int a, int b) {
    return b > 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.f;
}

} // namespace

void GameTopBar::awake() {
    GS.Current_Coins.changed.connect(this, [this](int) { updateProgressCoin(); });
    GS.Current_XP.changed.connect(this, [this](int) { updateCurrentXP(); });
    RestaurantManager::customersToComeChanged.connect(this, [this](int toCome) {
        countCustomer = toCome;
        updateProcess();
    });
}

void GameTopBar::onEnable() {
    instance = this;
    coinPayment::setTopBar(node());
}

void GameTopBar::start() {
    engine::Image* stars[3] = {imgStar1.get(), imgStar2.get(), imgStar3.get()};
    for (int i = 0; i < 3; ++i)
        if (stars[i]) unlitStar_[i] = stars[i]->picture;
    GS.currentTimeLevel = GS.TIME_LEVEL;
    bool timed = GS.TIME_LEVEL > 0;
    // The icon beside the number says whether it counts seconds or customers.
    if (engine::Node* clock = node()->find("LevelProgress/ClockIcon")) clock->setActive(timed);
    if (engine::Node* people = node()->find("LevelProgress/CustomerIcon")) people->setActive(!timed);
    if (!timed) {
        show(txtCUS_NUM, std::to_string(GS.CUS_NUM));
    } else {
        show(txtCUS_NUM, std::to_string(GS.currentTimeLevel));
        // Scheduled before the first tick, so that a tick reaching zero at once also stops it.
        invokeRepeating(1, 1, [this] { CountDownTimer(); });
        CountDownTimer();
    }
    show(txtCoins, "0/" + std::to_string(GS.STAR1));
    updateCurrentXP();
    GlobalFunctions::ShowLevelTypes(LevelTypeContainer.get());
    showPowerUps();
    // The first two levels teach the kitchen; pausing them would only get in the way.
    if (LevelsSet::getCurrentRestaurant() == 1 && LevelsSet::getCurrentLevelRestaurant() <= 2)
        if (engine::Node* pause = node()->childByName("PauseBtn")) pause->setActive(false);
}

void GameTopBar::updateProgressCoin() {
    const int c = GS.Current_Coins, s1 = GS.STAR1, s2 = GS.STAR2, s3 = GS.STAR3;
    engine::Image* stars[3] = {imgStar1.get(), imgStar2.get(), imgStar3.get()};
    int earned = 0;
    int target = s1;
    float amount = 0;
    if (c < s1) {
        amount = 0.6f * share(c, s1);
    } else if (c < s2) {
        earned = 1;
        amount = 0.6f + 0.15f * share(c - s1, s2 - s1);
    } else if (c < s3) {
        earned = 2;
        target = s2;
        amount = 0.75f + 0.15f * share(c - s2, s3 - s2);
    } else {
        earned = 3;
        target = s3;
        amount = share(c, s3);
    }
    // A burn penalty can take the coins back under a target: that star goes out again, as the win screen
    // rates by the coins alone.
    for (int i = 0; i < 3; ++i)
        if (stars[i]) stars[i]->picture = i < earned ? imgStarReplacer : unlitStar_[i];
    if (earned > 0) showStarParticles(stars[earned - 1]);
    fill(CoinBar, amount);
    show(txtCoins, std::to_string(c) + "/" + std::to_string(target));
}

void GameTopBar::showStarParticles(engine::Image* star) {
    if (!star) return;
    if (engine::Node* fx = world().instantiate("Game/StarParticles", star->node())) {
        fx->localPosition = {};
        fx->localScale = {1, 1};
        fx->setActive(true);
    }
}

void GameTopBar::updateCurrentXP() {
    show(txtCoinsXP, std::to_string(GS.Current_XP));
}

void GameTopBar::updateProcess() {
    if (GS.TIME_LEVEL > 0) return;
    // The controller shows the same count; the label follows the bar so both always agree.
    show(txtCUS_NUM, std::to_string(countCustomer));
    float x = share(countCustomer, GS.CUS_NUM);
    if (x < 0) {
        fill(imgTimeProccess, 0);
        if (RestaurantManager* m = RestaurantManager::instance.get()) m->checkGameWinGameLose();
    } else {
        fill(imgTimeProccess, x);
    }
}

void GameTopBar::CountDownTimer() {
    if (GS._gameState == GameSetting::isPause || GS._gameState == GameSetting::isGameover || TutorialController::running()) return;
    if (engine::Image* bar = imgTimeProccess.get())
        bar->fillAmount = std::max(0.f, bar->fillAmount - share(1, GS.TIME_LEVEL));
    GS.currentTimeLevel -= 1;
    show(txtCUS_NUM, std::to_string(GS.currentTimeLevel));
    if (GS.currentTimeLevel < 0) {
        GS.currentTimeLevel = 0;
        fill(imgTimeProccess, 0);
        show(txtCUS_NUM, "0");
    }
    if (GS.currentTimeLevel == 0) {
        cancelInvokes();
        if (RestaurantManager* m = RestaurantManager::instance.get()) m->checkGameWinGameLose();
    }
}

void GameTopBar::InvokeCountTime() {
    cancelInvokes();
    invokeRepeating(1, 1, [this] { CountDownTimer(); });
}

void GameTopBar::showPowerUps() {
    if (engine::Node* top = PowerUpsTop.get()) top->setActive(true);
    if (engine::Node* right = PowerUpsRight.get()) right->setActive(false);
}
