/*
 * Charges the lost level and fills the lose screen from the level's totals in GS. onEnable() runs
 * before start() and lifts negative coins to zero, so the texts written in start() never show a
 * debt. The life is taken in start(), before the buttons are used, so Replay() decides on the
 * lives that remain after this loss.
 */
#include "level/end/GameLost.h"

#include "audio/SettingSoundMusic.h"
#include "data/GameSetting.h"
#include "level/end/LevelEnd.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "services/BannerView.h"
#include "platform/Localisation.h"

namespace {

// The English sentence doubles as the localisation term, so rewording one here also changes the
// term looked up. Cause 1 and unknown causes share the default.
const char* reason(int gameLoseType) {
    switch (gameLoseType) {
    case 2: return "Time is up!";
    case 3: return "Some food got burned!";
    case 4: return "A customer left hungry!";
    default: return "Not enough coins for a star!";
    }
}

} // namespace

void GameLost::onEnable() {
    instance = this;
    if (GS.Current_Coins < 0) GS.Current_Coins = 0;
    if (engine::AudioSource* a = audio.get()) a->setVolume(SettingSoundMusic::volumSound);
    GlobalFunctions::ShowLevelTypes(LevelType.get());
}

void GameLost::start() {
    GS._gameState = GameSetting::isGameover;
    engine::Services::lives().consumeLife();
    const std::string coins = std::to_string(GS.Current_Coins);
    // The level's coins fill two labels, while coinsGlobal shows the wallet, to which this screen
    // adds nothing.
    for (auto [text, value] : {std::pair{&txtCoins, coins}, {&coinsLevel, coins}, {&txtGems, std::string("0")},
                               {&txtXP, std::to_string(GS.Current_XP)},
                               {&clientServed, std::to_string(GS.customersServed)},
                               {&coinTips, std::to_string(GS.Current_Bonus)},
                               {&coinsGlobal, GlobalFunctions::FormatAmount(GlobalFunctions::GetCoins())}})
        if (engine::Text* t = text->get()) t->text = value;
    if (engine::Text* t = txtReason.get()) t->text = engine::Localisation::translate(reason(GS.gameLoseType));
    RequestBanner();
}

void GameLost::onDestroy() { BannerView::Destroy(bannerViewGameLost.get()); }

void GameLost::RequestBanner() { bannerViewGameLost = BannerView::Request(node()); }

void GameLost::Replay() {
    // A player who came in with one life has none left here and gets the popup in place of this
    // screen.
    if (engine::Services::lives().lives() <= 0)
        LevelEnd::openPopupInsteadOf(world(), "Game/LifeInGame", node());
    else
        LevelEnd::loadScene(this, world().sceneName());
    LevelEnd::buttonClick();
}

void GameLost::BackMap() {
    LevelEnd::buttonClick();
    LevelEnd::loadScene(this, "Map");
}
