#include "level/end/CustomerBuyTime.h"

#include "data/GameConstant.h"
#include "data/GameSetting.h"
#include "level/customers/CountTimeOrder.h"
#include "level/customers/PlayerController.h"
#include "level/customers/RestaurantManager.h"
#include "level/end/LevelEnd.h"
#include "level/kitchen/CookingTimer.h"
#include "level/kitchen/GameTopBar.h"
#include "level/kitchen/TappableCookedItem.h"
#include "platform/Localisation.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "services/AdsManager.h"

#include <algorithm>

namespace {

void setText(const engine::Handle<engine::Text>& label, const std::string& value) {
    if (engine::Text* t = label.get()) t->text = value;
}

void fill(const engine::Handle<engine::Image>& bar, float amount) {
    if (engine::Image* img = bar.get()) img->fillAmount = std::clamp(amount, 0.f, 1.f);
}

float share(int a, int b) { return b > 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.f; }

/// The term's text with "{n}" replaced by n, so the numbers follow the game's constants.
std::string withNumber(const std::string& term, int n) {
    std::string s = engine::Localisation::translate(term);
    if (size_t at = s.find("{n}"); at != std::string::npos) s.replace(at, 3, std::to_string(n));
    return s;
}

std::string offerText(int gameLoseType) {
    const std::string term = CustomerBuyTime::offerTerm(gameLoseType);
    if (gameLoseType == 1) return withNumber(term, GameConstant::customerBuyTimeCustomers);
    if (gameLoseType == 2) return withNumber(term, GameConstant::customerBuyTimeRecieve);
    return engine::Localisation::translate(term);
}

/// The top bar's count of customers still to come, shown with its bar at fillAmount.
void showCustomersToCome(GameTopBar* bar, int added, float fillAmount) {
    if (!bar) return;
    bar->countCustomer += added;
    setText(bar->txtCUS_NUM, std::to_string(bar->countCustomer));
    fill(bar->imgTimeProccess, fillAmount);
}

void showSecondsLeft(GameTopBar* bar, float fillAmount) {
    if (!bar) return;
    setText(bar->txtCUS_NUM, std::to_string(GS.currentTimeLevel));
    fill(bar->imgTimeProccess, fillAmount);
}

void releaseCustomers() {
    if (RestaurantManager* m = RestaurantManager::instance.get()) m->resumeReleases();
}

} // namespace

std::string CustomerBuyTime::goalText() {
    if (GS.Current_Coins < 0) GS.Current_Coins = 0;
    const int coins = GS.Current_Coins;
    const int target = coins < GS.STAR2 ? GS.STAR1 : coins < GS.STAR3 ? GS.STAR2 : GS.STAR3;
    return std::to_string(coins) + "/" + std::to_string(target);
}

std::string CustomerBuyTime::offerTerm(int gameLoseType) {
    switch (gameLoseType) {
    case 1: return "ExtraTimeMoreCustomers";
    case 2: return "ExtraTimeMoreTime";
    case 3: return "ExtraTimeBurnForgiven";
    case 4: return "ExtraTimeRunawayForgiven";
    default: return "ExtraTimeKeepCooking";
    }
}

std::string CustomerBuyTime::offerPicture(int gameLoseType) {
    switch (gameLoseType) {
    case 2: return "BuyTime/MoreTime";
    case 3: return "BuyTime/BurnForgiven";
    case 4: return "BuyTime/RunawayForgiven";
    default: return "BuyTime/MoreCustomers";
    }
}

void CustomerBuyTime::onEnable() {
    // The coins and the cause may differ from one loss to the next, so both are drawn at every showing.
    setText(Goal, goalText());
    setText(Offer, offerText(GS.gameLoseType));
    if (engine::Image* icon = OfferIcon.get()) icon->picture = offerPicture(GS.gameLoseType);
    if (!firstShown_) {
        firstShown_ = true;
        if (engine::Node* buy = BuyTime.get())
            engine::setTextAt(buy, "CustomerCostGems", std::to_string(GameConstant::customerBuyTimeGems));
        GlobalFunctions::ShowLevelTypes(LevelTypeContainer.get());
    }
    // Closing refuses the offer, so the close button waits a moment at every showing against a hasty tap.
    if (engine::Node* close = CloseBtn.get()) {
        close->setActive(false);
        invoke(
            closeDelay,
            [this] {
                if (engine::Node* c = CloseBtn.get()) c->setActive(true);
            },
            true);
    }
    if (engine::Node* w = Window.get()) {
        w->localScale = {0.6f, 0.6f};
        LevelEnd::scaleIn(w);
    }
}

void CustomerBuyTime::onDisable() { cancelInvokes(); }

void CustomerBuyTime::BuyGemAndContinue() {
    LevelEnd::buttonClick();
    // The gems leave the wallet in the same commit that the resumed level is bought with.
    GlobalFunctions::Purchase(0, GameConstant::customerBuyTimeGems, [this] { continueGame(); });
}

void CustomerBuyTime::ShowRewardedVideo() {
    LevelEnd::buttonClick();
    AdsManager* ads = AdsManager::instance();
    RestaurantManager* manager = RestaurantManager::instance.get();
    // The extra time is given as the advert goes up, like the level's other video offers (it cannot be closed
    // before its full time). The level is held behind it until the level's controller hears it go, so that
    // the bought time is not spent while it covers the level.
    engine::Component* owner = manager ? static_cast<engine::Component*>(manager) : this;
    if (!ads || !ads->showRewardedAdvert(owner, [](bool) {
            if (GS._gameState == GameSetting::isPause) GS._gameState = GameSetting::isPlaying;
        }))
        return;
    continueGame();
    if (manager) GS._gameState = GameSetting::isPause;
}

void CustomerBuyTime::LoseAndHide() {
    LevelEnd::buttonClick();
    GS.customerBuyTimeActivated = true;
    GS.NoMoreChances = true;
    if (RestaurantManager* m = RestaurantManager::instance.get()) {
        m->checkGameWinGameLose();
        // A refusal always ends the level, even if the check no longer finds the loss it showed.
        if (!m->endSequenceStarted()) m->showGameLosePopup();
    }
    node()->setActive(false);
}

void CustomerBuyTime::continueGame() {
    GS.customerBuyTimeActivated = true;
    GS.triggerHideCustomerBuyTime = true;
    GameTopBar* bar = GameTopBar::instance.get();
    switch (GS.gameLoseType) {
    case 1:
        GS.CUS_NUM += GameConstant::customerBuyTimeCustomers;
        showCustomersToCome(bar, GameConstant::customerBuyTimeCustomers, 1);
        releaseCustomers();
        break;
    case 2:
        GS.currentTimeLevel += GameConstant::customerBuyTimeRecieve;
        showSecondsLeft(bar, 1);
        if (bar) bar->InvokeCountTime();
        releaseCustomers();
        break;
    case 3:
        GS.foodBurned = 0;
        forgiveBurnedFood();
        extendLevel();
        releaseCustomers();
        break;
    case 4:
        extendLevel();
        releaseCustomers();
        refillWaitingCustomers();
        GS.customersLeftUnserved = 0;
        break;
    default: break;
    }
    GS._gameState = GameSetting::isPlaying;
    node()->setActive(false);
}

void CustomerBuyTime::forgiveBurnedFood() {
    // Whatever is on the pans counts as done and its clock goes, so nothing burns any more.
    for (TappableCookedItem* food : world().findObjectsOfType<TappableCookedItem>()) {
        if (!food->node()->activeInHierarchy()) continue;
        engine::Node* clock = food->node()->childByName("Clock");
        if (!clock) continue;
        if (auto* timer = clock->getComponent<CookingTimer>()) timer->isDone = true;
        clock->setActive(false);
    }
}

void CustomerBuyTime::refillWaitingCustomers() {
    for (engine::Node* n : world().findAllWithTag("Player")) {
        auto* pc = n->getComponent<PlayerController>();
        engine::Node* banner = pc ? pc->_OrderBanner.get() : nullptr;
        if (!banner || !banner->activeInHierarchy()) continue;
        if (CountTimeOrder* patience = pc->orderTimer()) patience->ResetTime = true;
        pc->_timeLeft = 0;
        // Without an effect of its own, the customer's banner sparkles as the patience comes back.
        if (engine::Node* fx = pc->RefillEffect.get())
            fx->setActive(true);
        else if (engine::Node* burst = world().instantiate("Game/StarParticles", banner))
            burst->setActive(true);
    }
}

void CustomerBuyTime::extendLevel() {
    GameTopBar* bar = GameTopBar::instance.get();
    if (GS.TIME_LEVEL == 0) {
        GS.CUS_NUM += 1;
        const int toCome = bar ? bar->countCustomer + 1 : 0;
        showCustomersToCome(bar, 1, share(toCome, GS.CUS_NUM));
        return;
    }
    const bool clockStopped = GS.currentTimeLevel <= 0;
    GS.currentTimeLevel += GameConstant::customerBuyTimeRecieve;
    showSecondsLeft(bar, share(GS.currentTimeLevel, GS.TIME_LEVEL));
    // A clock that ran out in the same check as this loss has stopped; it counts the new seconds down.
    if (clockStopped && bar) bar->InvokeCountTime();
}
