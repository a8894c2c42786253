/*
 * Holds the game paused while the player reads the goal and prepares boosters, then releases it.
 * Opening loads the stored booster counts and fills the texts and panels from them and from the
 * level's settings. A tap on a booster looks it up by name in one shared table, checks that its
 * button is showing, and updates the profile, the panel and, on use, the level's flag. Closing
 * sets the game state to playing, restores the time scale and marks the plates that profit from
 * the booster.
 */
#include "map/MissionPopup.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "data/GameSetting.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/TutorialController.h"
#include "level/kitchen/UnlockItem.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"

#include <algorithm>

using engine::Prefs;

namespace {

// A time limit or level type 2 gives the timed wording, and that test comes first, so a timed
// level of type 3 or 4 does not mention its extra rule.
std::string goalText() {
    if (GS.TIME_LEVEL > 0 || GS.levelType == 2)
        return "Earn " + std::to_string(GS.STAR1) + " coins in " + std::to_string(GS.TIME_LEVEL) + " seconds";
    std::string goal = "Earn " + std::to_string(GS.STAR1) + " coins from " + std::to_string(GS.CUS_NUM) + " customers";
    if (GS.levelType == 3) goal += ", burn nothing";
    if (GS.levelType == 4) goal += ", let nobody leave";
    return goal;
}

// One row per booster. The member pointers say which GameSetting flag it switches on and which
// popup field holds its opening count, so the same code serves every row.
struct Booster {
    const char* key;   ///< its stored count
    const char* panel; ///< its panel under "Panel/Boosters"
    int showLevel;     ///< first level of restaurant 1 that offers it
    int gemCost;
    int onPurchase;
    bool GameSetting::*flag;
    int MissionPopup::*openValue;
};

// Key and panel name can differ: "fastCookBoost" is shown on the panel "fastCooking". Callers pass
// the key.
constexpr Booster kBoosters[] = {
    {"noBurnBoost", "noBurnBoost", GameConstant::noBurnBoostLevelShow, GameConstant::noBurnBoostGemCost,
     GameConstant::noBurnBoostValueOnPurchase, &GameSetting::burnBoostActive, &MissionPopup::noBurnBoostValue},
    {"profitBoost", "profitBoost", GameConstant::profitBoostLevelShow, GameConstant::profitBoostGemCost,
     GameConstant::profitBoostValueOnPurchase, &GameSetting::profitBoostActive, &MissionPopup::profitBoostValue},
    {"fastCookBoost", "fastCooking", GameConstant::fastCookBoostLevelShow, GameConstant::fastCookBoostGemCost,
     GameConstant::fastCookBoostValueOnPurchase, &GameSetting::fastCookBoostActive,
     &MissionPopup::fastCookingValue},
};

// Null for an unknown name; UseBooster and BuyBooster then return without any effect.
const Booster* booster(const std::string& name) {
    for (const Booster& b : kBoosters)
        if (name == b.key) return &b;
    return nullptr;
}

/// Restaurant 1 brings its boosters in one by one; every later restaurant offers all of them.
bool offered(const Booster& b) { return GS.currentRestaurant > 1 || GS.currentLevel >= b.showLevel; }

void setActiveAt(engine::Node* root, const std::string& path, bool on) {
    if (engine::Node* n = root ? root->find(path) : nullptr) n->setActive(on);
}

/// Shows the profit mark of every plate in play under n that has one.
void showProfitMarks(engine::Node* n) {
    // Only unlocked plates get the mark; the search goes on below a plate either way, so nested
    // ones are found too.
    if (auto* plate = n->getComponent<TappableDish>())
        if (engine::Node* mark = plate->ProfitBioImage.get(); mark && UnlockItem::isUnlocked(n)) mark->setActive(true);
    for (const auto& child : n->children())
        if (child->alive()) showProfitMarks(child.get());
}

// Looks at the node's own switch, not its parents'; a missing root or node counts as off.
bool activeAt(engine::Node* root, const std::string& path) {
    engine::Node* n = root ? root->find(path) : nullptr;
    return n && n->activeSelf();
}

} // namespace

void MissionPopup::awake() {
    // The pause lasts until hideMissionPopup sets isPlaying.
    GS._gameState = GameSetting::isPause;
    engine::Node* n = node();
    // Must run before showBoosters, which picks buy or use from these fields. Later taps read the
    // stored count again instead.
    for (const Booster& b : kBoosters) this->*b.openValue = Prefs::GetInt(b.key);
    engine::setTextAt(n, "Panel/Title", "Level " + std::to_string(GS.currentLevel));
    engine::setTextAt(n, "Panel/Goal", goalText());
    for (int i = 1; i <= 3; ++i) {
        int target = i == 1 ? GS.STAR1 : i == 2 ? GS.STAR2 : GS.STAR3;
        engine::setTextAt(n, "Panel/Stars/Star" + std::to_string(i) + "/Value", std::to_string(target));
    }
    showBoosters();
    GlobalFunctions::ShowLevelTypes(n->find("Panel/LevelType"));
    // These levels' lessons are this popup's boosters, so their tutorial starts while it is open.
    if (GS.currentRestaurant == 1 && GS.currentLevel >= 5 && GS.currentLevel <= 7)
        if (TutorialController* t = TutorialController::get()) t->forceTutorialShow = true;
}

void MissionPopup::showBoosters() {
    for (const Booster& b : kBoosters) {
        if (!offered(b)) continue; // keeps its locked look
        engine::Node* panel = node()->find(std::string("Panel/Boosters/") + b.panel);
        if (!panel) continue;
        setActiveAt(panel, "Locker", false);
        // A count of 0 or less offers the pack at its gem price; a count of 2 shows "X2" and the
        // use button. The two buttons are alternatives, so a booster still in stock cannot be
        // bought here.
        int count = this->*b.openValue;
        if (count <= 0) {
            engine::setTextAt(panel, "btn-buy/cost", std::to_string(b.gemCost));
            setActiveAt(panel, "btn-buy", true);
        } else {
            engine::setTextAt(panel, "currentNumber", "X" + std::to_string(count));
            setActiveAt(panel, "currentNumber", true);
            setActiveAt(panel, "btn-use", true);
        }
    }
}

void MissionPopup::UseBooster(const std::string& boosterType) {
    const Booster* b = booster(boosterType);
    if (!b || !offered(*b)) return;
    engine::Node* panel = node()->find(std::string("Panel/Boosters/") + b->panel);
    // The use button is the booster's once-per-level guard; a count spent elsewhere is not spent twice.
    if (!activeAt(panel, "btn-use") || GS.*(b->flag)) return;
    // Read afresh, since the count may have changed after the popup opened.
    int count = Prefs::GetInt(b->key);
    if (count <= 0) return;
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    // The reduced count is saved before the flag goes on. With 3 in stock, 2 are stored and the
    // panel reads "X2".
    Prefs::SetInt(b->key, count - 1);
    Prefs::Save();
    setActiveAt(panel, "btn-use", false);
    engine::setTextAt(panel, "currentNumber", "X" + std::to_string(count - 1));
    // Lasts beyond the popup: hideMissionPopup reads the profit flag to decide on the marks.
    GS.*(b->flag) = true;
}

void MissionPopup::BuyBooster(const std::string& boosterType) {
    const Booster* b = booster(boosterType);
    if (!b || !offered(*b)) return;
    engine::Node* panel = node()->find(std::string("Panel/Boosters/") + b->panel);
    // The buy button is hidden after a purchase, so a second tap ends here instead of charging
    // again.
    if (!activeAt(panel, "btn-buy")) return;
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    if (!GlobalFunctions::checkEnoughGems(b->gemCost)) {
        engine::setTextAt(node(), "Panel/Message",
                          "Not enough gems: this booster costs " + std::to_string(b->gemCost) + ".");
        setActiveAt(node(), "Panel/Message", true);
        return;
    }
    // Clears the refusal a previous try may have left on screen.
    setActiveAt(node(), "Panel/Message", false);
    // A count below 0 read from an old profile does not eat into the pack.
    int count = std::max(0, Prefs::GetInt(b->key)) + b->onPurchase;
    // The new count is written inside the purchase, so gems and count go together. The callback
    // captures locals by reference and must therefore run before Purchase returns.
    GlobalFunctions::Purchase(0, b->gemCost, [&] { Prefs::SetInt(b->key, count); });
    // The pack is only stocked; the booster stays off until the player taps use.
    setActiveAt(panel, "btn-use", true);
    engine::setTextAt(panel, "currentNumber", "X" + std::to_string(count));
    setActiveAt(panel, "currentNumber", true);
    setActiveAt(panel, "btn-buy", false);
}

void MissionPopup::hideMissionPopup() {
    if (SoundManager* s = SoundManager::instance()) s->Sound_ButtonPlay();
    GS._gameState = GameSetting::isPlaying;
    world().setTimeScale(1);
    // Marks are set at closing because the booster can be switched on right up to the start tap.
    if (GS.profitBoostActive)
        if (engine::Node* canvas = world().findWithTag("Canvas")) showProfitMarks(canvas);
    // Last, as the code above still works through this component.
    node()->destroy();
}
