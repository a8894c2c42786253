/*
 * Rates a won level, shows its rewards and credits them when the player moves on. start() settles
 * the stars and gems, then stores the win as pending before anything is paid. GoNext() pays it
 * through recordWin() and moves to the next level; settlePendingWin() does the same from the
 * stored copy for a win that was left on its screen. The totals in GS are shared by all these
 * steps, so settling must come before storing, and recording before the level number advances.
 */
#include "level/end/GameWin.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "data/GameSetting.h"
#include "level/end/LevelEnd.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"
#include "services/AdsManager.h"
#include "services/FireAnalyticsRestaurant.h"

#include <algorithm>

namespace {

void show(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.get()) text->text = s;
}

// Elements a record lacks read as zero, so a first win, with an empty record, is credited in full.
int element(const std::vector<int>& record, size_t i) { return i < record.size() ? record[i] : 0; }

} // namespace

// Tested from the highest target down, which relies on the targets rising. With targets 100, 200
// and 300, 250 coins give two stars and exactly 300 give three.
int GameWin::starsFor(int c, int star1, int star2, int star3) {
    if (c >= star3) return 3;
    if (c >= star2) return 2;
    if (c >= star1) return 1;
    return 0;
}

// Three stars keep all gems, two cost one gem and one costs two: a reward of 3 gems at one star
// becomes 1. The gems are reduced in place, so a second run would reduce them again; settle()
// prevents that.
void GameWin::rateLevel() {
    GS.Current_Stars = starsFor(GS.Current_Coins, GS.STAR1, GS.STAR2, GS.STAR3);
    const int reduction = GS.Current_Stars == 2 ? 1 : GS.Current_Stars == 1 ? 2 : 0;
    // A reward smaller than the reduction gives nothing rather than taking gems away.
    GS.Current_Gems = std::max(0, GS.Current_Gems - reduction);
}

void GameWin::start() {
    show(txtXP, std::to_string(GS.Current_XP));
    show(clientServed, std::to_string(GS.customersServed));
    show(coinsLevel, std::to_string(GS.Current_Coins));
    // Matches the single pink gem that recordWin() adds on the first win of a level.
    show(txtPinkGems, LevelsSet::getCurrentLevelRestaurantArray().empty() ? "1" : "0");
    settle();
    storePending();
    showWallet();
    SoundManager::PlaySound(node(), "Sound/level_win");
    startRoutine(countUp(txtCoins, GS.Current_Coins, 2));
    startRoutine(countUp(txtGems, GS.Current_Gems, 1));
    startRoutine(countUp(coinTips, GS.Current_Bonus, 2));
    GlobalFunctions::ShowLevelTypes(LevelType.get());
    startRoutine(lightStars(GS.Current_Stars));
    // Asked at levels 5, 10, 15 and so on, until the "Rating" key exists.
    const int l = LevelsSet::getCurrentLevelRestaurant();
    // The question takes the screen's place until answered, rather than covering its numbers.
    if (!engine::Prefs::HasKey("Rating") && l >= 5 && l % 5 == 0)
        LevelEnd::openPopupInsteadOf(world(), "Game/RateUs", node());
}

void GameWin::settle() {
    if (settled_) return;
    settled_ = true;
    rateLevel();
}

engine::Routine GameWin::countUp(engine::Handle<engine::Text> text, int target, float duration) {
    float timer = 0;
    for (;;) {
        timer += world().time().deltaTime;
        // The fraction is capped at 1, so the last value shown is exactly the target. With a
        // target of 200 over 2 seconds, half a second in shows 50.
        show(text, std::to_string(static_cast<int>(target * std::min(timer / duration, 1.f))));
        if (timer > duration) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine GameWin::lightStars(int stars) {
    if (stars < 1) co_return;
    lightStar(0);
    // Three stars light at 0, 0.5 and 1 second.
    for (size_t i = 1; i < static_cast<size_t>(stars); ++i) {
        co_await engine::WaitSeconds{0.5};
        lightStar(i);
    }
}

void GameWin::lightStar(size_t i) {
    engine::Image* star = i < Star.size() ? Star[i].get() : nullptr;
    if (!star) return;
    star->picture = litStarPicture;
    engine::Node* n = star->node();
    n->localScale = {1.6f, 1.6f};
    world().tweens().scale(n, {1, 1}, 0.35f).setEase(engine::Ease::OutBack);
    if (engine::Node* sparkle = world().instantiate("Game/StarParticles", n)) sparkle->setActive(true);
    SoundManager::PlaySound(n, "Sound/star");
}

void GameWin::DoubleCoins() {
    LevelEnd::buttonClick();
    // The gems must already be reduced for the stars before they are doubled. A reward of 3 at two
    // stars settles to 2 and doubles to 4.
    settle();
    if (doubling_ || nextPressed_) return;
    AdsManager* ads = AdsManager::instance();
    // Doubled only for an advert watched to its end; a closed one pays nothing and says so.
    const bool shown = ads && ads->showRewardedAdvert(this, [this](bool completed) {
        doubling_ = false;
        if (!completed) return say("VideoRewardNotWatched");
        // Once Next is pressed the win is already recorded, so doubling the totals now would come
        // too late to be credited.
        if (nextPressed_) return;
        engine::Log::write("Video completed - Offer a reward to the player");
        say("");
        GS.Current_Coins *= 2;
        GS.Current_Gems *= 2;
        if (SoundManager* s = SoundManager::instance()) s->Sound_CollectGem();
        if (FireAnalyticsRestaurant* a = FireAnalyticsRestaurant::instance.get()) a->LogRewardedAds();
        // The button goes dead only after a paid doubling; an advert closed early leaves it ready
        // for another try.
        if (engine::Button* b = DoubleCoinsBtn.get()) b->interactable = false;
        // The stored win is replaced by the doubled one, so leaving the screen now still pays the
        // doubled amounts.
        storePending();
        showWallet();
        LevelEnd::openPopup(world(), "Game/RewardedCongrats");
    });
    if (!shown) return say("WheelNoVideo");
    doubling_ = true;
    say("");
}

void GameWin::say(const std::string& term) {
    show(Message, term.empty() ? "" : engine::Localisation::translate(term));
}

void GameWin::GoNext() {
    LevelEnd::buttonClick();
    if (nextPressed_) return;
    // Set before the win is recorded, so a second tap cannot credit it or advance the level twice.
    nextPressed_ = true;
    settle();
    recordWin();
    moveOn();
}

// Works out what this win adds to the level's record. Only a first win or one with more stars
// counts, and it pays the difference: a record of one star and 100 coins beaten by two stars and
// 180 coins credits 80. An equal or lower star count returns before any amount is worked out.
GameWin::Credit GameWin::credit() {
    const std::vector<int> old = LevelsSet::getCurrentLevelRestaurantArray();
    Credit c;
    c.first = old.empty();
    c.record = c.first || element(old, 1) < GS.Current_Stars;
    if (!c.record) return c;
    c.coins = GS.Current_Coins - element(old, 2);
    c.xp = GS.Current_XP - element(old, 3);
    c.gems = GS.Current_Gems - element(old, 4);
    c.customers = GS.customersServed - element(old, 5);
    c.dishes = GS.dishesServed - element(old, 6);
    return c;
}

void GameWin::recordWin() {
    // Must come before the record is overwritten below, since the differences are taken against
    // the old one.
    const Credit c = credit();
    if (c.record) {
        LevelsSet::setCurrentLevelRestaurantArray();
        if (c.first) {
            LevelsSet::setStarsNbrLevels(GS.Current_Stars);
            LevelsSet::setNbrCompletedLevelsPerRestaurant();
            GlobalFunctions::AddPinkGems(1);
        }
        GlobalFunctions::AddGameXP(c.xp);
        GlobalFunctions::AddGems(c.gems);
        GlobalFunctions::AddCoins(c.coins);
        LevelsSet::setTotalCustomersServed(c.customers);
        LevelsSet::setTotalDishesServed(c.dishes);
        GlobalFunctions::setTotalGemsPerRestaurant(c.gems);
        GlobalFunctions::setTotalCoinsPerRestaurant(c.coins);
    }
    // Removed even when the win beat no record, so that settlePendingWin() does not find it again.
    engine::Prefs::DeleteKey(kPendingWin);
    engine::Prefs::Save();
}

void GameWin::storePending() {
    // settlePendingWin() reads these eight values back by position, so the order and the count
    // must change in both places together.
    engine::Prefs::SetIntArray(kPendingWin, {LevelsSet::getCurrentRestaurant(), LevelsSet::getCurrentLevelRestaurant(),
                                             GS.Current_Stars, GS.Current_Coins, GS.Current_XP, GS.Current_Gems,
                                             GS.customersServed, GS.dishesServed});
    engine::Prefs::Save();
}

bool GameWin::settlePendingWin() {
    const std::vector<int> p = engine::Prefs::GetIntArray(kPendingWin);
    if (p.empty()) return false;
    // The order of the tests matters: the size is checked before any element is read, and the
    // restaurant's range before it indexes the table of level counts.
    const bool valid = p.size() == 8 && p[0] >= 1 && p[0] <= GameConstant::RestaurantsNumber && p[1] >= 1 &&
                       p[1] <= GameConstant::RESTAURANT_MAX_LEVELS[static_cast<size_t>(p[0] - 1)];
    if (!valid) {
        engine::Log::write("A stored win left on its screen names no level; it is dropped");
        engine::Prefs::DeleteKey(kPendingWin);
        engine::Prefs::Save();
        return false;
    }
    // The level and its totals are put back where recordWin() and advance() read them, so a stored
    // win takes the same path as one confirmed on the screen. The gems were stored after settling
    // and are not reduced again.
    engine::Prefs::SetInt("currentRestaurant", p[0]);
    engine::Prefs::SetInt("currentRestaurantLevel", p[1]);
    GS.Current_Stars = p[2];
    GS.Current_Coins = p[3];
    GS.Current_XP = p[4];
    GS.Current_Gems = p[5];
    GS.customersServed = p[6];
    GS.dishesServed = p[7];
    GS.currentLevel = p[1];
    recordWin();
    // The result is ignored because no scene is loaded here; only the stored progress moves on.
    advance(p[0], p[1]);
    engine::Prefs::Save();
    engine::Log::write("The win of restaurant " + std::to_string(p[0]) + " level " + std::to_string(p[1]) +
                       ", left on its screen, is recorded");
    return true;
}

// Shows the wallet as it will stand once the win is recorded: 1000 coins and a credit of 80 show
// as 1080.
void GameWin::showWallet() {
    show(coinsGlobal, GlobalFunctions::FormatAmount(GlobalFunctions::GetCoins() + credit().coins));
}

// Moves the stored progress past level l of restaurant r and returns whether to play on without
// the map. After the restaurant's last level the level number stays and the new-restaurant popup
// is flagged instead. Restaurants count from 1 and the table from 0, so r must be at least 1.
bool GameWin::advance(int r, int l) {
    if (l == GameConstant::RESTAURANT_MAX_LEVELS[static_cast<size_t>(r - 1)]) {
        engine::Prefs::SetInt("NewRestaurantUnlockedPopup", 1);
        engine::Prefs::Save();
        return false;
    }
    const bool straightOn = GS.currentLevel <= 1 && r == 1;
    // Levels 4, 6, 8 and so on flag the kitchen upgrade; level 2 is even but too early.
    if (!straightOn && l % 2 == 0 && l >= 4) engine::Prefs::SetInt("showKitchenUpgrade", 1);
    LevelsSet::SetCurrentRestaurantLevel(l + 1);
    return straightOn;
}

void GameWin::moveOn() {
    // Clamped because advance() uses the number as a table index.
    const int r = std::clamp(LevelsSet::getCurrentRestaurant(), 1, GameConstant::RestaurantsNumber);
    if (advance(r, LevelsSet::getCurrentLevelRestaurant())) OnNextBtnClick();
    else LevelEnd::loadScene(this, "Map");
}

void GameWin::Replay() {
    LevelEnd::buttonClick();
    // Replaying forfeits this win, as the button says.
    engine::Prefs::DeleteKey(kPendingWin);
    engine::Prefs::Save();
    LevelEnd::loadScene(this, world().sceneName());
}

// Loads the same scene again; on the way from moveOn(), advance() has already set the next level.
void GameWin::OnNextBtnClick() { LevelEnd::loadScene(this, world().sceneName()); }
