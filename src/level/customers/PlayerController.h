#pragma once
// A customer: walks from its spawn point to its table, orders one to three dishes (and sometimes a
// side order), waits while its patience runs down, takes the plates that match its order, pays into
// its table's coin pile and walks back out; or leaves unserved when its patience runs out.
//
// The customer's node (template "Customers/Customer" + look) carries, besides this component:
//   an engine::SkeletonAnimation with "walking", "idleHello", "idle", "angry";
//   "OrderBanner" (hidden): "Food1".."Food3", each holding "Dish1".."DishN" (N = its number), order icons
//     with an engine::Image and a DishItemStage; and the banner's patience bar, a CountTimeOrder;
//   "SmallOrderBanner" (hidden): "Food1/Dish1" likewise, and its own CountTimeOrder.
// Everything it keeps across frames is a handle; the order records point into the dish catalogue.
#include "data/DishCatalogue.h"
#include "level/customers/PlateMatch.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "upgrades/InteriorUpgradeDB.h"

#include <string>
#include <vector>

class CountTimeOrder;
class OrderPlace;
struct Order;
struct OrderLimits;
struct TutorialOrder;

class PlayerController : public engine::Component {
public:
    // Set by the level controller at release.
    engine::Vec3 _target;                           ///< the table it walks to (world)
    engine::Vec3 spawnPoint;                        ///< where it came from and walks back to (world)
    engine::Handle<engine::Node> invisiblePosition; ///< where the chef stands to serve it
    int orderPlaceId = -1;                          ///< index of its table in the level controller's list
    engine::Handle<engine::Node> mainCharacter;     ///< the chef, looked up at start

    // The order.
    std::vector<const Dish*> randomDish;           ///< ordered dishes not yet served
    std::vector<const ItemStage*> randomFoodStage; ///< their ordered stages, parallel to randomDish
    int dishesNbr = 0;
    int completedDishesNbr = 0;
    int maxDishesPerCustomer = 0; ///< size of this order
    int dishesTotalCoins = 0;     ///< sum of the ordered dishes' prices
    const Dish* smallDish = nullptr;
    const ItemStage* smallFoodStage = nullptr;
    int smallOrderCoins = 0;
    engine::Handle<engine::Node> _OrderBanner, smallOrderBanner;

    // Patience and payment.
    bool isOrder = false;              ///< at its table, ordered
    bool isOrderDone = false;          ///< every ordered dish served
    bool hideOrderBanner = false;      ///< main order closed (served or run out)
    bool hideSmallOrderBanner = false; ///< no open side order
    float _timeLeft = 0;               ///< seconds waited since arrival or the last served dish
    float timeLeftSmallOrderBanner = 0;
    int BoostCoins = 0;
    int AquariumLvl = 0, TVLvl = 0;
    InteriorUpgradeInfo bonusInfo;                ///< TV: tipamount
    InteriorUpgradeInfo dishPriceInfo;            ///< aquarium: extracoins
    std::string Expressions = "Game/Expressions"; ///< reaction popup template
    std::string Combo = "Game/Combo";             ///< combo popup template
    engine::Handle<engine::Node> ExpressionsInstance, ComboInstance;
    engine::Handle<engine::Node> RefillEffect; ///< shown when the extra-time offer refills the patience
    engine::Handle<engine::AudioSource> characterSound;
    std::string sound_move = "Sound/customer_walk";
    std::string sound_eatFood = "Sound/eat";
    std::string sound_drink = "Sound/drink";
    std::string sound_angry1 = "Sound/customer_angry";
    bool firstHello = false, isSound_hello = false, isSound_angry = false;
    bool customerLeftTable = false, alreadyTriggeredCustomerLeave = false, hideOrderBannerActivated = false;

    /// A random order within the level's limits, shown in the banner.
    void calculateDishes();
    /// The tutorial's scripted order while a tutorial runs; otherwise a random order.
    void ShowSingleOrder();
    /// Adds the side order: the first stage of the restaurant's side dish at dish level 1.
    void ShowSmallBannerOrder();
    void ShowOrder() { calculateDishes(); }

    /// A tap on the customer: the chef walks over and offers what he carries.
    void ServeMe();
    /// What is open of the main order and what its banner's icons show.
    OpenOrder openOrder() const;
    /// A plate handed over for the main order: true when it served an icon (the plate is then used up).
    bool takePlate(const PlateOffer& plate);
    /// A plate of stage handed over for the side order: true when it was taken, paid at once.
    bool takeSideOrder(const ItemStage* stage);
    void completeOrder() { isOrderDone = true; }
    void DestroyCustomer();
    void getCurrentInteriorLevels();

    /// The patience bar of the order banner, or null.
    CountTimeOrder* orderTimer() const;
    CountTimeOrder* smallOrderTimer() const;

    void awake() override;
    void start() override;
    void update() override;
    bool handlesTap() const override { return true; }
    void onTap() override { ServeMe(); }

    /// Whether a customer whose patience runs out leaves; the first ten levels of the first restaurant
    /// forgive, so a learning player never loses a customer there.
    static bool customersRunOut();

private:
    const Restaurant* catalogue() const;
    static OrderLimits limits();
    /// The tutorial's row for this customer, or nullptr when its script orders nothing here.
    const TutorialOrder* tutorialScript() const;
    void applyOrder(const Order& order);
    ::OrderPlace* orderPlace() const;
    void arrive();
    void closeMainOrder();
    void pay();
    void leave();
    void combo();
    void showIcon(engine::Node* banner, int container, int icon, const ItemStage* stage);
    void serveIcon(engine::Node* icon);
    void clearSmallOrder();
    void freeOrderPlace();
    void playAnimation(const std::string& name, bool loop);
    const std::string& currentAnimation() const;
    bool greeted_ = false; ///< the greeting has finished
    mutable engine::Handle<CountTimeOrder> orderTimerKept_;
};
