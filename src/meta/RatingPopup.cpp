/*
 * Handles the answers to the rating popup. Rating, mailing and the in-game thanks each store the
 * answer through answered, while closePopup only removes the popup. Rating destroys the popup
 * after opening the store page, mailing leaves it open, and the thanks popup takes its place.
 */
#include "meta/RatingPopup.h"

#include "audio/SoundManager.h"
#include "data/DeploymentSettings.h"
#include "level/end/LevelEnd.h"
#include "platform/ProfileStore.h"
#include "platform/UrlOpener.h"
#include "platform/World.h"

#include <cctype>

namespace {

void click() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

// Saved at once, because the game may be closed while the browser or mail program is in front.
void answered() {
    engine::Prefs::SetInt("Rating", 1);
    engine::Prefs::Save();
}

} // namespace

std::string RatingPopup::MyEscapeURL(const std::string& url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken as unsigned, so those above 127 are valid for isalnum and index the hex
    // table from 0 to 15. The two UTF-8 bytes C3 A9 become "%C3%A9", and "!" becomes "%21".
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string RatingPopup::feedbackMail() {
    return "mailto:" + DeploymentSettings::current().supportMail + "?subject=" + MyEscapeURL("I hate Brothwick") +
           "&body=" + MyEscapeURL("I hate the game because... ");
}

void RatingPopup::rateApp() {
    click();
    answered();
    engine::openAddress(DeploymentSettings::current().rateStorePage);
    node()->destroy();
}

void RatingPopup::hateApp() {
    click();
    SendEmail();
}

void RatingPopup::SendEmail() {
    answered();
    click();
    engine::openAddress(feedbackMail());
}

void RatingPopup::FakeReviewAndClose() {
    click();
    answered();
    // The thanks take the rating's place, also over the win screen the rating hid.
    LevelEnd::openPopupReplacing(world(), "Game/FeedbackThanks", node());
}

void RatingPopup::closePopup() {
    click();
    node()->destroy();
}
