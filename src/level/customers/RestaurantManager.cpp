/*
 * Drives a level from its first customer to its end popup. Releases form a chain: start() calls
 * InitChar(), which places one customer or waits for a free table, then schedules its own next
 * call. The chain stops while an end screen or the extra-time offer is up, and resumeReleases()
 * starts it again. Beside it, comboServed() opens the combo window and comboCounter() runs it
 * down. checkGameWinGameLose() picks the ending; a win or final loss sets endStarted_, which
 * blocks releases and later checks.
 */
#include "level/customers/RestaurantManager.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "data/GameSetting.h"
#include "level/customers/CoinsEffect.h"
#include "level/customers/LevelTutorial.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/PlayerController.h"
#include "level/customers/SparkleBurst.h"
#include "platform/Localisation.h"
#include "platform/Image.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/LevelsSet.h"
#include "services/AdsManager.h"
#include "services/FireAnalyticsRestaurant.h"

#include <algorithm>
#include <cstdint>

namespace {

void showInterstitial() {
    if (AdsManager* ads = AdsManager::instance()) ads->showInterstitial();
}

} // namespace

engine::Handle<RestaurantManager> RestaurantManager::instance;
engine::Signal<int> RestaurantManager::customersToComeChanged;
bool RestaurantManager::firstCusHasMoved = false;

bool RestaurantManager::shown(const engine::Handle<engine::Node>& n) {
    engine::Node* p = n.get();
    return p && p->activeInHierarchy();
}

void RestaurantManager::awake() {
    instance = this;
    randomCustomerNbr = Customers.empty() ? 0 : engine::Random::Range(0, static_cast<int>(Customers.size()));
    LevelsSet::loadLevelGameplayInfo();
    engine::World& w = world();
    MissionPopup = w.instantiate("Game/MissionPopup", w.findWithTag("Canvas"));
    if (engine::Node* m = MissionPopup.get()) m->setActive(true);
}

// The tutorial hold is static and outlives the component, so it is cleared before the first
// release. The plants bonus goes onto GS.TIME_CUS itself: 30 with a waitingtime of 5 becomes 35,
// and a second run on the same value would add it again. The leading 0LL widens the sum before
// min() caps it.
void RestaurantManager::start() {
    firstCusHasMoved = false;
    const int plants = engine::Prefs::GetInt("Plants_" + std::to_string(GS.currentRestaurant));
    customerWaitTimeInfo = InteriorUpgradeDB::findOrCreate(world()).getInteriorUpgrade("Plants", plants);
    // Held to 32 bits whatever the content says: a wrapped patience would send every customer away at once.
    GS.TIME_CUS = static_cast<int>(
        std::min<long long>(0LL + GS.TIME_CUS + customerWaitTimeInfo.waitingtime, INT32_MAX));
    InitChar();
}

void RestaurantManager::InitChar() {
    // The offer is hidden before the test below, because a shown offer ends this call without
    // scheduling another.
    if (shown(_CusBuyTime) && GS.customerBuyTimeActivated && GS.triggerHideCustomerBuyTime) {
        _CusBuyTime->setActive(false);
        GS.triggerHideCustomerBuyTime = false;
    }
    // A decided level releases nobody, also during the banner before its end screen shows.
    if (endStarted_ || shown(_gameWin) || shown(_gameLose) || shown(_gameMission) || shown(_CusBuyTime))
        return;

    // At most the first four tables are used. With none listed, places is 0 and anyFree stays
    // false, so the modulo below never divides by 0.
    int places = std::min<int>(4, static_cast<int>(OrderPlace.size()));
    bool anyFree = false;
    for (int i = 0; i < places; ++i)
        if (::OrderPlace* p = orderPlace(i); p && !p->customerInPlace) anyFree = true;

    // The popup is tested by its handle, not through shown(), so merely hiding it keeps releases
    // waiting. Nothing here signals a freed table; the retry finds it.
    if (!anyFree || MissionPopup || firstCusHasMoved) {
        invoke(1, [this] { InitChar(); });
    } else {
        bool tutorial = LevelTutorial::running();
        if (tutorial) firstCusHasMoved = true;
        // Takes the first free table from idOrderPlace onwards, wrapping round: with four places,
        // a start at 2 and tables 2 and 3 taken, idx goes 2, 3, 0. The loop ends because anyFree
        // has shown that a free table exists.
        int idx = idOrderPlace % places;
        while (!orderPlace(idx) || orderPlace(idx)->customerInPlace)
            idx = (idx + 1) % places;
        idOrderPlace = idx;
        ::OrderPlace* place = orderPlace(idx);
        place->customerInPlace = true;

        // Customers enter by turns from each spawn point and leave the way they came.
        engine::Node* spawn = Spawnpoints.empty()
                                  ? nullptr
                                  : Spawnpoints[static_cast<size_t>(idSpawnpoint) % Spawnpoints.size()].get();
        idSpawnpoint = Spawnpoints.empty() ? 0 : (idSpawnpoint + 1) % static_cast<int>(Spawnpoints.size());
        engine::Node* parent = CustomerParent.get();
        engine::Node* customer =
            Customers.empty() ? nullptr
                              : world().instantiate(Customers[static_cast<size_t>(randomCustomerNbr)], parent,
                                                    spawn ? spawn->localPosition : engine::Vec3{});
        if (customer) {
            customer->setAsFirstSibling();
            if (auto* pc = customer->getComponent<PlayerController>()) {
                // These positions are in world space, unlike the local one given to instantiate().
                // A table without a Seat is its own target.
                engine::Node* table = place->node();
                engine::Node* seat = table->find("Seat");
                pc->_target = (seat ? seat : table)->worldPosition();
                pc->invisiblePosition = place->invisiblePosition;
                pc->spawnPoint = spawn ? spawn->worldPosition() : customer->worldPosition();
                pc->orderPlaceId = idx;
            }
            place->customer = customer;
        }
        ++CountCus;

        int r = GS.currentRestaurant;
        // A delay left at -1 ends the chain. On an untimed level with CUS_NUM 5, the fifth release
        // makes CountCus 5, 5 < 5 fails and nothing more is scheduled. A timed level has no such
        // limit. In a tutorial the short delay starts the polling that waits for firstCusHasMoved
        // to clear.
        int delay = -1;
        if (tutorial)
            delay = 1;
        else if (GS.TIME_LEVEL > 0)
            delay = r == 1 ? GameConstant::customerInvokeMaxTime : 8;
        else if (CountCus < GS.CUS_NUM)
            delay = r == 1 ? engine::Random::Range(GameConstant::customerInvokeTime,
                                                   GameConstant::customerInvokeMaxTime)
                           : engine::Random::Range(4, 8);
        if (delay >= 0) invoke(delay, [this] { InitChar(); });

        customersToComeChanged.emit(customersToCome());
    }
    // Reached after a retry as well as a release, so the next customer's template also moves on
    // while all tables are taken.
    if (!Customers.empty()) randomCustomerNbr = (randomCustomerNbr + 1) % static_cast<int>(Customers.size());
}

void RestaurantManager::resumeReleases() {
    // InitChar() returns without a new invoke while the offer is shown, so the chain has to be
    // restarted here. The delayed win and lose popups use the same invoke(), so call this only
    // before an ending has begun.
    cancelInvokes();
    InitChar();
}

::OrderPlace* RestaurantManager::orderPlace(int i) const {
    // The member vector OrderPlace hides the class of that name, hence the :: on the type. Callers
    // must expect nullptr.
    engine::Node* n = i >= 0 && i < static_cast<int>(OrderPlace.size())
                          ? OrderPlace[static_cast<size_t>(i)].get()
                          : nullptr;
    return n ? n->getComponent<::OrderPlace>() : nullptr;
}

int RestaurantManager::customersToCome() const {
    return GS.CUS_NUM - CountCus;
}

std::string RestaurantManager::idleComboCaption() {
    // At rest the meter says what it measures rather than showing a bare 0.
    return engine::Localisation::format("ComboIdle", {}, "COMBO");
}

void RestaurantManager::resetComboDisplay() {
    engine::Node* c = ComboTimerContainer.get();
    if (!c) return;
    if (engine::Node* t = c->find("ComboCount"))
        if (auto* text = t->getComponent<engine::Text>()) text->text = idleComboCaption();
    for (const char* name : {"ComboLoadingBar", "timerFull"})
        if (engine::Node* n = c->find(name))
            if (auto* img = n->getComponent<engine::Image>()) img->fillAmount = 0;
}

void RestaurantManager::comboCounter() {
    float dt = world().time().deltaTime;
    if (GS.countComboTimer > 0) {
        GS.countComboTimer -= dt;
        if (engine::Node* c = ComboTimerContainer.get())
            if (engine::Node* n = c->find("timerFull"))
                if (auto* img = n->getComponent<engine::Image>()) img->fillAmount -= 0.2f * dt;
        // A combo at its top closes here too: comboServed() does not restart the timer for that
        // dish, and zeroing what is left of it lets the test below clear the count.
        if (GS.countComboTimer <= 0 || GS.countComboDishesServed >= GameConstant::comboMaxMultiplier) {
            GS.countComboTimer = 0;
            resetComboDisplay();
        }
        if (GS.countComboTimer <= 0) GS.countComboDishesServed = 0;
    }
    if (GS.countComboTimer < 0) GS.countComboTimer = 0;
    // Catches a count of three or more that has no running timer, for which the block above is
    // skipped.
    if (GS.countComboDishesServed >= 3 && GS.countComboTimer <= 0) {
        GS.countComboDishesServed = 0;
        GS.countComboTimer = 0;
        resetComboDisplay();
    }
}

int RestaurantManager::comboServed() {
    const int count = ++GS.countComboDishesServed;
    engine::Node* display = ComboTimerContainer.get();
    int coins = 0;
    if (count == GameConstant::comboMaxMultiplier) {
        if (engine::Node* stars = display ? display->find("StarParticles") : nullptr) {
            stars->setActive(true);
            if (auto* burst = stars->getComponent<SparkleBurst>()) burst->Play();
        }
        if (engine::Node* gold = display ? display->find("ComboGold") : nullptr) {
            gold->setActive(true);
            if (auto* text = gold->getComponent<engine::Text>())
                text->text = "+" + std::to_string(GameConstant::comboMaxMultiplierGold);
        }
        coins += GameConstant::comboMaxMultiplierGold;
    } else {
        // Each dish below the top restarts the full window. The loading bar gains one share per
        // dish: with a top of 5, three dishes bring it from 0 to 0.6.
        GS.countComboTimer = GameConstant::comboMaxTime;
        if (display) {
            if (engine::Node* t = display->find("timerFull"))
                if (auto* img = t->getComponent<engine::Image>()) img->fillAmount = 1;
            engine::setTextAt(display, "ComboCount", std::to_string(count) + "X");
            if (engine::Node* l = display->find("ComboLoadingBar"))
                if (auto* img = l->getComponent<engine::Image>())
                    img->fillAmount += 1.f / static_cast<float>(GameConstant::comboMaxMultiplier);
        }
    }
    // Tested apart from the branch above, so a top combo of three or more earns this in addition
    // to the gold.
    if (count >= 3) coins += GameConstant::comboDishesCoins;
    if (coins > 0) GS.Current_Coins += coins;
    return count;
}

void RestaurantManager::collectCoinPiles() {
    for (auto& h : Coins)
        if (engine::Node* n = h.get())
            if (auto* pile = n->getComponent<CoinsEffect>()) pile->DestroyCoins();
}

void RestaurantManager::checkGameWinGameLose() {
    // Once the win or the final loss has begun, a later check must not start a second ending.
    if (endStarted_) return;
    Coins.clear();
    for (engine::Node* n : world().findAllWithTag("Coins"))
        Coins.emplace_back(n);
    // Both counts are needed: with CUS_NUM 5, the fifth customer may be released while earlier
    // ones still sit at their tables. Piles are collected before the comparison, so whatever they
    // add to Current_Coins counts towards STAR1.
    if (customersToCome() == 0 && CustomersLeftTableNbr == GS.CUS_NUM) {
        collectCoinPiles();
        if (GS.Current_Coins >= GS.STAR1)
            showGameWinPopup();
        else {
            GS.gameLoseType = 1;
            showGameLosePopup();
        }
        return;
    }
    if ((GS.TIME_LEVEL > 0 || GS.levelType == 2) && GS.currentTimeLevel == 0) {
        collectCoinPiles();
        if (GS.Current_Coins < GS.STAR1) {
            GS.gameLoseType = 2;
            showGameLosePopup();
        } else {
            showGameWinPopup();
        }
        // A loss that only opened the extra-time offer leaves endStarted_ false, so the rules
        // below are still tried.
        if (endStarted_) return;
    }
    if (GS.levelType == 3 && GS.foodBurned >= 1) {
        GS.gameLoseType = 3;
        showGameLosePopup();
        if (endStarted_) return;
    }
    if (GS.levelType == 4 && GS.customersLeftUnserved >= 1) {
        GS.gameLoseType = 4;
        showGameLosePopup();
    }
}

void RestaurantManager::destroyCustomers() {
    for (engine::Node* n : world().findAllWithTag("Player"))
        n->destroy();
}

void RestaurantManager::showGameWinPopup() {
    endStarted_ = true;
    GS._gameState = GameSetting::isGameWin;
    showPreWin();
    destroyCustomers();
}

void RestaurantManager::showGameLosePopup() {
    if (GS.NoMoreChances || !_CusBuyTime) {
        // Without an extra-time offer in the scene, every loss is final.
        endStarted_ = true;
        GS._gameState = GameSetting::isGameover;
        showPreLose();
        destroyCustomers();
        return;
    }
    // This loss is not final, so endStarted_ stays false and play can go on. Releases still stop,
    // as InitChar() returns while the offer is shown.
    GS._gameState = GameSetting::isPause;
    _CusBuyTime->setActive(true);
}

void RestaurantManager::showPreWin() {
    engine::World& w = world();
    // Back to normal speed, so the ending does not inherit the 0 set by PauseGame().
    w.setTimeScale(1);
    engine::Node* canvas = w.findWithTag("Canvas");
    PreWin = w.instantiate("Game/PreWin", canvas);
    if (engine::Node* p = PreWin.get()) p->setActive(true);
    if (engine::Node* f = w.instantiate("Game/fireworks", canvas, {258, 387, 0})) f->setActive(true);
    invoke(1.5, [this] { showWinPopup(); });
}

void RestaurantManager::showWinPopup() {
    if (engine::Node* p = PreWin.get()) p->destroy();
    if (engine::Node* g = _gameWin.get()) g->setActive(true);
    if (FireAnalyticsRestaurant* a = FireAnalyticsRestaurant::instance.get())
        a->AnalyticsLevelRestaurantProgress();
    const int level = GS.currentLevel;
    // Even levels only, and not level 2 of restaurant 1: there the first ad comes after level 4,
    // while restaurant 2 has one after level 2 already.
    if (level % 2 == 0 && (GS.currentRestaurant >= 2 || level > 2)) showInterstitial();
}

void RestaurantManager::showPreLose() {
    engine::World& w = world();
    w.setTimeScale(1);
    PreLose = w.instantiate("Game/PreLose", w.findWithTag("Canvas"));
    if (engine::Node* p = PreLose.get()) p->setActive(true);
    invoke(1.5, [this] { showLosePopup(); });
}

void RestaurantManager::showLosePopup() {
    if (engine::Node* p = PreLose.get()) p->destroy();
    if (engine::Node* g = _gameLose.get()) g->setActive(true);
    showInterstitial();
}

void RestaurantManager::showAds() {
    if (AdsManager* ads = AdsManager::instance()) ads->showVideo("video");
}

void RestaurantManager::PauseGame() {
    GS._gameState = GameSetting::isPause;
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    world().setTimeScale(0);
    if (engine::Node* p = popupPause.get()) p->setActive(true);
}

// Pauses as PauseGame() does, but leaves popupPause as it is.
void RestaurantManager::SkipLevelPauseGame() {
    GS._gameState = GameSetting::isPause;
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    world().setTimeScale(0);
}
