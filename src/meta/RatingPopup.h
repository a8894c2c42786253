#pragma once
// The rating popup of the win screen: rate the game on its store page, send feedback by mail, or say
// thanks in the game. Any answer is remembered in "Rating"; closing without one asks again later.
#include "platform/Component.h"

#include <string>

class RatingPopup : public engine::Component {
public:
    void rateApp();
    void hateApp();
    void SendEmail();
    void FakeReviewAndClose();
    void closePopup();

    /// Form URL-encoding of the UTF-8 text, with spaces as "%20" rather than "+".
    static std::string MyEscapeURL(const std::string& url);
    /// The feedback mail link to the support address.
    static std::string feedbackMail();
};
