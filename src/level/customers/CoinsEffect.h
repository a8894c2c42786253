#pragma once
// A coin pile on a table: the coins a paying customer leaves. It is collected by a tap or by itself a
// few seconds after it appears; its coins fly to the top bar and are credited to the level.
#include "platform/Component.h"

class RestaurantManager;

class CoinsEffect : public engine::Component {
public:
    int id = 0;                              ///< index of its table in the level controller's OrderPlace list
    int coinValue = 0;                       ///< coins the pile pays, tip included
    int bonusValue = 0;                      ///< the tip part of coinValue
    engine::Handle<engine::Node> GameTopbar; ///< the level's top bar (coinPayment::topBar() when unset)
    bool GetAutomatically = false;           ///< collect after 0.1 s instead of 3 s
    engine::Handle<RestaurantManager> _manage;

    /// The level controller, looked up once on the object tagged "Canvas".
    RestaurantManager* Manage();

    /// Collects the pile: the coin flight, the table freed, the pile hidden, the coins credited.
    void DestroyCoins();
    /// Credits the pile's coins, tip and experience to the level and redraws the top bar.
    void AddCoinGameTopbar();

    void onEnable() override;
    bool handlesTap() const override { return true; }
    void onTap() override { DestroyCoins(); }

private:
    engine::Node* topBar();
    bool manageLooked_ = false;
};
