/*
 * Serves the settings popup and the cross-promotion cards. The settings handlers open addresses
 * taken from DeploymentSettings or give their place to the language list. The promotion button
 * activates its popup, hides the panel behind it and asks for the next card, and Close undoes
 * both. The popup is hidden rather than destroyed, so its card counter carries on from one opening
 * to the next.
 */
#include "meta/Settings.h"

#include "audio/SoundManager.h"
#include "data/DeploymentSettings.h"
#include "level/end/LevelEnd.h"
#include "meta/RatingPopup.h"
#include "meta/SettingsLanguage.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "platform/UrlOpener.h"
#include "platform/World.h"

namespace {

void click() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

// Terms of the localisation: the card's title and line for each of the studio's other games.
const char* const kGames[][2] = {{"CrossPromoGame1", "CrossPromoGame1Line"},
                                 {"CrossPromoGame2", "CrossPromoGame2Line"},
                                 {"CrossPromoGame3", "CrossPromoGame3Line"}};

} // namespace

// Shares the rating popup's escaping, so both mail links are built by the same rules.
std::string Settings::MyEscapeURL(const std::string& url) { return RatingPopup::MyEscapeURL(url); }

// Only the subject and body are escaped; the "?", "&" and "=" between them must stay as they are
// to separate the parts of the link.
std::string Settings::supportMail() {
    return "mailto:" + DeploymentSettings::current().supportMail + "?subject=" +
           MyEscapeURL("Support for Sizzlemoor 2021") + "&body=" +
           MyEscapeURL("Let Us Know if you encounter any issues!");
}

void Settings::SendEmail() {
    click();
    engine::openAddress(supportMail());
}

void Settings::openPrivacyUnityAds() {
    click();
    engine::openAddress(DeploymentSettings::current().adsTermsPage);
}

void Settings::openMyPrivacy() {
    click();
    engine::openAddress(DeploymentSettings::current().privacyPolicyPage);
}

void Settings::openLanguages() {
    click();
    // The list takes the settings' place; they come back, in the language chosen, when it closes.
    LevelEnd::openPopupInsteadOf(world(), "Game/SelectLanguage", node());
}

void Settings::closePopup() {
    click();
    node()->destroy();
}

void CrossPromoBtn::start() {
    // Counted when the button starts, not when it is tapped, and saved straight away.
    engine::Prefs::SetInt("ShowMoreGames", engine::Prefs::GetInt("ShowMoreGames") + 1);
    engine::Prefs::Save();
}

void CrossPromoBtn::showPopup() {
    click();
    engine::Node* popup = CrossPopupToShow.get();
    if (!popup) return;
    popup->setActive(true);
    // A popup without this component is still shown, but then nothing is hidden behind it and no
    // card is chosen.
    if (auto* service = popup->getComponent<CrossPromoPopup>()) {
        // One card at a time: the screen's own panel, ribbon and close button wait behind it.
        if (engine::Node* covered = service->Covered.get()) covered->setActive(false);
        service->RequestNewAd();
    }
}

// Taken from the table, so a new row there joins the rotation without another change.
int CrossPromoPopup::gameCount() { return static_cast<int>(std::size(kGames)); }

void CrossPromoPopup::RequestNewAd() {
    // The counter runs from 1 and the table from 0. With three games, 0 becomes 1, 1 becomes 2, 2
    // becomes 3, and 3 % 3 + 1 goes back to 1.
    shown = shown % gameCount() + 1;
    const auto& game = kGames[shown - 1];
    for (const auto& [path, term] : {std::pair{"Panel/Game", game[0]}, std::pair{"Panel/Line", game[1]}}) {
        engine::Node* n = node()->find(path);
        if (!n) continue;
        // A localised text is given the term itself, so that it can follow a language change; a
        // plain text gets the translation of this moment. A node that is not found is skipped.
        if (auto* l = n->getComponent<LocalizedText>())
            l->setTerm(term);
        else if (auto* t = n->getComponent<engine::Text>())
            t->text = engine::Localisation::translate(term);
    }
}

void CrossPromoPopup::Close() {
    click();
    // Only deactivated, since showPopup activates this same node again the next time.
    node()->setActive(false);
    if (engine::Node* covered = Covered.get()) covered->setActive(true);
}
