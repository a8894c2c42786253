#pragma once
// The lose screen: takes a life as it opens, shows what the level earned (none of it is credited) and
// offers a replay while a life is left, else the no-lives popup.
#include "platform/AudioSource.h"
#include "platform/Text.h"

class GameLost : public engine::Component {
public:
    static inline engine::Handle<GameLost> instance;

    engine::Handle<engine::Text> txtCoins, txtGems, txtXP, coinTips, clientServed, coinsLevel, coinsGlobal;
    engine::Handle<engine::Text> txtReason; ///< why the level was lost
    engine::Handle<engine::Node> LevelType;
    engine::Handle<engine::AudioSource> audio;
    engine::Handle<engine::Node> bannerViewGameLost;

    void onEnable() override;
    void start() override;
    void onDestroy() override;

    void RequestBanner();
    void Replay();
    void BackMap();
};
