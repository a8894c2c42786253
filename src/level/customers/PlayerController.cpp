#include "level/customers/PlayerController.h"

#include "data/GameConstant.h"
#include "data/GameSetting.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/RestaurantManager.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/World.h"

using GS = GameSetting;

void PlayerController::play(const char* state) {
    if (auto* a = node()->getComponent<engine::Animator>()) a->Play(state);
}

void PlayerController::awake() {
    // Hidden from creation, not from the first frame: a customer is drawn once before it starts walking.
    node()->tag = "Player";
    if (engine::Node* p = node()->find("Patience")) p->setActive(false);
}

void PlayerController::start() {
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
    invoke(0.6, [this] {
        play("Moving");
        world().tweens().movePath(node(), {spawnPoint}, GameConstant::CUSTOMER_SPEED).onComplete([this] {
            node()->destroy();
        });
    });
    if (m) m->checkGameWinGameLose();
}
