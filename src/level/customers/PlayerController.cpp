/*
 * Drives one customer from the walk in to the walk out. update() moves them to _target, arrive()
 * draws the order and opens its banner, takePlate() and takeSideOrder() serve it, and leave()
 * walks them back to spawnPoint. Leaving starts when hideOrderBanner and hideSmallOrderBanner are
 * both set, whichever comes first. Open dishes are held as parallel lists of dishes and stages,
 * while the banner's icons record what each slot shows. The main order is paid through the table's
 * coin pile; the side order is credited directly.
 */
#include "level/customers/PlayerController.h"

#include "audio/SettingSoundMusic.h"
#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "data/GameSetting.h"
#include "data/TutorialOrders.h"
#include "level/customers/CoinPayment.h"
#include "level/customers/CoinsEffect.h"
#include "level/customers/CountTimeOrder.h"
#include "level/customers/DishItemStage.h"
#include "level/customers/LevelCatalogue.h"
#include "level/customers/LevelTutorial.h"
#include "level/customers/OrderGeneration.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/RestaurantManager.h"
#include "level/customers/mainCharacter.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/SkeletonAnimation.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/Localisation.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr float kArrivalDistance = 0.096f; ///< scene units
constexpr float kReactionHeight = 0.39f;   ///< scene units above the customer
constexpr float kComboOffset = 0.15f;      ///< scene units right of the order banner
constexpr float kSideOrderChance = static_cast<float>(GameConstant::cookieChance);
const std::string kDonePicture = "Images/done_order";

bool tutorialRunning() {
    return LevelTutorial::running();
}
bool playing() {
    return GS._gameState != GameSetting::isPause && GS._gameState != GameSetting::isGameover;
}
bool shown(const engine::Handle<engine::Node>& n) {
    return n && n->activeInHierarchy();
}

// Moves in the plane only and keeps from's depth. From (0, 0) to (3, 4) with step 1 the distance
// is 5, giving (0.6, 0.8). A step that would reach or pass the target lands on it, so the walk
// never overshoots.
engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float step) {
    engine::Vec2 d{to.x - from.x, to.y - from.y};
    float dist = d.length();
    if (dist <= step || dist == 0) return {to.x, to.y, from.z};
    return {from.x + d.x / dist * step, from.y + d.y / dist * step, from.z};
}

float planarDistance(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec2{a.x - b.x, a.y - b.y}.length();
}

// Negative sums become 0 and sums beyond 32 bits stop at the largest int.
int clampedCoins(long long coins) {
    return static_cast<int>(std::clamp<long long>(coins, 0, INT32_MAX));
}

// combo() returns before this for counts below 3, so the default colour is that of combos of 6 and
// more.
engine::Color comboColour(int count) {
    switch (count) {
    case 3:
        return {1, 0.973f, 0, 1};
    case 4:
        return {0, 1, 0.957f, 1};
    case 5:
        return {0.075f, 1, 0, 1};
    default:
        return {1, 0.227f, 0, 1};
    }
}

} // namespace

const Restaurant* PlayerController::catalogue() const {
    return levelCatalogue::restaurant(GS.currentRestaurant);
}

::OrderPlace* PlayerController::orderPlace() const {
    RestaurantManager* m = RestaurantManager::instance.get();
    return m ? m->orderPlace(orderPlaceId) : nullptr;
}

CountTimeOrder* PlayerController::orderTimer() const {
    engine::Node* b = _OrderBanner.get();
    if (!b) return nullptr;
    // Asked several times a frame by every customer: the bar found last is kept while it stays inside
    // the banner, instead of searching the banner's tree each time.
    if (CountTimeOrder* kept = orderTimerKept_.get())
        for (engine::Node* n = kept->node(); n; n = n->parent())
            if (n == b) return kept;
    CountTimeOrder* bar = b->getComponentInChildren<CountTimeOrder>(true);
    orderTimerKept_ = bar;
    return bar;
}

CountTimeOrder* PlayerController::smallOrderTimer() const {
    engine::Node* b = smallOrderBanner.get();
    return b ? b->getComponentInChildren<CountTimeOrder>(true) : nullptr;
}

// --- animation and sound -------------------------------------------------------------------------

void PlayerController::playAnimation(const std::string& name, bool loop) {
    if (auto* s = node()->getComponent<engine::SkeletonAnimation>()) s->setAnimation(0, name, loop);
}

// Returns a reference, so the empty name for a missing skeleton or track is a static that outlives
// the call.
const std::string& PlayerController::currentAnimation() const {
    static const std::string none;
    auto* s = node()->getComponent<engine::SkeletonAnimation>();
    engine::TrackEntry* e = s ? s->current(0) : nullptr;
    return e ? e->animationName() : none;
}

// --- life cycle ----------------------------------------------------------------------------------

void PlayerController::awake() {
    // Banners that were already set are kept; the search by name only fills the gaps.
    if (!_OrderBanner) _OrderBanner = node()->find("OrderBanner");
    if (!smallOrderBanner) smallOrderBanner = node()->find("SmallOrderBanner");
}

void PlayerController::start() {
    node()->tag = "Player";
    ::mainCharacter* chef = ::mainCharacter::find();
    // This member has the same name as the chef's class, which is why the class is written with a
    // leading :: in this file.
    mainCharacter = chef ? chef->node() : nullptr;
    playAnimation("walking", true);
    getCurrentInteriorLevels();
    if (!characterSound) characterSound = node()->addComponent<engine::AudioSource>();
    characterSound->clip = sound_move;
    characterSound->loop = true;
    characterSound->setVolume(SettingSoundMusic::volumSound);
    characterSound->Play();
}

// Reads the saved TV and Aquarium levels of the current restaurant, under keys such as "TV_2" for
// restaurant 2. pay() later takes the tip amount from the TV's record and the extra coins from the
// Aquarium's. They are read once at start(), so a customer keeps these values for the whole visit.
void PlayerController::getCurrentInteriorLevels() {
    const std::string r = std::to_string(GS.currentRestaurant);
    AquariumLvl = engine::Prefs::GetInt("Aquarium_" + r);
    TVLvl = engine::Prefs::GetInt("TV_" + r);
    InteriorUpgradeDB& db = InteriorUpgradeDB::findOrCreate(world());
    bonusInfo = db.getInteriorUpgrade("TV", TVLvl);
    dishPriceInfo = db.getInteriorUpgrade("Aquarium", AquariumLvl);
}

void PlayerController::update() {
    if (engine::AudioSource* sound = characterSound.get()) {
        if (!playing())
            sound->Pause();
        else if (sound->isPaused())
            sound->UnPause();
    }
    // Once the win or lose panel shows, the customer is removed at once, without payment or a
    // count as unserved. Nothing after this may run on the destroyed node.
    if (RestaurantManager* m = RestaurantManager::instance.get())
        if (shown(m->_gameWin) || shown(m->_gameLose)) {
            DestroyCustomer();
            return;
        }
    const float dt = world().time().deltaTime;

    engine::Vec3 here = node()->worldPosition();
    // Walking in stops for good once the main banner has closed; otherwise this would pull a
    // leaving customer back to the table. While a tutorial runs the customer is put at the table
    // in one frame instead of walking.
    if (planarDistance(here, _target) > kArrivalDistance && !hideOrderBanner) {
        node()->setWorldPosition(tutorialRunning()
                                     ? engine::Vec3{_target.x, _target.y, here.z}
                                     : moveTowards(here, _target, GameConstant::CUSTOMER_SPEED * dt));
        here = node()->worldPosition();
    }
    // arrive() sets isOrder, so it runs once. The distance is tested again because the move above
    // may have just brought the customer within range.
    if (planarDistance(here, _target) <= kArrivalDistance && !isOrder) arrive();

    // Ends the looping walking sound on the first frame after the order is open; the flag keeps it
    // from being stopped again.
    if (isOrder && !isSound_hello) {
        isSound_hello = true;
        if (engine::AudioSource* sound = characterSound.get()) sound->Stop();
    }

    // The side order has its own clock. When it runs out only the small banner closes: nothing is
    // paid for it, and the main order goes on.
    if (isOrder && !hideSmallOrderBanner && !tutorialRunning() && playing()) {
        timeLeftSmallOrderBanner += dt;
        if (timeLeftSmallOrderBanner >= GameConstant::TIME_SMALL_BANNER) {
            if (engine::Node* b = smallOrderBanner.get()) b->setActive(false);
            hideSmallOrderBanner = true;
        }
    }

    if (isOrder && !hideOrderBanner) {
        const float limit = static_cast<float>(GS.TIME_CUS);
        // _timeLeft counts up towards the limit. Where customers do not run out, it stops growing
        // within the last 0.1 s: with a limit of 40 it stops once it reaches 39.9, so with frames
        // shorter than 0.1 s the order stays open until it is served.
        const bool runsOut = _timeLeft < limit - 0.1f || customersRunOut();
        if (!tutorialRunning() && playing() && runsOut) _timeLeft += dt;

        if (CountTimeOrder* bar = orderTimer()) {
            float fill = bar->imageFillAmount;
            // The mood follows the bar: idle above a quarter, angry below it. Waiting for greeted_
            // keeps the idle pose from cutting off the greeting. Each animation is set only when
            // it is not the current one, since setting it every frame would restart it.
            if (fill > 0.25f && fill < 1.01f && greeted_) {
                if (currentAnimation() != "idle") playAnimation("idle", true);
            } else if (fill > 0 && fill < 0.25f && !isOrderDone) {
                if (currentAnimation() != "angry") playAnimation("angry", true);
                // The angry sound plays once per customer, even if a served dish refills the bar
                // and it drops again.
                if (!isSound_angry) {
                    isSound_angry = true;
                    if (engine::AudioSource* sound = characterSound.get())
                        sound->PlayOneShot(sound_angry1, SettingSoundMusic::volumSound);
                }
            }
        }
        if (_timeLeft >= limit || isOrderDone) closeMainOrder();
    }

    // True on every frame of the walk out, so leave() is called repeatedly and does its one-time
    // work behind customerLeftTable.
    if (hideOrderBanner && hideSmallOrderBanner) leave();
}

// Seats the customer and opens the order. The main order comes first because a tutorial script may
// add the side order with it, and the draw for a random side order below depends on whether there
// is one already.
void PlayerController::arrive() {
    node()->setWorldPosition({_target.x, _target.y, node()->worldPosition().z});
    if (::OrderPlace* place = orderPlace()) place->customerInPlace = true;
    ShowSingleOrder();

    if (!firstHello) {
        firstHello = true;
        if (auto* s = node()->getComponent<engine::SkeletonAnimation>()) {
            engine::TrackEntry* hello = s->setAnimation(0, "idleHello", false);
            s->addAnimation(0, "idle", true);
            // greeted_ is set when the greeting ends, or straight away when there is no skeleton
            // or no track, as no end would ever be reported.
            if (hello)
                hello->onEnd = [this] { greeted_ = true; };
            else
                greeted_ = true;
        } else {
            greeted_ = true;
        }
    }
    if (engine::Node* b = _OrderBanner.get()) b->setActive(true);
    isOrder = true;
    // The bar gets the same duration as the _timeLeft clock in update(), so what the player sees
    // matches the time left.
    if (CountTimeOrder* bar = orderTimer()) bar->_TimeWait = static_cast<float>(GS.TIME_CUS);

    const bool sideOrders = GS.currentLevel >= 2 && !tutorialRunning();
    if (!smallDish && sideOrders && engine::Random::value() < kSideOrderChance) ShowSmallBannerOrder();
    // With no side order its banner counts as closed from the start; otherwise the customer would
    // not leave until its clock had run out.
    if (!smallDish) hideSmallOrderBanner = true;
}

// Ends the main order, served or timed out. A paid table stays occupied until
// CoinsEffect::DestroyCoins() collects the pile and frees it. An unserved one is freed here if the
// side order is closed too, or else in leave().
void PlayerController::closeMainOrder() {
    if (engine::Node* b = _OrderBanner.get()) b->setActive(false);
    hideOrderBanner = true;
    if (isOrderDone)
        pay();
    else if (hideSmallOrderBanner)
        freeOrderPlace();
    _timeLeft = 0;
    node()->setAsFirstSibling();
}

void PlayerController::freeOrderPlace() {
    if (::OrderPlace* place = orderPlace()) place->customerInPlace = false;
}

// Adds up the payment and puts it on the table's pile. The boost is worked out from the dishes
// alone, before tip and extra coins. For example, with dishes 50, tip 5, extra coins 3 and a boost
// multiplier of 1, the pile gets 50 + 5 + 3 + 50 = 108, of which 5 is bonusValue.
void PlayerController::pay() {
    ::OrderPlace* place = orderPlace();
    engine::Node* pileNode = place ? place->Coins.get() : nullptr;
    CoinsEffect* pile = pileNode ? pileNode->getComponent<CoinsEffect>() : nullptr;

    // Summed wide and held to 32 bits: the content's prices are bounded, but a payment must never wrap.
    long long total = dishesTotalCoins;
    if (GS.profitBoostActive) BoostCoins = clampedCoins(GameConstant::profitBoostMultiplier * total);
    int tip = 0;
    CountTimeOrder* bar = orderTimer();
    // The tip is paid when the bar has not been marked as below half since its last refill, or
    // when there is no bar at all. The reaction picture appears only with a tip.
    if (!bar || !bar->state50) {
        tip = clampedCoins(0LL + bonusInfo.tipamount + GameConstant::standardTipBonus);
        total += tip;
        engine::World& w = world();
        ExpressionsInstance = w.instantiate(Expressions, w.findWithTag("Canvas"));
        if (engine::Node* e = ExpressionsInstance.get()) {
            engine::Vec3 at = node()->worldPosition();
            e->setWorldPosition({at.x, at.y + kReactionHeight, at.z});
            engine::setTextAt(e, "GoldBonus/Coins", "+" + std::to_string(tip));
            if (engine::Node* r = e->find("Reaction"))
                if (auto* img = r->getComponent<engine::Image>())
                    img->picture = engine::Random::value() < 0.5f ? "Graphics/CharacterExpressions/good"
                                                                  : "Graphics/CharacterExpressions/tasty";
            e->setActive(true);
        }
    }
    total += dishPriceInfo.extracoins;
    if (GS.profitBoostActive) total += BoostCoins;
    if (pile) {
        // The pile is the table's for good: a customer without a tip must not pay the last one's again.
        pile->bonusValue = tip;
        pile->coinValue = clampedCoins(total);
    }
    // Showing a hidden pile starts its collection timer in CoinsEffect::onEnable(), so its values
    // are set before this.
    if (pileNode) pileNode->setActive(true);
    ++GS.customersServed;
    GS.dishesServed += completedDishesNbr;
}

// The first call does the accounts and turns the customer round; every call then moves them one
// step towards spawnPoint.
void PlayerController::leave() {
    if (!customerLeftTable) {
        customerLeftTable = true;
        // A served customer's table is still held by the coin pile, so it is freed here only for
        // an unserved one.
        if (!isOrderDone) {
            ++GS.customersLeftUnserved;
            freeOrderPlace();
        }
        if (engine::Node* b = smallOrderBanner.get()) b->setActive(false);
        clearSmallOrder();
        playAnimation("walking", true);
        if (auto* s = node()->getComponent<engine::SkeletonAnimation>()) s->setFlipX(!s->flipX());
        // Removal goes by time, not by reaching spawnPoint: the customer is destroyed after 6 s
        // wherever they are.
        invoke(6, [this] { DestroyCustomer(); });
        if (!alreadyTriggeredCustomerLeave) {
            alreadyTriggeredCustomerLeave = true;
            if (RestaurantManager* m = RestaurantManager::instance.get()) {
                // The customer is counted before the check, so that the check sees this departure.
                ++m->CustomersLeftTableNbr;
                m->checkGameWinGameLose();
            }
        }
        // The steps above can reach code that ends the level, so the node is moved only if it is
        // still alive.
        if (!node()->alive()) return;
    }
    node()->setWorldPosition(moveTowards(node()->worldPosition(), spawnPoint,
                                         GameConstant::CUSTOMER_SPEED * world().time().deltaTime));
}

// Clears the side order and marks its banner closed, which is what lets update() call leave().
void PlayerController::clearSmallOrder() {
    smallDish = nullptr;
    smallFoodStage = nullptr;
    smallOrderCoins = 0;
    hideSmallOrderBanner = true;
}

// The reaction and the combo label were made under the canvas, not under this node, so they have
// to be destroyed separately.
void PlayerController::DestroyCustomer() {
    if (engine::Node* e = ExpressionsInstance.get()) e->destroy();
    if (engine::Node* c = ComboInstance.get()) c->destroy();
    node()->destroy();
}

// --- orders --------------------------------------------------------------------------------------

void PlayerController::showIcon(engine::Node* banner, int container, int icon, const ItemStage* stage) {
    // A banner has one container per order size with numbered icons in it: the second dish of
    // three is "Food3/Dish2". A missing container, icon or stage leaves the banner as it was.
    engine::Node* c = banner ? banner->find("Food" + std::to_string(container)) : nullptr;
    engine::Node* i = c ? c->find("Dish" + std::to_string(icon)) : nullptr;
    if (!i || !stage) return;
    if (auto* img = i->getComponent<engine::Image>()) img->picture = stage->stageImage;
    if (auto* d = i->getComponent<DishItemStage>()) {
        d->itemStage = stage;
        d->DishCompleted = false;
    }
    i->setActive(true);
}

// Patience is limited from level 11 of the first restaurant and in all later restaurants.
bool PlayerController::customersRunOut() {
    return GS.currentLevel > 10 || GS.currentRestaurant >= 2;
}

OrderLimits PlayerController::limits() {
    return {GS.maxDishesPerCustomer, GS.maxFoodId, GS.excludedFood};
}

void PlayerController::applyOrder(const Order& order) {
    for (int level : order.unorderable)
        engine::Log::write("No dish of restaurant " + std::to_string(GS.currentRestaurant) +
                           " can be ordered at dish level " + std::to_string(level));
    // From here on this holds the size of the drawn order, and openOrder() and takePlate() use it
    // to find the container. It must not be changed while the order is open.
    maxDishesPerCustomer = order.size;
    engine::Node* banner = _OrderBanner.get();
    for (const OrderedDish& d : order.dishes) {
        randomDish.push_back(d.dish);
        randomFoodStage.push_back(d.stage);
        dishesTotalCoins = clampedCoins(0LL + dishesTotalCoins + d.coins);
        // Counts the dishes really ordered, not the size: if one of three slots could not be
        // filled, two served dishes complete the order.
        ++dishesNbr;
        showIcon(banner, order.size, d.slot, d.stage);
    }
    if (engine::Node* c = banner ? banner->find("Food" + std::to_string(order.size)) : nullptr)
        c->setActive(true);
    if (banner) banner->setActive(true);
}

void PlayerController::calculateDishes() {
    applyOrder(randomOrder(catalogue(), limits(), gameDice()));
}

// Gives the script row for the current step, or nullptr once the level's tutorial is saved as done
// under a key such as "TutRes1Level2". Rows without a dish name also give nullptr, so makeOrder()
// then orders at random.
const TutorialOrder* PlayerController::tutorialScript() const {
    const std::string done =
        "TutRes" + std::to_string(GS.currentRestaurant) + "Level" + std::to_string(GS.currentLevel);
    if (engine::Prefs::HasKey(done)) return nullptr;
    LevelTutorial* t = LevelTutorial::instance.get();
    const TutorialOrder* row = tutorialOrder(GS.currentRestaurant, GS.currentLevel, t ? t->CurrentStep : 0);
    return row && row->dishName ? row : nullptr;
}

void PlayerController::ShowSingleOrder() {
    if (!tutorialRunning()) {
        calculateDishes();
        return;
    }
    Order order = makeOrder(catalogue(), limits(), tutorialScript(), gameDice());
    if (order.sideOrder) ShowSmallBannerOrder();
    applyOrder(order);
}

void PlayerController::ShowSmallBannerOrder() {
    const OrderedDish side = sideOrder(catalogue());
    if (!side.dish) {
        engine::Log::write("Restaurant " + std::to_string(GS.currentRestaurant) + " has no side-order dish");
        return;
    }
    smallDish = side.dish;
    smallFoodStage = side.stage;
    smallOrderCoins = side.coins;
    // Reopens the side order that clearSmallOrder() or arrive() would mark as closed, and restarts
    // its clock.
    hideSmallOrderBanner = false;
    timeLeftSmallOrderBanner = 0;
    engine::Node* banner = smallOrderBanner.get();
    showIcon(banner, 1, 1, smallFoodStage);
    if (engine::Node* c = banner ? banner->find("Food1") : nullptr) c->setActive(true);
    if (banner) banner->setActive(true);
    if (CountTimeOrder* bar = smallOrderTimer())
        bar->_TimeWait = static_cast<float>(GameConstant::TIME_SMALL_BANNER);
}

// --- serving -------------------------------------------------------------------------------------

void PlayerController::ServeMe() {
    ::mainCharacter* chef = ::mainCharacter::find();
    if (!chef) return;
    // Set now and again when the errand runs: the chef may have been sent to another customer in
    // between.
    chef->currentCustomer = node();
    engine::Handle<::mainCharacter> handle(chef);
    // Handles are captured, not pointers, because the chef or the customer may be gone by the time
    // the walk ends.
    engine::Handle<engine::Node> me(node());
    // The customer is the one tapped for this walk: a later tap on another must not take these plates.
    chef->queueErrand(invisiblePosition ? invisiblePosition.get() : node(), [handle, me] {
        ::mainCharacter* c = handle.get();
        if (!c) return;
        c->currentCustomer = me;
        c->ServeCustomer();
    });
}

// Marks an icon as served in both ways plateServes() reads: the changed picture stops ordinary
// plates from matching, and DishCompleted stops universal ones. The icon then shrinks slightly for
// 0.3 s and to nothing in another 0.9 s.
void PlayerController::serveIcon(engine::Node* icon) {
    if (auto* img = icon->getComponent<engine::Image>()) img->picture = kDonePicture;
    if (auto* d = icon->getComponent<DishItemStage>()) d->DishCompleted = true;
    engine::Handle<engine::Node> h(icon);
    world().tweens().scale(icon, {0.95f, 0.95f}, 0.3f).setEase(engine::Ease::InBack).onComplete([h] {
        if (engine::Node* n = h.get())
            n->world().tweens().scale(n, {0, 0}, 0.9f).setEase(engine::Ease::InBack);
    });
}

// Takes a snapshot for plateServes(). The dish and stage lists hold only what is still unserved,
// while the icons cover every slot, served ones included.
OpenOrder PlayerController::openOrder() const {
    OpenOrder open{randomDish, randomFoodStage, {}};
    engine::Node* banner = _OrderBanner.get();
    engine::Node* container = banner ? banner->find("Food" + std::to_string(maxDishesPerCustomer)) : nullptr;
    if (!container) return open;
    for (int i = 1; i <= maxDishesPerCustomer; ++i) {
        engine::Node* icon = container->find("Dish" + std::to_string(i));
        auto* d = icon ? icon->getComponent<DishItemStage>() : nullptr;
        auto* img = icon ? icon->getComponent<engine::Image>() : nullptr;
        // An unusable slot still gets an empty entry, so that index i in the list remains icon
        // "Dish" i + 1.
        if (d && d->itemStage && img)
            open.icons.push_back({d->itemStage, img->picture, d->DishCompleted});
        else
            open.icons.emplace_back();
    }
    return open;
}

// Returns false and changes nothing when the plate serves no icon. Otherwise it serves one dish,
// and the next update() closes the order if that was the last.
bool PlayerController::takePlate(const PlateOffer& plate) {
    const OpenOrder open = openOrder();
    const int served = plateServes(open, plate);
    if (served < 0) return false;
    const ItemStage* servedStage = open.icons[static_cast<size_t>(served)].stage;
    // Indices count from 0 and icon names from 1: index 1 of a three-dish order is "Food3/Dish2".
    // The icon exists, because openOrder() found it to fill that entry.
    engine::Node* icon = _OrderBanner->find("Food" + std::to_string(maxDishesPerCustomer) + "/Dish" +
                                            std::to_string(served + 1));

    ++completedDishesNbr;
    combo();
    serveIcon(icon);

    // Each served dish gives the customer full patience again, so the bar and the clock are reset
    // together.
    if (CountTimeOrder* bar = orderTimer()) bar->ResetTime = true;
    _timeLeft = 0;
    if (engine::AudioSource* sound = characterSound.get()) {
        // A plate without a dish plays the drink sound.
        const bool food = plate.dish && (plate.dish->foodType == Dish::FoodType::Food ||
                                         plate.dish->foodType == Dish::FoodType::CompletedFood);
        sound->PlayOneShot(food ? sound_eatFood : sound_drink, SettingSoundMusic::volumSound);
    }
    if (completedDishesNbr == dishesNbr) isOrderDone = true;

    // The served stage leaves the order with the dish beside it, so the two lists stay parallel.
    for (size_t i = 0; i < randomFoodStage.size(); ++i)
        if (randomFoodStage[i] == servedStage) {
            // Only the first equal stage is removed, since the same stage may have been ordered
            // twice and the second is still open.
            randomFoodStage.erase(randomFoodStage.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < randomDish.size()) randomDish.erase(randomDish.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    return true;
}

void PlayerController::combo() {
    RestaurantManager* m = RestaurantManager::instance.get();
    const int count = m ? m->comboServed() : 0;
    // The previous label goes even when the count is too low for a new one, so at most one is kept
    // per customer.
    if (engine::Node* c = ComboInstance.get()) c->destroy();
    if (count < 3) return;
    engine::World& w = world();
    ComboInstance = w.instantiate(Combo, w.findWithTag("Canvas"));
    if (engine::Node* c = ComboInstance.get()) {
        engine::Node* banner = _OrderBanner.get();
        engine::Vec3 at = banner ? banner->worldPosition() : node()->worldPosition();
        c->setWorldPosition({at.x + kComboOffset, at.y, at.z});
        const engine::Color colour = comboColour(count);
        const engine::Color outline{0.0824f, 0.0824f, 0.0824f, 0.741f};
        // The coin label only displays the combo's reward; no coins are credited in this method.
        const std::pair<const char*, std::string> labels[] = {
            {"Combo", engine::Localisation::format("ComboLabel", {std::to_string(count)}, "X{n} COMBO")},
            {"GoldBonus/Coins", "+" + std::to_string(GameConstant::comboDishesCoins)}};
        for (const auto& [path, value] : labels)
            if (engine::Node* n = c->find(path))
                if (auto* text = n->getComponent<engine::Text>()) {
                    text->text = value;
                    text->color = colour;
                    text->outlineColor = outline;
                }
        c->setActive(true);
    }
}

// Serves the side order if the stage is the very record it asks for, compared by address. It
// leaves the main order's patience and the combo alone.
bool PlayerController::takeSideOrder(const ItemStage* stage) {
    engine::Node* banner = smallOrderBanner.get();
    engine::Node* icon = banner ? banner->find("Food1/Dish1") : nullptr;
    auto* ordered = icon ? icon->getComponent<DishItemStage>() : nullptr;
    // A side order whose time has run out is refused, although its icon still holds the stage.
    if (!ordered || !stage || ordered->itemStage != stage || hideSmallOrderBanner) return false;

    serveIcon(icon);
    hideSmallOrderBanner = true;
    engine::World& w = world();
    RestaurantManager* m = RestaurantManager::instance.get();
    // There is no pile for a side order: the coin flies from the small banner and the credit
    // follows at once, without a tip.
    coinPayment::fly(w, m ? m->node() : w.findWithTag("Canvas"), banner->worldPosition(),
                     coinPayment::topBar());
    coinPayment::credit(smallOrderCoins, 0);
    ++GS.dishesServed;
    banner->setActive(false);
    clearSmallOrder();
    return true;
}
