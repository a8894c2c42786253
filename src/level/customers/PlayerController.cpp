#include "level/customers/PlayerController.h"

#include "data/GameConstant.h"
#include "data/GameSetting.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/RestaurantManager.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/TappableDish.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/World.h"

using GS = GameSetting;

void PlayerController::play(const char* state) {
    if (auto* a = node()->getComponent<engine::Animator>()) a->Play(state);
}

void PlayerController::start() {
    node()->tag = "Player";
    if (engine::Node* p = node()->find("Patience")) p->setActive(false);
    play("Moving");
    world().tweens().movePath(node(), {_target}, GameConstant::CUSTOMER_SPEED).onComplete([this] { arrive(); });
}

void PlayerController::arrive() {
    isOrder = true;
    _timeLeft = 0;
    play("Idle");
    if (engine::Node* p = node()->find("Patience")) p->setActive(true);
}

void PlayerController::update() {
    if (!isOrder || isLeaving) return;
    // Patience stands still while the level is paused or over.
    if (GS::_gameState == GS::isPause || GS::_gameState == GS::isGameover) return;
    _timeLeft += world().time().deltaTime;
    float limit = GS::TIME_CUS > 0 ? static_cast<float>(GS::TIME_CUS) : 1.f;
    if (engine::Node* f = node()->find("Patience/Fill"))
        if (auto* img = f->getComponent<engine::Image>()) {
            img->fillAmount = 1 - _timeLeft / limit;
            float share = img->fillAmount;
            img->color = share > 0.5f ? engine::Color{0.35f, 0.8f, 0.3f, 1} : share > 0.25f ? engine::Color{0.95f, 0.75f, 0.2f, 1} : engine::Color{0.9f, 0.25f, 0.2f, 1};
        }
    if (_timeLeft >= limit) leave();
}

void PlayerController::leave() {
    isLeaving = true;
    isOrder = false;
    ++GS::customersLeftUnserved;
    play("Angry");
    if (engine::Node* p = node()->find("Patience")) p->setActive(false);
    RestaurantManager* m = RestaurantManager::instance.get();
    if (m) {
        ++m->CustomersLeftTableNbr;
        if (orderPlaceId >= 0 && orderPlaceId < static_cast<int>(m->OrderPlace.size()))
            if (engine::Node* place = m->OrderPlace[static_cast<size_t>(orderPlaceId)].get())
                if (auto* op = place->getComponent<OrderPlace>()) op->customerInPlace = false;
    }
    engine::Handle<engine::Node> self(node());
    invoke(0.6, [this] {
        play("Moving");
        world().tweens().movePath(node(), {spawnPoint}, GameConstant::CUSTOMER_SPEED).onComplete([this] {
            node()->destroy();
        });
    });
    if (m) m->checkGameWinGameLose();
}

void PlayerController::getDishPoints(const ItemStage* matchingfoodStage, const Dish*, engine::Node* theDish) {
    auto* plate = theDish ? theDish->getComponent<TappableDish>() : nullptr;
    if (!plate) return;
    size_t served = randomFoodStage.size();
    for (size_t i = 0; i < randomFoodStage.size() && served == randomFoodStage.size(); ++i)
        if (plate->isUniversal ||
            (randomFoodStage[i] && matchingfoodStage && randomFoodStage[i]->stageImage == matchingfoodStage->stageImage))
            served = i;
    if (served == randomFoodStage.size()) return;
    plate->customerFound = true;
    ++completedDishesNbr;
    _timeLeft = 0;
    randomFoodStage.erase(randomFoodStage.begin() + static_cast<long>(served));
    if (served < randomDish.size()) randomDish.erase(randomDish.begin() + static_cast<long>(served));
    plate->ResetDish();
}

void PlayerController::getSmallDishPoints(const ItemStage* matchingfoodStage, const Dish*, engine::Node* theDish) {
    auto* plate = theDish ? theDish->getComponent<TappableDish>() : nullptr;
    if (!plate || !matchingfoodStage || smallFoodStage != matchingfoodStage) return;
    plate->ResetDish();
    if (auto* chef = mainCharacter::find()) chef->SetCharacterAnimation();
    smallDish = nullptr;
    smallFoodStage = nullptr;
    if (smallOrderBanner) smallOrderBanner->setActive(false);
}
