/*
 * Runs the outfit cards, which show whether an outfit is worn, usable or for sale, and stores the
 * player's choice. A card works out its state from the stored "PlayerSkin" number, its own unlock
 * key and the player's progress. Buying and using both store the new number and then call
 * afterUse(), which resets the character's skeleton and refreshes all the cards, so the one worn
 * before loses its mark.
 */
#include "meta/DressUp.h"

#include "data/GameConstant.h"
#include "meta/GiftSkin.h"
#include "meta/SettingsLanguage.h"
#include "platform/Localisation.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"

#include <algorithm>

using engine::Prefs;

namespace {
void show(const engine::Handle<engine::Node>& n, bool on) {
    if (engine::Node* live = n.get()) live->setActive(on);
}

void setText(engine::Node* n, const std::string& s) {
    if (!n) return;
    if (auto* t = n->getComponent<engine::Text>()) t->text = s;
}
} // namespace

void SetPlayerSkin::start() { SetSkin(); }

void SetPlayerSkin::SetSkin() {
    if (engine::SkeletonAnimation* s = skeleton.get()) s->setToSetupPose();
}

void DressUpCards::awake() {
    LeanLocPrefab::languageChanged.connect(this, [this] { ResetAllCards(); });
}

void DressUpCards::ResetAllCards() {
    for (const auto& h : Cards)
        if (engine::Node* n = h.get())
            if (auto* c = n->getComponent<CardSetPlayerSkin>()) c->ShowBtnsAndTexts();
}

// A stored number outside 1 to skins falls back to outfit 1: with 5 outfits, both 0 and 6 give 1.
int CardSetPlayerSkin::wornSkin(int skins) {
    int s = Prefs::GetInt("PlayerSkin");
    return s < 1 || s > skins ? 1 : s;
}

void CardSetPlayerSkin::start() {
    // Must come before the refresh, which compares this number with the worn one and builds the
    // unlock key from it.
    SkinNbr = GiftSkin::skinNumberOf(node()->name);
    ShowBtnsAndTexts();
}

void CardSetPlayerSkin::ShowBtnsAndTexts() {
    currentLevel = LevelsSet::getCurrentLevelRestaurant();
    currentRestaurant = LevelsSet::getCurrentRestaurant();
    CurrentSkinNbr = Prefs::GetInt("PlayerSkin");
    // All three buttons are hidden first, so each path below has only to show its own.
    show(useBtn, false);
    show(currentBtn, false);
    show(buyBtn, false);
    if (SkinNbr == CurrentSkinNbr) {
        show(currentBtn, true);
        return;
    }
    // Ownership is the presence of the key; its value is not read.
    const bool owned = Prefs::HasKey("PlayerSkinUnlocked" + std::to_string(SkinNbr));
    const std::string unlockAt = engine::Localisation::translate("Unlock at Level") + std::to_string(LvlToUnlock);
    // The buy button is offered only until the unlock point is passed; after that the outfit can
    // be used without paying.
    if (!owned && !GiftSkin::targetPassed(RestaurantToUnlock, LvlToUnlock)) {
        setText(Title.get(), unlockAt + engine::Localisation::translate("DressUpRestaurant") +
                                 std::to_string(RestaurantToUnlock));
        if (engine::Node* b = buyBtn.get()) setText(b->find("GemsPrice"), std::to_string(GemsCost));
        show(buyBtn, true);
        return;
    }
    // An owned outfit needs no unlock point; clear what a locked refresh wrote.
    setText(Title.get(), owned ? "" : unlockAt);
    show(useBtn, true);
}

void CardSetPlayerSkin::buySkin() {
    const std::string n = std::to_string(SkinNbr);
    if (!GlobalFunctions::checkEnoughGems(GemsCost)) return;
    const int skin = SkinNbr;
    // The unlock and the new worn number are written in the purchase's callback, and a purchase
    // that fails returns before anything is refreshed.
    if (!GlobalFunctions::Purchase(0, GemsCost, [&] {
            Prefs::SetInt("PlayerSkinUnlocked" + n, 1);
            Prefs::SetInt("PlayerSkin", skin);
        }))
        return;
    afterUse();
}

void CardSetPlayerSkin::SetSkin() {
    Prefs::SetInt("PlayerSkin", SkinNbr);
    Prefs::Save();
    afterUse();
}

// Call it after "PlayerSkin" is stored, because the cards read that value again to decide which is
// worn.
void CardSetPlayerSkin::afterUse() {
    if (engine::Node* c = Character.get())
        if (auto* s = c->getComponent<SetPlayerSkin>()) s->SetSkin();
    // The leading :: is needed because the member DressUpCards hides the class of the same name
    // here.
    if (engine::Node* d = DressUpCards.get())
        if (auto* cards = d->getComponent<::DressUpCards>()) cards->ResetAllCards();
}
