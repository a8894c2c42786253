/*
 * Freezes a running level, sells one pack of boosters for gems and then lets the level go on.
 * open() records the game state and time scale once, and start() calls it again before filling in
 * pictures and texts, so the order of the two does not matter. A completed purchase and
 * ContinueGame() both end in close(), which undoes the pause and destroys the node. A refused
 * purchase shows a message and leaves the popup, and the pause, in place.
 */
#include "level/kitchen/PowerBoosterPopup.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "level/kitchen/PowerBooster.h"
#include "platform/Localisation.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"

#include <algorithm>

using engine::Prefs;

namespace {

void clickSound() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

void setText(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.get()) text->text = s;
}

bool ended(GameSetting::GameState s) {
    return s == GameSetting::isGameover || s == GameSetting::isGameWin;
}

/// The term's text with every "{n}" replaced by n.
std::string withNumber(const std::string& term, int n) {
    std::string s = engine::Localisation::translate(term);
    // The search resumes where the number was put in; digits never contain "{n}", so the loop
    // ends. "Need {n} gems" with 50 becomes "Need 50 gems".
    for (size_t at = s.find("{n}"); at != std::string::npos; at = s.find("{n}", at))
        s.replace(at, 3, std::to_string(n));
    return s;
}

// Indexed by PowerBoosterType - 1, like kDescriptions, so both must keep the order of
// PowerBooster::Type.
const char* const kNames[] = {"PowerBoosterCandyName", "PowerBoosterUniversalFoodName",
                              "PowerBoosterFastBootsName"};
const char* const kDescriptions[] = {"PowerBoosterCandyInfo", "PowerBoosterUniversalFoodInfo",
                                     "PowerBoosterFastBootsInfo"};

} // namespace

void PowerBoosterPopup::open() {
    // A second call would record isPause and time scale 0 as the state to return to, and close()
    // would then leave the level frozen.
    if (frozen_) return;
    frozen_ = true;
    stateBefore_ = GS._gameState;
    timeScaleBefore_ = world().time().timeScale;
    // An ended level is left as it is: pausing it would only give the close something to undo wrongly.
    if (ended(stateBefore_)) return;
    GS._gameState = GameSetting::isPause;
    world().setTimeScale(0);
}

void PowerBoosterPopup::start() {
    open();
    // Type 2 gives index 1, universal food. The default type 0 gives -1, which leaves pictures,
    // title and description as the scene has them.
    const int kind = PowerBoosterType - 1;
    if (kind >= 0 && kind < 3) {
        if (static_cast<size_t>(kind) < PowerBoosterImages.size())
            for (auto& slot : PowerBoosterPopupImages)
                if (engine::Image* img = slot.get())
                    img->picture = PowerBoosterImages[static_cast<size_t>(kind)];
        setText(Title, engine::Localisation::translate(kNames[kind]));
        setText(Description, engine::Localisation::translate(kDescriptions[kind]));
    }
    setText(PowerBoosterValue, "x" + std::to_string(GameConstant::PowerBoosterValue));
    setText(PowerBoosterGemPrice, std::to_string(GameConstant::PowerBoosterGemPrice));
    if (engine::Node* m = Message.get()) m->setActive(false);
}

void PowerBoosterPopup::showMessage(const std::string& s) {
    engine::Node* m = Message.get();
    if (!m) return;
    // The node's own text wins over the child's; the box is shown even when neither exists.
    engine::Text* t = m->getComponent<engine::Text>();
    if (!t)
        if (engine::Node* child = m->childByName("Text")) t = child->getComponent<engine::Text>();
    if (t) t->text = s;
    m->setActive(true);
}

void PowerBoosterPopup::buyPowerBooster() {
    clickSound();
    const std::string key = PowerBooster::storedKey(PowerBoosterType);
    if (key.empty()) return;
    const int price = GameConstant::PowerBoosterGemPrice;
    // A count below 0 read from an old profile does not eat into the pack.
    const int count = std::max(0, Prefs::GetInt(key)) + GameConstant::PowerBoosterValue;
    // A failed gem check skips Purchase altogether. The new count is written only by the callback,
    // so that refusal leaves the stored count alone.
    if (!GlobalFunctions::checkEnoughGems(price) ||
        !GlobalFunctions::Purchase(0, price, [&] { Prefs::SetInt(key, count); })) {
        showMessage(withNumber("PowerBoosterNotEnoughGems", price));
        return;
    }
    // The count is already stored here, so the opening button can reread it before this popup
    // goes.
    if (engine::Node* b = PowerBoosterButton.get())
        if (auto* button = b->getComponent<PowerBooster>()) button->SetBoosterData();
    close();
}

void PowerBoosterPopup::ContinueGame() {
    clickSound();
    close();
}

void PowerBoosterPopup::close() {
    // A level paused before the popup opened gets isPause and its earlier time scale back, so it
    // stays paused.
    if (frozen_ && !ended(stateBefore_) && GS._gameState == GameSetting::isPause) {
        // Only the pause this popup set is undone: a level that ended meanwhile stays ended.
        GS._gameState = stateBefore_;
        world().setTimeScale(timeScaleBefore_);
    }
    frozen_ = false;
    node()->destroy();
}
