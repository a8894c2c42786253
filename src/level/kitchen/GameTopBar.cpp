#include "level/kitchen/GameTopBar.h"

#include "data/GameSetting.h"
#include "level/customers/RestaurantManager.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "profile/GlobalFunctions.h"

#include <algorithm>

engine::Handle<GameTopBar> GameTopBar::instance;

void GameTopBar::awake() { instance = this; }

void GameTopBar::start() {
    countCustomer = GameSetting::CUS_NUM;
    GameSetting::currentTimeLevel = GameSetting::TIME_LEVEL;
    if (GameSetting::TIME_LEVEL > 0) invokeRepeating(1, 1, [this] { countDown(); });
    GlobalFunctions::ShowLevelTypes(node()->find("LevelType"));
    updateProcess();
}

void GameTopBar::update() { updateProcess(); }

void GameTopBar::countDown() {
    // The clock stands still while paused or after the level is over.
    if (GameSetting::_gameState != GameSetting::isPlaying || GameSetting::currentTimeLevel <= 0) return;
    if (--GameSetting::currentTimeLevel == 0)
        if (RestaurantManager* m = RestaurantManager::instance.get()) m->checkGameWinGameLose();
}

void GameTopBar::updateProcess() {
    float target = static_cast<float>(std::max(1, GameSetting::STAR3));
    float share = std::clamp(GameSetting::Current_Coins / target, 0.f, 1.f);
    if (engine::Node* fill = node()->find("CoinsBar/Fill"))
        if (auto* img = fill->getComponent<engine::Image>()) img->fillAmount = share;
    engine::setTextAt(node(), "CoinsBar/CoinsText", std::to_string(GameSetting::Current_Coins) + " / " +
                                             std::to_string(GameSetting::STAR1));
    const int stars[3] = {GameSetting::STAR1, GameSetting::STAR2, GameSetting::STAR3};
    for (int i = 0; i < 3; ++i) {
        engine::Node* mark = node()->find("CoinsBar/Star" + std::to_string(i + 1));
        if (!mark) continue;
        engine::Node* bar = node()->find("CoinsBar");
        mark->localPosition.x = (std::clamp(stars[i] / target, 0.f, 1.f) - 0.5f) * bar->size.x;
        if (auto* img = mark->getComponent<engine::Image>())
            img->picture = GameSetting::Current_Coins >= stars[i] ? "UI/Star" : "UI/StarEmpty";
    }
    bool timed = GameSetting::TIME_LEVEL > 0;
    if (engine::Node* c = node()->find("Customers")) c->setActive(!timed);
    if (engine::Node* t = node()->find("Timer")) t->setActive(timed);
    engine::setTextAt(node(), "Customers/CustomersText", std::to_string(countCustomer));
    int secs = std::max(0, GameSetting::currentTimeLevel);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%d:%02d", secs / 60, secs % 60);
    engine::setTextAt(node(), "Timer/TimerText", clock);
}
