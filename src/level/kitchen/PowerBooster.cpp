/*
 * Runs a booster button: a tap goes through Use to the handler of its type, which spends one
 * booster and applies it only after checking that the level is not over, that the stored count is
 * above zero and that the boost would change something. An empty stock opens the purchase popup,
 * and a tap that would be wasted shows a timed hint. The count in Prefs decides; BoosterValue is a
 * copy that SetBoosterData refreshes together with the badge.
 */
#include "level/kitchen/PowerBooster.h"

#include "audio/SoundManager.h"
#include "data/GameSetting.h"
#include "level/customers/CountTimeOrder.h"
#include "level/customers/PlayerController.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/PowerBoosterPopup.h"
#include "level/kitchen/TappableDish.h"
#include "platform/Button.h"
#include "platform/Localisation.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "platform/World.h"

using engine::Prefs;

namespace {

bool shown(const engine::Handle<engine::Node>& n) {
    return n && n->activeInHierarchy();
}

engine::Text* textOf(engine::Node* n) {
    // The label may be the text node itself or a holder with a child named "Text"; null in gives
    // null out.
    if (!n) return nullptr;
    if (auto* t = n->getComponent<engine::Text>()) return t;
    engine::Node* child = n->childByName("Text");
    return child ? child->getComponent<engine::Text>() : nullptr;
}

void clickSound() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

/// Customers showing their order banner, whose patience is running.
std::vector<PlayerController*> waitingCustomers(engine::World& w) {
    std::vector<PlayerController*> out;
    for (engine::Node* n : w.findAllWithTag("Player")) {
        auto* c = n->getComponent<PlayerController>();
        if (c && n->activeInHierarchy() && !c->hideOrderBanner && shown(c->_OrderBanner)) out.push_back(c);
    }
    return out;
}

/// A hand of the chef holds a main-order plate that does not serve everything yet. A side-order item
/// only ever answers a side order, so making it universal would change nothing.
bool carriesPlainPlate(const mainCharacter& chef) {
    for (const auto& hand : chef.Hands) {
        if (!shown(hand)) continue;
        auto* slot = hand->getComponent<TappableDish>();
        if (!slot || slot->isUniversal) continue;
        // When another dish lies over the hand's slot, that dish is judged, otherwise the slot
        // itself.
        TappableDish* carried =
            slot->hasDishOver && slot->DishOver ? slot->DishOver->getComponent<TappableDish>() : slot;
        const Dish* d = carried ? carried->initialDish : nullptr;
        // A plate without an initial dish counts as plain too; only a known CookieType dish is
        // passed over.
        if (!d || d->foodType != Dish::FoodType::CookieType) return true;
    }
    return false;
}

} // namespace

std::string PowerBooster::storedKey(int type) {
    switch (type) {
    case Candy:
        return "PowerBoosterCandy";
    case UniversalFood:
        return "PowerBoosterUniversalFood";
    case FastBoots:
        return "PowerBoosterFastBoots";
    default:
        // The empty key tells SetBoosterData to leave the count of an unknown type alone.
        return {};
    }
}

void PowerBooster::awake() {
    if (auto* button = node()->getComponent<engine::Button>()) button->addListener(this, [this] { Use(); });
}

void PowerBooster::start() {
    SetBoosterData();
    if (!mainCharacter)
        if (::mainCharacter* m = ::mainCharacter::find()) mainCharacter = m->node();
}

void PowerBooster::Use() {
    switch (PowerBoosterType) {
    case Candy:
        UseCandy();
        break;
    case UniversalFood:
        UseUniversalFood();
        break;
    case FastBoots:
        UseFastBoots();
        break;
    default:
        break;
    }
}

void PowerBooster::SetBoosterData() {
    const std::string key = storedKey(PowerBoosterType);
    // Without a stored entry BoosterValue keeps what it already holds, so a preset count still
    // shows on the badge.
    if (!key.empty() && Prefs::HasKey(key)) BoosterValue = Prefs::GetInt(key);
    const bool some = BoosterValue > 0;
    if (engine::Node* label = PowerBoosterNbr.get()) {
        if (engine::Text* t = textOf(label)) t->text = std::to_string(BoosterValue);
        label->setActive(some);
    }
    if (engine::Node* plus = PowerBoosterPlus.get()) plus->setActive(!some);
}

bool PowerBooster::levelOver() const {
    return GS._gameState == GameSetting::isGameover || GS._gameState == GameSetting::isGameWin;
}

::mainCharacter* PowerBooster::chef() const {
    // Falls through to the lookup both when no node is set and when the node has no chef
    // component.
    if (mainCharacter)
        if (auto* m = mainCharacter->getComponent<::mainCharacter>()) return m;
    return ::mainCharacter::find();
}

// Expects the count the caller has just read and found above zero: a stored 3 is written back as 2
// and saved, and SetBoosterData then reads that 2 into BoosterValue and the badge.
void PowerBooster::spend(int stored) {
    BoosterValue = stored;
    Prefs::SetInt(storedKey(PowerBoosterType), stored - 1);
    Prefs::Save();
    SetBoosterData();
}

void PowerBooster::UseCandy() {
    clickSound();
    if (levelOver()) return;
    const int stored = Prefs::GetInt(storedKey(Candy));
    if (stored <= 0) return openPurchasePopup();
    const std::vector<PlayerController*> waiting = waitingCustomers(world());
    // Checked before spending, so a tap with nobody waiting costs nothing.
    if (waiting.empty()) return say("PowerBoosterNoCustomer");
    spend(stored);
    for (PlayerController* c : waiting) {
        CountTimeOrder* bar = c->orderTimer();
        if (bar) bar->ResetTime = true;
        c->_timeLeft = 0;
        if (engine::Node* fx = c->RefillEffect.get()) {
            fx->setActive(true);
            continue;
        }
        // Without an authored refill effect, candies burst out of the bar that was filled.
        engine::Node* at = bar && bar->node()->parent() ? bar->node()->parent() : c->_OrderBanner.get();
        // The banner is a usable fallback parent, since waitingCustomers lists only customers
        // whose banner is active.
        if (engine::Node* burst = world().instantiate("Game/CandyRefill", at)) burst->setActive(true);
    }
}

void PowerBooster::UseUniversalFood() {
    clickSound();
    if (levelOver()) return;
    const int stored = Prefs::GetInt(storedKey(UniversalFood));
    if (stored <= 0) return openPurchasePopup();
    ::mainCharacter* m = chef();
    // The plate test comes before spend, so empty hands, a side-order item or an already universal
    // plate cost no booster.
    if (!m || !carriesPlainPlate(*m)) return say("PowerBoosterNoPlate");
    spend(stored);
    m->CreateUniversalFood();
}

void PowerBooster::UseFastBoots() {
    clickSound();
    if (levelOver()) return;
    // Tested before the count, so with the boots already on even an empty stock gives the hint and
    // not the purchase popup.
    if (GS.rollerActive) return say("PowerBoosterBootsOn");
    const int stored = Prefs::GetInt(storedKey(FastBoots));
    if (stored <= 0) return openPurchasePopup();
    spend(stored);
    // The flag is set before the chef refreshes his animation, and it stays set when no chef is
    // found.
    GS.rollerActive = true;
    if (::mainCharacter* m = chef()) m->SetCharacterAnimation();
}

void PowerBooster::openPurchasePopup() {
    SetBoosterData(); // the count may have run out elsewhere; the badge shows it before the popup does
    engine::World& w = world();
    engine::Node* canvas = w.findWithTag("Canvas");
    // One purchase at a time: a second tap while it opens adds nothing.
    if (canvas)
        if (engine::Node* open = canvas->childByName("PowerBoosterPopup"); open && open->alive()) return;
    engine::Node* n = w.instantiate("Game/PowerBoosterPopup", canvas);
    auto* popup = n ? n->getComponent<PowerBoosterPopup>() : nullptr;
    if (!popup) return;
    // The popup gets its booster type and this button before open runs, so both are in place when
    // it opens.
    popup->PowerBoosterType = PowerBoosterType;
    popup->PowerBoosterButton = node();
    popup->open();
    n->setActive(true);
}

void PowerBooster::say(const std::string& term) {
    engine::Node* hint = Hint.get();
    engine::Text* t = textOf(hint);
    if (!t) return;
    t->text = engine::Localisation::translate(term);
    hint->setActive(true);
    // Each hint takes the next serial. If hint 1 is followed by hint 2 before its time is up, the
    // first callback finds 1 against 2 and leaves the newer hint showing. Comparing the text as
    // well spares a label that something else has rewritten meanwhile.
    const int serial = ++hintSerial_;
    const std::string said = t->text;
    // Real time: the hint also goes while the level stands still; a newer hint keeps its own time.
    invoke(
        hintSeconds,
        [this, serial, said] {
            engine::Text* shownText = textOf(Hint.get());
            if (serial == hintSerial_ && shownText && shownText->text == said) Hint->setActive(false);
        },
        true);
}

std::string PowerBooster::hintShown() const {
    engine::Text* t = textOf(Hint.get());
    // A hidden hint gives an empty string, although its label still holds the last text.
    return t && shown(Hint) ? t->text : std::string();
}
