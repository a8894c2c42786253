#pragma once
// The no-lives popup: refills the lives for gems, with or without replaying the level at once.
#include "platform/Text.h"

class LifeInGame : public engine::Component {
public:
    /// Shows the refill price.
    engine::Handle<engine::Text> coins;

    void start() override;

    void buyLives();
    void buyLivesAndResetLevel();
    void closePopup();
};
