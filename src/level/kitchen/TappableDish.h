#pragma once
// A plate: anything the chef carries to a customer (a counter plate, a drink cup, a portion, a side-order
// item) and each of the chef's two hand slots. It keeps the catalogue's plate fields itself (it is a
// DishPlate), shows its stage through the engine::Image on its own node and wobbles through an
// engine::Animator there when it has one. A tap on its node is triggerFeedCustomers().
//
// Scene: a plate may have a child "Clock" with a CookingTimer (a cup fills through it). The chef's hand
// slots are siblings of a holder "TappableDishContainer", under which carried plates sit. The authored
// `dish` must be set, with the type of what the plate holds: the reset and the hand-over go by it.
#include "data/DishCatalogue.h"
#include "level/customers/CarriedItem.h"

#include <string>

class mainCharacter;

class TappableDish : public CarriedItem, public DishPlate {
public:
    static constexpr float doubleTapWindow = 0.5f; ///< seconds between two taps of a double tap
    static constexpr float carryHeight = 0.05f;    ///< scene units a carried plate sits above its hand slot

    std::string initialImage;
    const Dish* initialDish = nullptr;
    const ItemStage* initialfoodStage = nullptr;
    int initialLevelNumber = 0;
    engine::Handle<engine::Node> initialParent;
    engine::Vec3 initialPosition; ///< world
    bool isReadyToServe = false;
    bool hasDishOver = false;
    engine::Handle<engine::Node> DishOver;    ///< on a hand slot: the plate carried on it
    engine::Handle<engine::Node> DishBeneath; ///< on a carried plate: its hand slot
    engine::Handle<engine::Node> HoveredCustomer;
    bool isUniversal = false;
    bool ReturnAndShow = false; ///< a permanent counter plate: shown again, empty, after a reset
    engine::Handle<engine::Node> ProfitBioImage;
    bool DishTapped = false;
    bool doubleTapD = false;
    float _doubleTapTimeD = -1; ///< below zero so that the first tap of a run is never the second of a pair
    engine::Handle<engine::Node> invisiblePosition;
    engine::Handle<engine::Node> mainCharacter; ///< the chef's node

    DishPlate& plate() { return *this; }

    void onEnable() override;
    void start() override;
    void update() override;
    bool handlesTap() const override { return true; }
    void onTap() override { triggerFeedCustomers(); }

    void triggerFeedCustomers();
    void CheckTapped() { DishTapped = true; }
    void moveDishInChefsHands();
    void initiateFeedCustomer(engine::Node* Customer) override;
    void goToTrash() override;
    void makeUniversal() override;
    void ResetDish();

    /// The picture shown, on the Image of this node ("" when it has none).
    std::string picture() const;
    void setPicture(const std::string& path);

private:
    void FeedCustomers();
    void FeedSmallOrderCustomer();
    ::mainCharacter* chef() const;
};
