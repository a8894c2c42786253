/*
 * Runs the one-time social rewards. Each action goes to the social network or the browser, then
 * hands its profile flag and amounts to grant, which pays once and opens the confirmation. Login,
 * share and invite finish in callbacks that can arrive after the popup is gone, so these hold a
 * Handle and look the popup up again before touching it. What cannot be paid ends in say, which
 * writes a translated line to Message. The two button labels are worked out again from the login
 * session and the stored like flag after the popup's own login, logout or like.
 */
#include "meta/FBFree.h"

#include "data/DeploymentSettings.h"
#include "data/GameConstant.h"
#include "level/end/LevelEnd.h"
#include "meta/RewardPayment.h"
#include "meta/SettingsLanguage.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "platform/World.h"

using engine::Prefs;

namespace {

const char* const kShareTitle = "New Cooking Chef in town!";
const char* const kShareDescription =
    "Can you defeat me in the best Cooking Game of 2019? Download now for iOS, Android & Facebook Gameroom!";
const char* const kInviteMessage =
    "Ready to become a real Chef? Download our Cooking Game on iOS, Android & Facebook Gameroom!";

// A handle that yields no text is skipped, so a layout may leave out some of the eight numbers.
void setNumber(const engine::Handle<engine::Text>& t, int v) {
    if (engine::Text* text = t.get()) text->text = std::to_string(v);
}

} // namespace

// The amounts come from the same constants that the handlers pass to grant, so what is shown and
// what is paid change together.
void FBFree::start() {
    setNumber(coinsLike, GameConstant::FB_LIKE_COINS);
    setNumber(coinsShare, GameConstant::FB_SHARE_COINS);
    setNumber(coinsLogin, GameConstant::FB_CONNECT_COINS);
    setNumber(coinsInvite, GameConstant::FB_INVITE_COINS);
    setNumber(gemsLike, GameConstant::FB_LIKE_GEMS);
    setNumber(gemsShare, GameConstant::FB_SHARE_GEMS);
    setNumber(gemsLogin, GameConstant::FB_CONNECT_GEMS);
    setNumber(gemsInvite, GameConstant::FB_INVITE_GEMS);
    showLoginLabel();
    showLikeLabel();
    // Clears whatever the layout has in the message line until an action has something to report.
    say("");
}

// An empty term blanks the line without a lookup. Other terms are translated once, at this moment,
// unlike the button labels, which are attached to their terms.
void FBFree::say(const std::string& term) {
    if (engine::Text* t = Message.get()) t->text = term.empty() ? "" : engine::Localisation::translate(term);
}

void FBFree::showLoginLabel() {
    engine::Node* b = LoginBtn.get();
    if (!b) return;
    const bool in = engine::Services::social().IsLoggedIn();
    // Through a term, so that the label follows a language switch and a long translation is narrowed.
    engine::Node* label = b->find("Text");
    LocalizedText::attach(label ? label->getComponent<engine::Text>() : nullptr, in ? "SocialLogOut" : "SocialLogIn");
}

void FBFree::showLikeLabel() {
    engine::Node* label = LikeBtn.get() ? LikeBtn.get()->find("Text") : nullptr;
    const bool liked = Prefs::GetInt("FB_ALREADY_LIKED") == 1;
    LocalizedText::attach(label ? label->getComponent<engine::Text>() : nullptr,
                          liked ? "SocialLiked" : "SocialLikeBtn");
    // Accepts a missing button: showSpent returns on null, so no check is needed here.
    rewards::showSpent(LikeBtn.get(), liked);
}

// The flag is read before anything else, so a second call returns false without paying or opening
// the confirmation. For a first share the flag is not 1: the reward is paid, the flag becomes 1
// and the result is true. The next share gets false, and fbShare reports it as already paid.
bool FBFree::grant(const char* flag, int coins, int gems) {
    if (Prefs::GetInt(flag) == 1) return false;
    rewards::pay(coins, gems, [flag] { Prefs::SetInt(flag, 1); });
    // Comes after the payment, so the reward is already saved when the confirmation cannot be
    // opened.
    openRewardModal(coins, gems);
    return true;
}

void FBFree::fbLike() {
    rewards::click();
    // Tested before the page opens, so a like already paid neither opens the page again nor
    // reaches grant.
    if (Prefs::GetInt("FB_ALREADY_LIKED") == 1) {
        say("SocialAlreadyPaid");
        return;
    }
    engine::openAddress(DeploymentSettings::current().socialPage);
    grant("FB_ALREADY_LIKED", GameConstant::FB_LIKE_COINS, GameConstant::FB_LIKE_GEMS);
    showLikeLabel();
}

void FBFree::fbLogin() {
    rewards::click();
    engine::SocialSdk& sdk = engine::Services::social();
    // The one button works both ways: with a session open it logs out and pays nothing. The stored
    // reward flag is left alone, so logging out and in again does not earn the reward twice.
    if (sdk.IsLoggedIn()) {
        sdk.LogOut();
        showLoginLabel();
        return;
    }
    engine::Handle<FBFree> self(this);
    sdk.LogInWithReadPermissions({"public_profile", "email"}, [self] {
        FBFree* f = self.get();
        if (!f) return;
        engine::SocialSdk& s = engine::Services::social();
        // The callback also runs when the player backs out, so the session itself is asked whether
        // the login worked.
        if (!s.IsLoggedIn()) {
            engine::Log::write("User cancelled login");
            f->say("SocialLoginFailed");
            return;
        }
        engine::Log::write(s.userId());
        for (const std::string& p : s.permissions())
            engine::Log::write(p);
        f->showLoginLabel();
        // The result is ignored on purpose of a repeat login: it still succeeds and updates the
        // label, just without a reward or a message.
        f->grant("FB_ALREADY_LOGGED_IN", GameConstant::FB_CONNECT_COINS, GameConstant::FB_CONNECT_GEMS);
    });
}

void FBFree::fbShare() {
    rewards::click();
    engine::Handle<FBFree> self(this);
    engine::Services::social().ShareLink(
        DeploymentSettings::current().shareStorePage, kShareTitle, kShareDescription,
        [self](const engine::SocialSdk::ShareResult& r) {
            FBFree* f = self.get();
            if (!f) return;
            // Cancelling and failing both stop here, before grant, so the flag stays unset and a
            // later share can still earn the reward.
            if (r.cancelled || !r.error.empty()) {
                engine::Log::write("ShareLink Error: " + (r.cancelled ? std::string("cancelled") : r.error));
                f->say("SocialShareFailed");
                return;
            }
            // A completed share is paid whether or not the network names the post.
            if (!r.postId.empty()) engine::Log::write(r.postId);
            if (!f->grant("FB_ALREADY_SHARED", GameConstant::FB_SHARE_COINS, GameConstant::FB_SHARE_GEMS))
                f->say("SocialAlreadyPaid");
            engine::Log::write("ShareLink success!");
        });
}

void FBFree::FbAppRequest() {
    rewards::click();
    engine::Handle<FBFree> self(this);
    engine::Services::social().AppRequest(kInviteMessage, [self](const std::string& raw) {
        FBFree* f = self.get();
        if (!f) return;
        // An empty answer is treated as failure; any other text counts as a sent invitation and is
        // logged as it came.
        if (raw.empty()) {
            engine::Log::write("AppRequest failed");
            f->say("SocialInviteFailed");
            return;
        }
        engine::Log::write(raw);
        if (!f->grant("FB_ALREADY_APP_REQUESTED", GameConstant::FB_INVITE_COINS,
                      GameConstant::FB_INVITE_GEMS))
            f->say("SocialAlreadyPaid");
    });
}

void FBFree::openRewardModal(int coins, int gems) {
    rewards::click();
    engine::World& w = world();
    // The notice takes this popup's place; closing it comes back here, to the offers not yet taken.
    engine::Node* popup =
        w.hasTemplate(PopupToShow) ? LevelEnd::openPopupInsteadOf(w, PopupToShow, node()) : nullptr;
    // Without the template, or when no popup comes back, there is nothing to fill in and this
    // popup simply stays the caller's concern; the payment does not depend on it.
    if (!popup) return;
    engine::setTextAt(popup, "Coins/CoinsValue", std::to_string(coins));
    engine::setTextAt(popup, "Gems/GemsValue", std::to_string(gems));
}

void FBFree::closeFbFree() {
    rewards::click();
    node()->destroy();
}
