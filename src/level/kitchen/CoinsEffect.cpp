#include "level/kitchen/CoinsEffect.h"

#include "data/GameSetting.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/RestaurantManager.h"

void CoinsEffect::DestroyCoins() {
    if (!node()->activeInHierarchy()) return;
    GameSetting::Current_Coins += coinValue;
    GameSetting::Current_Bonus += bonusValue;
    coinValue = bonusValue = 0;
    node()->setActive(false);
    if (RestaurantManager* m = RestaurantManager::instance.get())
        if (id >= 0 && id < static_cast<int>(m->OrderPlace.size()))
            if (engine::Node* place = m->OrderPlace[static_cast<size_t>(id)].get())
                if (auto* op = place->getComponent<OrderPlace>()) op->customerInPlace = false;
}
