/*
 * Runs a kitchen clock through up to two phases, cooking and then burning, measured by the same
 * _timeCook and _timeNum with isDone telling them apart. Enabling the node starts a cook, update()
 * advances it only while the level is playing, and endCookPhase() decides by _foodOption whether
 * the clock stays for the burn phase or hides itself. Hiding the node is how timing ends, so
 * stations start the next cook by showing it again. Sounds go through one source on the parent,
 * which outlasts the hidden clock.
 */
#include "level/kitchen/CookingTimer.h"

#include "audio/SettingSoundMusic.h"
#include "audio/SoundManager.h"
#include "data/GameSetting.h"
#include "level/customers/RestaurantManager.h"
#include "level/kitchen/AnimationClip.h"
#include "level/kitchen/TappableCookedItem.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/TappableItems.h"
#include "level/kitchen/TutorialController.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"

#include <algorithm>

namespace {

engine::Image* childImage(engine::Node* n, const char* name) {
    engine::Node* c = n->childByName(name);
    return c ? c->getComponent<engine::Image>() : nullptr;
}

} // namespace

void CookingTimer::awake() {
    // Only empty handles are looked up by name, so pictures assigned beforehand are kept.
    if (!imgClockEmpty) imgClockEmpty = childImage(node(), "ImgClockEmpty");
    if (!imgClockFull) imgClockFull = childImage(node(), "ImgClockFull");
    if (!imgClock) imgClock = childImage(node(), "ImgClock");
    engine::Node* holder = node()->parent();
    if (!imgFood && holder) imgFood = holder->getComponent<engine::Image>();
}

void CookingTimer::getCurrentInteriorLevels() {
    TablesLvl = engine::Prefs::GetInt("Tables_" + std::to_string(GS.currentRestaurant));
    tablesTimeInfo = InteriorUpgradeDB::findOrCreate(world()).getInteriorUpgrade("Tables", TablesLvl);
}

void CookingTimer::onEnable() {
    isDone = false;
    _timeCook = 0;
    setFill(0);
    // start() takes tablesTimeInfo.extratime off the cooking time, so it relies on this read
    // having been made.
    getCurrentInteriorLevels();
    engine::Node* holder = node()->parent();
    // The cola cup pours once; every other station's sound runs until the food is done.
    playSound(sound_cooking, !(holder && holder->name == "Coke"));
    // Smoke is made only for cooked food with no cooking effect of its own. The previous one goes
    // first, or each new cook would add another.
    if (_foodOption == CookedFood && !_cookEffect && holder) {
        if (engine::Node* old = burnSmoke.get()) old->destroy();
        burnSmoke = world().instantiate("Game/burnSmoke", holder);
        if (engine::Node* s = burnSmoke.get()) s->localScale = {1, 1};
    }
    if (engine::Node* fx = _cookEffect.get()) {
        if (!hideCookEffect) AnimationClip::restart(fx);
        fx->setActive(true);
    }
    // While cooking, the food is fully transparent and the pan's picture stands in for it;
    // endCookPhase() reverses both.
    if (withCustomFadeEffect && !PanInitialImg.empty() && !PanNewImg.empty()) {
        if (engine::Image* food = imgFood.get()) food->color = {1, 1, 1, 0};
        if (engine::Image* pan = panImage()) pan->picture = PanNewImg;
    }
    if (GS.fastCookBoostActive)
        setClockPictures("Graphics/INGAME Top GUI/clock3", "Graphics/INGAME Top GUI/clock3-empty",
                         "Graphics/INGAME Top GUI/clock3-full");
}

void CookingTimer::onDisable() {
    // A clock taken off its food stops the cooking loop; a done or burn sound already started plays out.
    if (engine::AudioSource* a = audio.get(); a && a->loop) a->Stop();
}

void CookingTimer::start() {
    // The cuts are made to _timeNum itself, so they shorten cooking and burning alike and stay for
    // later cooks. With 8 seconds, an extratime of 1.5 and the boost, each phase lasts 8 - 1.5 - 1
    // = 5.5 seconds at normal pace.
    _timeNum -= tablesTimeInfo.extratime;
    if (GS.fastCookBoostActive && !fastCookEnabled) {
        fastCookEnabled = true;
        _timeNum -= 1.0f;
    }
}

void CookingTimer::update() {
    const GameSetting::GameState state = GS._gameState;
    const bool playing = state == GameSetting::isPlaying;
    // Done before the early return below, so that leaving the playing state silences the sound and
    // coming back resumes it.
    if (engine::AudioSource* a = audio.get()) playing ? a->UnPause() : a->Pause();
    if (_foodOption == CookedFood)
        if (engine::Node* smoke = burnSmoke.get()) {
            // Smoke is hidden only when paused or over; in other states it is shown again if
            // something hid it.
            if (state == GameSetting::isPause || state == GameSetting::isGameover)
                smoke->setActive(false);
            else if (!smoke->activeSelf())
                smoke->setActive(true);
        }
    if (!playing) return;

    // The faster option shortens cooking and stretches burning. With _timeNum at 7, the food is
    // done after 7 / 3.5 = 2 seconds and the burn phase ends about 7 / 0.65 = 10.8 seconds later.
    const float pace = fasterTimingBeforeDone ? (isDone ? 0.65f : 3.5f) : 1.0f;
    _timeCook += pace * world().time().deltaTime;
    // The fill is the share of the phase gone by, so it is full exactly when the phase ends.
    const bool wasFull = fill_ >= 1;
    setFill(_timeNum > 0 ? _timeCook / _timeNum : 1);
    // Plays only on the frame the fill reaches 1. A clock that stays full, as on a plate, does not
    // repeat it.
    if (fill_ >= 1 && !wasFull) playSound(sound_done, false);
    if (_timeCook < _timeNum) return;
    if (!isDone)
        endCookPhase();
    else
        endBurnPhase();
}

void CookingTimer::endCookPhase() {
    // The count starts over because the burn phase is measured from zero against the same
    // _timeNum.
    _timeCook = 0;
    setClockPictures("Graphics/INGAME Top GUI/clock2", "Graphics/INGAME Top GUI/clock2_empty",
                     "Graphics/INGAME Top GUI/clock2_full");
    setFill(0);
    isDone = true;
    TappableItems* station = node()->parent() ? node()->parent()->getComponent<TappableItems>() : nullptr;
    switch (_foodOption) {
    case CookedFood:
        FireBall = world().instantiate("Game/FireBall", node(), {0, 40, 0});
        if (engine::Node* marker = FireBall.get()) {
            marker->localScale = {1, 1};
            marker->setAsFirstSibling();
        }
        break;
    case Drinks:
        setClockPictures("Graphics/INGAME Top GUI/clock1", "Graphics/INGAME Top GUI/clock1_empty",
                         "Graphics/INGAME Top GUI/clock1_full");
        // Hiding the clock here means a drink has no burn phase; onEnable() clears isDone for the
        // next one.
        node()->setActive(false);
        break;
    case FoodWithChildren:
    case ShowAllChildren:
        // Reset before the clock hides, so the station's items appear with the timer back in its
        // cooking state.
        ResetTimer();
        if (station) _foodOption == FoodWithChildren ? station->showSingleItems() : station->showAllItems();
        node()->setActive(false);
        break;
    }
    if (engine::Image* target = foodToReplaceWhenCooked.get(); target && !imgToReplaceWhenCooked.empty())
        target->picture = imgToReplaceWhenCooked;
    if (engine::Node* fx = _cookEffect.get(); fx && hideCookEffect) fx->setActive(false);
    if (withCustomFadeEffect && !PanInitialImg.empty() && !PanNewImg.empty()) {
        if (engine::Image* food = imgFood.get()) food->color = {1, 1, 1, 1};
        if (engine::Image* pan = panImage()) pan->picture = PanInitialImg;
    }
    // With the burn boost the clock hides as soon as the food is done, so the burn phase does not
    // run. Food on a plate keeps its clock, since endBurnPhase() returns early for it anyway.
    if (GS.burnBoostActive && !parentIsPlate()) {
        if (engine::Node* smoke = burnSmoke.get()) {
            smoke->setActive(false);
            smoke->destroy();
        }
        node()->setActive(false);
    }
}

void CookingTimer::endBurnPhase() {
    // update() calls this on every playing frame once the time is up and the clock is still shown,
    // so the guard keeps a burn from being counted twice and spares plated food.
    if (isBurned || parentIsPlate()) return;
    // In the tutorial the food does not burn; the clock just goes away.
    if (auto* t = TutorialController::instance.get(); t && t->isTutorial) {
        node()->setActive(false);
        return;
    }
    engine::Node* holder = node()->parent();
    SoundManager::PlaySound(holder ? holder : node(), "Sound/meat_burn");
    if (engine::Image* food = imgFood.get()) {
        // Food without a burned picture is darkened instead, to about 12 per cent of full
        // brightness.
        if (imgBurned.empty())
            food->color = {30 / 255.f, 30 / 255.f, 30 / 255.f, 1};
        else
            food->picture = imgBurned;
    }
    isBurned = true;
    // The food's tappable item keeps its own burned flag, separate from the clock's, so both have
    // to be set.
    if (engine::Image* food = imgFood.get())
        if (auto* item = food->node()->getComponent<TappableCookedItem>()) item->isBurned = true;
    // Counted before the win or lose check below, so that the check runs with this burn included.
    GS.foodBurned += 1;
    if (GS.levelType == 3)
        if (RestaurantManager* m = RestaurantManager::instance.get()) m->checkGameWinGameLose();
    node()->setActive(false);
    if (engine::Node* fx = _cookEffect.get(); fx && _foodOption == CookedFood && hideCookEffect)
        fx->setActive(false);
}

// Puts the clock back at the start of cooking without showing or hiding it. _timeNum is left
// alone, so reductions made in start() still hold.
void CookingTimer::ResetTimer() {
    isDone = false;
    isBurned = false;
    _timeCook = 0;
    setFill(0);
    if (engine::Image* food = imgFood.get()) food->color = {1, 1, 1, 1};
    setClockPictures("Graphics/INGAME Top GUI/clock1", "Graphics/INGAME Top GUI/clock1_empty",
                     "Graphics/INGAME Top GUI/clock1_full");
    if (engine::Node* marker = FireBall.get()) marker->destroy();
}

void CookingTimer::setClockPictures(const char* frame, const char* empty, const char* full) {
    if (engine::Image* i = imgClock.get()) i->picture = frame;
    if (engine::Image* i = imgClockEmpty.get()) i->picture = empty;
    if (engine::Image* i = imgClockFull.get()) i->picture = full;
}

void CookingTimer::setFill(float f) {
    // A frame usually overshoots the end of a phase: 5.02 of 5 seconds gives 1.004, which is held
    // at 1. The unclamped _timeCook is what ends the phase.
    fill_ = std::clamp(f, 0.f, 1.f);
    if (engine::Image* i = imgClockFull.get()) i->fillAmount = fill_;
}

// One source serves all the clock's sounds, so a new clip replaces the one playing; the done sound
// thereby ends the cooking loop.
void CookingTimer::playSound(const std::string& clip, bool loop) {
    // The source lives on the parent: the clock hides itself as a phase ends, and hiding it would cut
    // off the sound that marks that end. Made on first use, since adding it wakes the parent's subtree.
    if (!audio) {
        engine::Node* holder = node()->parent();
        engine::AudioSource* made = (holder ? holder : node())->addComponent<engine::AudioSource>();
        audio = made;
    }
    engine::AudioSource* a = audio.get();
    if (!a) return;
    a->clip = clip;
    a->loop = loop;
    a->setVolume(SettingSoundMusic::volumSound);
    a->Play();
}

bool CookingTimer::parentIsPlate() const {
    return node()->parent() && node()->parent()->getComponent<TappableDish>();
}

// The pan is the node directly above the food picture. Null when there is no food, no parent or no
// image on it, and callers then leave the pan unchanged.
engine::Image* CookingTimer::panImage() const {
    engine::Image* food = imgFood.get();
    engine::Node* pan = food ? food->node()->parent() : nullptr;
    return pan ? pan->getComponent<engine::Image>() : nullptr;
}
