#pragma once
// A coin pile on a table: the coins a paying customer leaves, credited to the level when collected.
#include "platform/Component.h"

class CoinsEffect : public engine::Component {
public:
    int id = 0;         ///< index of its table in the level controller's OrderPlace list
    int coinValue = 0;  ///< coins the pile pays, tip included
    int bonusValue = 0; ///< the tip part of coinValue

    /// Credits the pile to the level, frees its table and hides the pile.
    void DestroyCoins();
    bool handlesTap() const override { return true; }
    void onTap() override { DestroyCoins(); }
};
