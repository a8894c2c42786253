#pragma once
// The popup of a handed-out gift: its gems and coins, flown to the map's top bar. It only shows them; the
// bag has already credited them.
#include "platform/Text.h"

class GiftRewardPopup : public engine::Component {
public:
    engine::Handle<engine::Text> gemsTxt, coinsTxt;

    void changeGemsCoins(int GemsVal, int CoinsVal);
    /// Coins and gems fly from their texts to the top bar's icons, with the cash sound.
    void coinsGemsEffect();
    void CloseBtn();
};
