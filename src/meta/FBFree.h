#pragma once
// The free-coins popup: one-time rewards of 100 coins and 1 gem for liking the game's social page,
// logging in with the social network, sharing the game and inviting friends. Each reward is credited in
// the same commit as its flag, and only for what really happened: a cancelled login, a cancelled or
// failed share and a failed invite pay nothing, set no flag, and say so. A paid like leaves its button
// reading "LIKED", dimmed.
#include "platform/Text.h"

#include <string>

class FBFree : public engine::Component {
public:
    std::string PopupToShow =
        "Game/FBFreeReward"; ///< the confirmation, with "Coins/CoinsValue", "Gems/GemsValue"
    engine::Handle<engine::Text> coinsLike, coinsShare, coinsLogin, coinsInvite;
    engine::Handle<engine::Text> gemsLike, gemsShare, gemsLogin, gemsInvite;
    engine::Handle<engine::Node> LikeBtn, LoginBtn;
    engine::Handle<engine::Text> Message; ///< why an action paid nothing

    void start() override;
    void fbLike();
    void fbLogin();
    void fbShare();
    void FbAppRequest();
    void closeFbFree();
    /// Shows the confirmation of coins and gems in place of this popup, which shows again when it closes.
    void openRewardModal(int coins, int gems);

private:
    /// Pays the reward of flag once, with the flag in the same commit; false when it was already paid.
    bool grant(const char* flag, int coins, int gems);
    void showLoginLabel();
    /// The like button reads "LIKED", dimmed, once the like was paid.
    void showLikeLabel();
    void say(const std::string& term);
};
