/*
 * Puts food on plates by passing the plate's record to the catalogue functions, then draws the
 * plate with the picture of the stage it reached. Waking and enabling both publish this holder and
 * offer its list to the customers, so the holder that did so last is the one in use.
 */
#include "level/kitchen/FoodStages.h"

#include "data/Content.h"
#include "data/GameSetting.h"
#include "level/customers/LevelCatalogue.h"
#include "level/kitchen/TappableDish.h"
#include "platform/Animator.h"
#include "platform/Log.h"

engine::Handle<FoodStages> FoodStages::instance;

void FoodStages::awake() {
    // A list that already has entries is kept. Filling comes before the offer, which hands out
    // this member's address.
    if (Restaurants.empty() && Content::loaded()) Restaurants = Content::dishes();
    instance = this;
    levelCatalogue::offer(this, &Restaurants);
}

void FoodStages::onEnable() {
    instance = this;
    levelCatalogue::offer(this, &Restaurants);
}

bool FoodStages::updateDish(engine::Node* dishObject, engine::Node* HoveredDish) {
    auto* plate = HoveredDish ? HoveredDish->getComponent<TappableDish>() : nullptr;
    if (!dishObject || !plate) return false;
    switch (putOnPlate(Restaurants, GS.currentRestaurant, dishObject->name, plate->plate())) {
    case PlateResult::AlreadyAdded:
        engine::Log::write("Already Added");
        return false;
    case PlateResult::NotTaken:
        return false;
    case PlateResult::Taken:
        break;
    }
    // Only a Taken result gets here; foodStage is read unchecked, so putOnPlate must have set it
    // by then.
    plate->setPicture(plate->foodStage->stageImage);
    if (auto* anim = HoveredDish->getComponent<engine::Animator>()) anim->Play("WobbleEffect");
    return true;
}

void FoodStages::updateSingleDish(engine::Node* dishObject) {
    auto* plate = dishObject ? dishObject->getComponent<TappableDish>() : nullptr;
    if (!plate) return;
    if (const std::string* picture =
            setReadyMadeStage(Restaurants, GS.currentRestaurant, plate->plate()))
        plate->setPicture(*picture);
}
