#pragma once
// The settings popup: the volume sliders and on/off toggles (their own components on the popup), the
// language choice, the three outside links and the close button.
#include "platform/Component.h"

#include <string>

class Settings : public engine::Component {
public:
    /// Opens the mail program on a message to the support address, through the safe opener.
    void SendEmail();
    /// Opens the advertising network's terms of service in the browser.
    void openPrivacyUnityAds();
    /// Opens the game's privacy policy in the browser.
    void openMyPrivacy();
    /// Opens the language popup in place of this one, which shows again when it closes.
    void openLanguages();
    void closePopup();

    /// Percent-escapes a text for a URL: letters, digits and "-_.*" stay, a space becomes "%20", never "+".
    static std::string MyEscapeURL(const std::string& url);
    /// The support mail link: "mailto:" address "?subject=" ... "&body=" ..., both escaped.
    static std::string supportMail();
};

/// The button that opens the cross-promotion popup; each screen showing it counts one "ShowMoreGames".
class CrossPromoBtn : public engine::Component {
public:
    /// The popup to activate (a child of the screen, hidden until asked for).
    engine::Handle<engine::Node> CrossPopupToShow;

    void start() override;
    void showPopup();
};

/// The offline cross-promotion service on the popup: it shows the studio's other games one after the other.
class CrossPromoPopup : public engine::Component {
public:
    /// The panel of the screen it opens from: hidden while the popup shows, shown again when it closes.
    engine::Handle<engine::Node> Covered;
    /// The card shown now (0 before the first request).
    int shown = 0;
    /// Shows the next game's card, from the first again after the last.
    void RequestNewAd();
    void Close();
    /// The number of games it promotes.
    static int gameCount();
};
