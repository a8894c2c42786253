#include "app/Bot.h"

#include "data/DishCatalogue.h"
#include "data/GameSetting.h"
#include "level/customers/CoinsEffect.h"
#include "level/customers/CountTimeOrder.h"
#include "level/customers/DishItemStage.h"
#include "level/customers/PlayerController.h"
#include "level/customers/RestaurantManager.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/CookingTimer.h"
#include "level/kitchen/FoodStages.h"
#include "level/kitchen/GoToTrashBtn.h"
#include "level/kitchen/TappableCookedItem.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/TappableIngredient.h"
#include "level/kitchen/TappableItems.h"
#include "level/kitchen/TutorialClick.h"
#include "level/kitchen/TutorialController.h"
#include "level/kitchen/UnlockItem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

using engine::Handle;
using engine::Node;

namespace {

bool shown(const Node* n) {
    return n && n->alive() && n->activeInHierarchy();
}

CookingTimer* clockOf(const Node* n) {
    Node* c = n ? n->childByName("Clock") : nullptr;
    return c ? c->getComponent<CookingTimer>() : nullptr;
}

/// A pan with its food node: what it cooks and for which dish.
struct Pan {
    Handle<Node> pan, food, station;
    std::string item; ///< the cooked item's name in the plates' combo names
    std::string dish; ///< the dish a hand becomes when it takes the food
};

/// A plate that waits on the counter or a shelf: a cup, a portion, the side-order treat.
struct ReadyPlate {
    Handle<Node> node;
    std::string dish;
    Handle<Node> station; ///< the fryer or pot that puts it out; null for cups and treats
};

struct Source {
    Handle<Node> node;
    std::string item;
};

/// One open order slot: a stage a seated customer shows and has not been served.
struct Task {
    Node* customer = nullptr;
    const Dish* dish = nullptr;
    const ItemStage* stage = nullptr;
    float patience = 0; ///< seconds the customer still waits
    bool side = false;
    bool assigned = false;
    // The recipe.
    const Pan* base = nullptr;          ///< null for a ready-made plate
    std::vector<std::string> toppings;  ///< oldest first
};

/// What one hand of the chef carries.
struct Held {
    int slot = 0;
    Node* node = nullptr; ///< the plate's node (what a double tap throws away)
    TappableDish* plate = nullptr;
    bool cooked = false;  ///< a cooked item in the hand slot itself (toppings go onto it)
    Task* task = nullptr;
    bool complete = false;
};

/// Seconds added to the patience of a customer who never leaves: more than any level lasts.
constexpr float neverLeaves = 1e6f;

bool startsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(0, p.size(), p) == 0;
}

bool endsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

} // namespace

struct Bot::Impl {
    engine::World& world;
    bool discovered = false;
    // What the kitchen was found under. A scene loaded again (a replay) replaces every object, the
    // catalogue's records that menu and dishOfStage point into among them: then the kitchen is found anew.
    Handle<Node> canvas;
    Handle<FoodStages> catalogue;
    const Restaurant* menu = nullptr;
    std::vector<Pan> pans;
    std::vector<ReadyPlate> ready;
    std::vector<Source> sources;
    std::vector<Handle<Node>> coinPiles;
    Handle<Node> trash;
    std::map<const ItemStage*, const Dish*> dishOfStage;
    std::string failure;
    int taps = 0;
    Handle<Node> discardSecondTap; ///< a plate tapped once, to be tapped again: a double tap bins it
    Handle<TutorialController> tutorial; ///< the tutorial whose step was tapped last
    int tutorialStepTapped = -1;   ///< the tutorial step whose target was tapped last
    double tutorialTappedAt = 0;   ///< game time of that tap

    explicit Impl(engine::World& w) : world(w) {}

    bool tap(Node* n) {
        if (!shown(n)) return false;
        ++taps;
        return world.tapNode(n);
    }

    void discover();
    void forgetScene();
    void think();
    std::vector<Task> openTasks();
    bool recipe(Task& t, std::string& why) const;
    bool errand(mainCharacter& chef);
    bool followTutorial();
    struct Errand;
    bool wouldTake(const TappableDish& plate, const std::string& item) const;
};

void Bot::Impl::discover() {
    Node* canvas = world.findWithTag("Canvas");
    FoodStages* catalogue = world.findObjectOfType<FoodStages>();
    mainCharacter* chef = mainCharacter::find();
    if (!canvas || !catalogue || !chef) return;
    // The restaurant's menu is the one its scene is named after.
    const std::string& scene = world.sceneName();
    if (!startsWith(scene, "Restaurant")) return;
    menu = restaurantNamed(catalogue->Restaurants, std::atoi(scene.c_str() + 10));
    if (!menu) return;
    this->canvas = canvas;
    this->catalogue = catalogue;
    for (const Dish& d : menu->dish)
        for (const Levels& l : d.LevelsNumber)
            for (const ItemStage& s : l.FoodStages) dishOfStage[&s] = &d;

    Node* handsHolder = chef->Hands[0] ? chef->Hands[0]->parent() : nullptr;
    std::vector<TappableCookedItem*> cooked;
    canvas->getComponentsInChildren(cooked, true);
    for (TappableCookedItem* c : cooked) {
        Node* food = c->node();
        Node* pan = food->parent();
        Node* station = pan ? pan->parent() : nullptr;
        pans.push_back({pan, food, station, food->name, c->dishMatchingName});
    }
    std::vector<TappableItems*> stations;
    canvas->getComponentsInChildren(stations, true);
    std::vector<TappableDish*> plates;
    canvas->getComponentsInChildren(plates, true);
    for (TappableDish* p : plates) {
        if (p->node()->parent() == handsHolder || p->foodID.empty()) continue;
        ReadyPlate r{p->node(), p->foodID, {}};
        for (TappableItems* s : stations)
            if (s->Clock)
                for (const auto& unit : s->ItemsToShow)
                    if (unit.get() == p->node()) r.station = s->node();
        ready.push_back(r);
    }
    std::vector<TappableIngredient*> ingredients;
    canvas->getComponentsInChildren(ingredients, true);
    for (TappableIngredient* i : ingredients)
        if (i->DraggableItem) sources.push_back({i->node(), i->DraggableItem->name});
    // Longest names first, so that a combo name splits into items without ambiguity.
    std::stable_sort(sources.begin(), sources.end(),
                     [](const Source& a, const Source& b) { return a.item.size() > b.item.size(); });
    std::vector<CoinsEffect*> piles;
    canvas->getComponentsInChildren(piles, true);
    for (CoinsEffect* c : piles) coinPiles.emplace_back(c->node());
    std::vector<GoToTrashBtn*> bins;
    canvas->getComponentsInChildren(bins, true);
    if (!bins.empty()) trash = bins.front()->node();
    discovered = true;
}

void Bot::Impl::forgetScene() {
    discovered = false;
    canvas.reset();
    catalogue.reset();
    menu = nullptr;
    pans.clear();
    ready.clear();
    sources.clear();
    coinPiles.clear();
    trash.reset();
    dishOfStage.clear();
    discardSecondTap.reset();
}

bool Bot::Impl::recipe(Task& t, std::string& why) const {
    const std::string& combo = t.stage->comboName;
    if (combo == t.dish->DishName) {
        for (const ReadyPlate& r : ready)
            if (r.dish == combo && (shown(r.node.get()) || shown(r.station.get()))) return true;
        why = "no shown cup, portion or station serves '" + combo + "'";
        return false;
    }
    for (const Pan& p : pans) {
        if (p.dish != t.dish->DishName || !endsWith(combo, p.item) || !UnlockItem::isUnlocked(p.pan.get()) ||
            !shown(p.pan.get()))
            continue;
        std::string rest = combo.substr(0, combo.size() - p.item.size());
        std::vector<std::string> newestFirst;
        while (!rest.empty()) {
            const Source* found = nullptr;
            for (const Source& s : sources)
                if (shown(s.node.get()) && startsWith(rest, s.item)) {
                    found = &s;
                    break;
                }
            if (!found) break;
            newestFirst.push_back(found->item);
            rest = rest.substr(found->item.size());
        }
        if (!rest.empty()) {
            why = "no shown source puts '" + rest + "' on " + t.dish->DishName;
            return false;
        }
        t.base = &p;
        t.toppings.assign(newestFirst.rbegin(), newestFirst.rend());
        return true;
    }
    why = "no shown pan cooks the base of '" + combo + "'";
    return false;
}

std::vector<Task> Bot::Impl::openTasks() {
    std::vector<Task> tasks;
    for (Node* n : world.findAllWithTag("Player")) {
        auto* pc = n->getComponent<PlayerController>();
        if (!pc || !pc->isOrder || !shown(n)) continue;
        auto read = [&](Node* banner, CountTimeOrder* bar, float wait, bool side) {
            if (!shown(banner)) return;
            float patience = bar ? bar->fill() * wait : wait;
            // Where customers never run out, a drained bar still orders who is served first, but no
            // food is ever too late for them.
            if (!side && !PlayerController::customersRunOut()) patience += neverLeaves;
            for (const auto& container : banner->children()) {
                if (!shown(container.get()) || !startsWith(container->name, "Food")) continue;
                for (const auto& icon : container->children()) {
                    auto* d = icon->getComponent<DishItemStage>();
                    if (!d || !d->itemStage || d->DishCompleted || !shown(icon.get())) continue;
                    auto it = dishOfStage.find(d->itemStage);
                    if (it == dishOfStage.end()) continue;
                    Task t;
                    t.customer = n;
                    t.dish = it->second;
                    t.stage = d->itemStage;
                    t.patience = patience;
                    t.side = side;
                    tasks.push_back(t);
                }
            }
        };
        CountTimeOrder* bar = pc->orderTimer();
        read(pc->_OrderBanner.get(), bar, bar ? bar->_TimeWait : 60, false);
        CountTimeOrder* small = pc->smallOrderTimer();
        read(pc->smallOrderBanner.get(), small, small ? small->_TimeWait : 10, true);
    }
    // The most impatient customer first; side orders after every main order.
    std::stable_sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) {
        if (a.side != b.side) return !a.side;
        return a.patience < b.patience;
    });
    return tasks;
}

namespace {

std::vector<Held> handsOf(mainCharacter& chef) {
    std::vector<Held> held;
    for (int i = 0; i < 2; ++i) {
        Node* slot = chef.Hands[static_cast<size_t>(i)].get();
        if (!shown(slot)) continue;
        auto* s = slot->getComponent<TappableDish>();
        if (!s) continue;
        Held h;
        h.slot = i;
        if (s->hasDishOver && s->DishOver) {
            h.node = s->DishOver.get();
            h.plate = h.node->getComponent<TappableDish>();
        } else {
            h.node = slot;
            h.plate = s;
            h.cooked = true;
        }
        if (h.plate) held.push_back(h);
    }
    return held;
}

/// The plate shows exactly the ordered stage of the ordered dish: the customer takes it.
bool serves(const TappableDish& plate, const Task& t) {
    return plate.dish == t.dish && plate.foodStage && plate.foodStage->stageImage == t.stage->stageImage &&
           plate.picture() == t.stage->stageImage;
}

/// How many items of the recipe are on the plate already (1 for the bare base), or nothing when the
/// plate is not on the way to the task's stage.
std::optional<size_t> progress(const TappableDish& plate, const Task& t) {
    if (!t.base || plate.dish != t.dish || !plate.foodStage) return std::nullopt;
    std::string combo = t.base->item;
    for (size_t k = 0;; ++k) {
        if (plate.foodStage->comboName == combo) return k + 1;
        if (k == t.toppings.size()) return std::nullopt;
        combo = t.toppings[k] + combo;
    }
}

/// Seconds until the food on a pan burns, read off its clock: the cook phase may run faster and the
/// burn phase slower than the clock's length.
float secondsToBurn(const CookingTimer& c) {
    const float cook = c.fasterTimingBeforeDone ? 3.5f : 1.f, burn = c.fasterTimingBeforeDone ? 0.65f : 1.f;
    if (c.isDone) return (1 - c.fill()) * c._timeNum / burn;
    return (1 - c.fill()) * c._timeNum / cook + c._timeNum / burn;
}

/// Seconds until the food on a pan is done; 0 once it is.
float secondsToDone(const CookingTimer& c) {
    if (c.isDone) return 0;
    return (1 - c.fill()) * c._timeNum / (c.fasterTimingBeforeDone ? 3.5f : 1.f);
}

/// Where the chef stands to use a node: the spot it names for him, or the node itself.
engine::Vec3 standPoint(const Node* n) {
    Node* spot = nullptr;
    if (auto* c = n->getComponent<PlayerController>()) spot = c->invisiblePosition.get();
    else if (auto* f = n->getComponent<TappableCookedItem>()) spot = f->invisiblePosition.get();
    else if (auto* d = n->getComponent<TappableDish>()) spot = d->invisiblePosition.get();
    else if (auto* i = n->getComponent<TappableIngredient>()) spot = i->invisiblePosition.get();
    else if (auto* t = n->getComponent<TappableItems>()) spot = t->invisiblePosition.get();
    return spot ? spot->worldPosition() : n->worldPosition();
}

/// Seconds the chef walks from one node's spot to another's, in a straight line as he moves.
float walk(const Node* from, const Node* to) {
    if (!from || !to) return 0;
    engine::Vec3 a = standPoint(from), b = standPoint(to);
    return std::hypot(b.x - a.x, b.y - a.y) / mainCharacter::walkSpeed;
}

float walkSeconds(const mainCharacter& chef, const Node* target) {
    return walk(chef.node(), target);
}

} // namespace

bool Bot::Impl::wouldTake(const TappableDish& plate, const std::string& item) const {
    if (!plate.foodStage || !menu) return false;
    const std::string& last = plate.foodStage->comboName;
    if (last.find(item) != std::string::npos) return false;
    for (const Dish& d : menu->dish) {
        if (d.DishName != plate.foodID) continue;
        const size_t next = static_cast<size_t>(plate.levelNumber);
        if (next >= d.LevelsNumber.size()) return false;
        for (const ItemStage& s : d.LevelsNumber[next].FoodStages)
            if (s.comboName == item + last) return true;
    }
    return false;
}

/// One look at the kitchen while the chef stands idle: the open orders, what the hands carry, and each
/// errand the chef could run. Every errand names the object to tap for it, or nothing when it has no
/// reason to run now; the first errand with a reason wins.
struct Bot::Impl::Errand {
    Impl& bot;
    mainCharacter& chef;
    std::vector<Task> tasks; ///< most impatient first
    std::vector<Held> held;  ///< point into tasks
    int freeHands = 0;
    int onPans = 0;          ///< pans with food on them
    Held* finished = nullptr; ///< the finished plate in hand for the most impatient customer
    std::map<std::string, int> demand; ///< what the open orders still need of each cooked item

    Errand(Impl& b, mainCharacter& c, std::vector<Task> open);
    Errand(const Errand&) = delete;
    Errand& operator=(const Errand&) = delete;

    Node* binJunk();
    Node* fetchDoneFood();
    Node* serveFinishedPlate();
    Node* urgentReadyPlate();
    Node* startPan();
    Node* startStation();
    Node* addTopping();
    Node* takeReadyPlate();

    CookingTimer* liveClock(const Pan& p) const;
    int pansCooking(const std::string& item) const;
    const Pan* donePan(const std::string& item) const;
    Node* availablePlate(const std::string& dish) const;
    bool fitsTrip(std::initializer_list<const Node*> stops) const;
    bool fits(const Node* target) const { return fitsTrip({target}); }
    float spareAfterFetch(const Pan& p, const Task& t) const;
    bool betterFirst(const Pan& fetch, float fetchLeft) const;
    bool tooLate(const Task& t, const Pan& p) const;
    bool inTime(const Node* plate, const Task& t) const;
};

Bot::Impl::Errand::Errand(Impl& b, mainCharacter& c, std::vector<Task> open)
    : bot(b), chef(c), tasks(std::move(open)), held(handsOf(c)) {
    for (Held& h : held)
        for (Task& t : tasks)
            if (!t.assigned && serves(*h.plate, t)) {
                h.task = &t;
                h.complete = t.assigned = true;
                break;
            }
    for (Held& h : held) {
        if (h.task || !h.cooked) continue;
        for (Task& t : tasks)
            if (!t.assigned && progress(*h.plate, t)) {
                h.task = &t;
                t.assigned = true;
                break;
            }
    }
    freeHands = 2 - static_cast<int>(held.size());
    for (const Pan& p : bot.pans)
        if (shown(p.food.get())) ++onPans;
    for (Held& h : held)
        if (h.complete && (!finished || h.task->patience < finished->task->patience)) finished = &h;
    for (Task& t : tasks)
        if (!t.assigned && t.base) ++demand[t.base->item];
}

bool Bot::Impl::errand(mainCharacter& chef) {
    std::vector<Task> tasks;
    for (Task& t : openTasks()) {
        std::string why;
        if (recipe(t, why)) {
            tasks.push_back(t);
            continue;
        }
        if (t.side) continue; // a side order is a bonus; what the kitchen lacks for it is skipped
        auto* pc = t.customer->getComponent<PlayerController>();
        failure = "the bot cannot build '" + t.stage->comboName + "' (" + t.dish->DishName +
                  ") ordered at table " + std::to_string(pc ? pc->orderPlaceId + 1 : 0) + ": " + why;
        return false;
    }
    Errand e(*this, chef, std::move(tasks));
    for (Node* (Errand::*step)() :
         {&Errand::binJunk, &Errand::fetchDoneFood, &Errand::serveFinishedPlate, &Errand::urgentReadyPlate,
          &Errand::startPan, &Errand::startStation, &Errand::addTopping, &Errand::takeReadyPlate})
        if (Node* target = (e.*step)()) return tap(target);
    return false;
}

// What no one ordered goes to the bin: all of it at once, or one plate by a double tap.
Node* Bot::Impl::Errand::binJunk() {
    std::vector<Held*> junk;
    for (Held& h : held)
        if (!h.task) junk.push_back(&h);
    if (junk.empty()) return nullptr;
    if (junk.size() == held.size() && bot.trash) return bot.trash.get();
    bot.discardSecondTap = junk.front()->node;
    return junk.front()->node;
}

// Done food is fetched first, while a hand is free and before it burns: the food whose fetch leaves the
// most time to spare on every pan.
Node* Bot::Impl::Errand::fetchDoneFood() {
    if (freeHands == 0) return nullptr;
    const Pan* fetch = nullptr;
    float fetchSpare = 0, fetchLeft = 0;
    for (Task& t : tasks) {
        if (t.assigned || !t.base) continue;
        const Pan* p = donePan(t.base->item);
        if (!p) continue;
        float left = secondsToBurn(*clockOf(p->food.get()));
        if (left <= walkSeconds(chef, p->food.get()) + 0.15f) continue;
        float spare = spareAfterFetch(*p, t);
        if (!fetch || spare > fetchSpare) {
            fetch = p;
            fetchSpare = spare;
            fetchLeft = left;
        }
    }
    if (fetch && (fetchSpare > 0.3f || !betterFirst(*fetch, fetchLeft))) return fetch->food.get();
    // On a level lost by burning, food whose order went away comes off the pan before it burns, to be
    // thrown away.
    if (!fetch && GS.levelType == 3)
        for (const Pan& p : bot.pans) {
            CookingTimer* c = demand[p.item] > 0 ? nullptr : liveClock(p);
            if (!c || !c->isDone) continue;
            float spare = secondsToBurn(*c) - walkSeconds(chef, p.food.get());
            if (spare > 0.15f && spare < 2.f) return p.food.get();
        }
    return nullptr;
}

// A finished plate goes to the most impatient customer whose walk leaves the pans safe; with both hands
// full nothing else can free a hand, so it goes even if a pan burns.
Node* Bot::Impl::Errand::serveFinishedPlate() {
    Held* serve = nullptr;
    for (int tries = 0; tries < 2 && !serve; ++tries)
        for (Held& h : held)
            if (h.complete && (!serve || h.task->patience < serve->task->patience) &&
                (fits(h.task->customer) || (tries == 1 && freeHands == 0)))
                serve = &h;
    return serve ? serve->task->customer : nullptr;
}

// A cup or portion for the most impatient customer goes before new cooking: nothing else gets it to him
// sooner, and it is one walk there and one to him.
Node* Bot::Impl::Errand::urgentReadyPlate() {
    if (freeHands == 0) return nullptr;
    for (Task& t : tasks) {
        if (t.assigned || t.side) continue;
        if (t.base) return nullptr;
        Node* plate = availablePlate(t.dish->DishName);
        return plate && fitsTrip({plate, t.customer}) ? plate : nullptr;
    }
    return nullptr;
}

// Food starts cooking as soon as an order needs more than the pans hold, but never more than the free
// hands can fetch: what waits on a pan for a hand burns. A plate in hand that only lacks toppings goes
// first when its customer is the more impatient.
Node* Bot::Impl::Errand::startPan() {
    float heldWaiting = 1e9f;
    for (const Held& h : held)
        if (h.task && !h.complete) heldWaiting = std::min(heldWaiting, h.task->patience);
    for (Task& t : tasks) {
        if (t.patience > heldWaiting) break;
        if (t.assigned || !t.base || onPans >= freeHands) continue;
        const std::string& item = t.base->item;
        if (demand[item] <= pansCooking(item)) continue;
        for (const Pan& p : bot.pans)
            if (p.item == item && shown(p.pan.get()) && UnlockItem::isUnlocked(p.pan.get()) &&
                !shown(p.food.get()) && fits(p.station.get()) && !tooLate(t, p))
                return p.station.get();
    }
    return nullptr;
}

// Fryers and pots are started when their orders outnumber the portions out and coming.
Node* Bot::Impl::Errand::startStation() {
    std::map<Node*, int> portionDemand;
    for (Task& t : tasks)
        if (!t.assigned && !t.base)
            for (const ReadyPlate& r : bot.ready)
                if (r.dish == t.dish->DishName && r.station) {
                    ++portionDemand[r.station.get()];
                    break;
                }
    for (auto& [station, wanted] : portionDemand) {
        if (!shown(station)) continue;
        auto* items = station->getComponent<TappableItems>();
        if (!items || shown(items->Clock.get())) continue;
        int out = 0, room = 0;
        for (const auto& unit : items->ItemsToShow) {
            if (shown(unit.get())) ++out;
            else if (unit && UnlockItem::isUnlocked(unit.get())) ++room;
        }
        // A station with every unit out puts out nothing more: the tap would only cost a walk.
        if (wanted > out && room > 0 && fits(station)) return station;
    }
    return nullptr;
}

// Toppings onto a plate in hand, when no other plate in hand would take the item first.
Node* Bot::Impl::Errand::addTopping() {
    for (Held& h : held) {
        if (!h.task || h.complete || !h.cooked) continue;
        size_t done = *progress(*h.plate, *h.task);
        const std::string& item = h.task->toppings[done - 1];
        bool other = false;
        for (Held& o : held)
            if (&o != &h && o.cooked && o.slot > h.slot && bot.wouldTake(*o.plate, item)) other = true;
        if (other) continue;
        for (const Source& s : bot.sources)
            if (s.item == item && shown(s.node.get()) && fits(s.node.get())) return s.node.get();
    }
    return nullptr;
}

// A free hand takes the ready plate (a cup, a portion) of the most urgent order that has one.
Node* Bot::Impl::Errand::takeReadyPlate() {
    if (freeHands == 0) return nullptr;
    for (Task& t : tasks) {
        if (t.assigned) continue;
        if (t.side && freeHands < 2 && !held.empty()) continue;
        if (t.base) continue; // done food is fetched above, or can no longer be reached
        if (Node* plate = availablePlate(t.dish->DishName); plate && inTime(plate, t)) {
            // The last free hand stays free for the food on the pans, unless the plate can reach its
            // customer before any of that food burns.
            if (freeHands - 1 >= onPans ? fits(plate) : fitsTrip({plate, t.customer})) return plate;
        }
    }
    return nullptr;
}

/// The clock of the food on a pan while it is there and not burned; null otherwise.
CookingTimer* Bot::Impl::Errand::liveClock(const Pan& p) const {
    if (!shown(p.food.get())) return nullptr;
    CookingTimer* c = clockOf(p.food.get());
    auto* food = p.food->getComponent<TappableCookedItem>();
    return c && !c->isBurned && !(food && food->isBurned) ? c : nullptr;
}

int Bot::Impl::Errand::pansCooking(const std::string& item) const {
    int n = 0;
    for (const Pan& p : bot.pans)
        if (p.item == item && liveClock(p)) ++n;
    return n;
}

/// Of the pans with this item done, the one nearest to burning.
const Pan* Bot::Impl::Errand::donePan(const std::string& item) const {
    const Pan* best = nullptr;
    float bestFill = -1;
    for (const Pan& p : bot.pans) {
        CookingTimer* c = p.item == item ? liveClock(p) : nullptr;
        if (!c || !c->isDone) continue;
        if (c->fill() > bestFill) {
            best = &p;
            bestFill = c->fill();
        }
    }
    return best;
}

Node* Bot::Impl::Errand::availablePlate(const std::string& dish) const {
    for (const ReadyPlate& r : bot.ready) {
        Node* n = r.node.get();
        if (r.dish != dish || !shown(n)) continue;
        auto* p = n->getComponent<TappableDish>();
        CookingTimer* c = clockOf(n);
        if (p && !p->isReadyToServe && (!c || c->isDone)) return n;
    }
    return nullptr;
}

/// An errand elsewhere must bring the chef back to every pan with food before that food burns; a trip
/// of several stops counts every walk of it.
bool Bot::Impl::Errand::fitsTrip(std::initializer_list<const Node*> stops) const {
    float away = 0;
    const Node* last = chef.node();
    for (const Node* stop : stops) {
        if (!stop) continue;
        away += walk(last, stop);
        last = stop;
    }
    for (const Pan& p : bot.pans) {
        CookingTimer* c = liveClock(p);
        if (!c) continue;
        float back = walk(last, p.food.get());
        if (away + back + 0.5f > secondsToBurn(*c)) return false;
    }
    return true;
}

/// The least time any pan keeps to spare once this food is fetched. With the last free hand, the way on
/// to the other pans goes by a customer who takes a finished plate; without one they are out of reach.
float Bot::Impl::Errand::spareAfterFetch(const Pan& p, const Task& t) const {
    const Node* via = nullptr;
    if (freeHands == 1) via = finished ? finished->task->customer : t.toppings.empty() ? t.customer : nullptr;
    const float there = walkSeconds(chef, p.food.get());
    float spare = secondsToBurn(*clockOf(p.food.get())) - there;
    for (const Pan& q : bot.pans) {
        CookingTimer* c = &q == &p ? nullptr : liveClock(q);
        if (!c) continue;
        if (freeHands == 1 && !via) return -1e9f;
        float on = via ? walk(p.food.get(), via) + walk(via, q.food.get()) : walk(p.food.get(), q.food.get());
        spare = std::min(spare, secondsToBurn(*c) - there - on);
    }
    return spare;
}

/// When fetching this food would burn another pan's, another order of work may save both: with two hands
/// free, waiting for that food first; with one, serving the finished plate first.
bool Bot::Impl::Errand::betterFirst(const Pan& fetch, float fetchLeft) const {
    if (freeHands == 1) return finished && fits(finished->task->customer);
    for (const Pan& q : bot.pans) {
        CookingTimer* c = &q == &fetch ? nullptr : liveClock(q);
        if (!c || c->isDone) continue;
        float atQ = std::max(secondsToDone(*c), walkSeconds(chef, q.food.get()));
        float atFetch = atQ + walk(q.food.get(), fetch.food.get());
        if (atQ + 0.3f < secondsToBurn(*c) && atFetch + 0.3f < fetchLeft) return true;
    }
    return false;
}

/// Food is not started for a customer who leaves before it could reach him.
bool Bot::Impl::Errand::tooLate(const Task& t, const Pan& p) const {
    CookingTimer* c = clockOf(p.food.get());
    if (!c) return false;
    float cook = c->_timeNum / (c->fasterTimingBeforeDone ? 3.5f : 1.f);
    return walkSeconds(chef, p.station.get()) + cook + walk(p.food.get(), t.customer) > t.patience;
}

/// A side order's treat is worth taking only if it reaches the customer before his short offer ends.
bool Bot::Impl::Errand::inTime(const Node* plate, const Task& t) const {
    return !t.side || walkSeconds(chef, plate) + walk(plate, t.customer) < t.patience;
}

/// While a tutorial runs the bot plays as a first player does: it taps what the hand points at, once
/// that object can take the tap, and nothing else. False when no tutorial runs.
bool Bot::Impl::followTutorial() {
    TutorialController* t = TutorialController::get();
    if (!t || !t->isTutorial) return false;
    if (tutorial.get() != t) {
        tutorial = t;
        tutorialStepTapped = -1;
    }
    Node* target = t->pointedTarget();
    if (!target) return true;
    // Food is taken when its clock is full; a station is tapped whatever its clock shows.
    if (CookingTimer* clock = clockOf(target); clock && !clock->isDone && !target->getComponent<TappableItems>())
        return true;
    const double now = world.time().time;
    // A tap that did not move the tutorial on (the chef still on his way) is tried again later.
    if (tutorialStepTapped == t->CurrentStep && now - tutorialTappedAt < 2) return true;
    bool twice = false;
    for (const auto& c : target->components())
        if (auto* click = dynamic_cast<TutorialClick*>(c.get()); click && click->forStep == t->CurrentStep)
            twice = click->DoubleTap;
    tutorialStepTapped = t->CurrentStep;
    tutorialTappedAt = now;
    tap(target);
    if (twice) tap(target);
    return true;
}

void Bot::Impl::think() {
    if (discovered && (!canvas || !catalogue)) forgetScene();
    if (!failure.empty()) return;
    if (followTutorial()) return;
    if (Node* start = world.find("Canvas/MissionPopup/Panel/StartLevel"); shown(start)) {
        tap(start);
        return;
    }
    if (!discovered) discover();
    if (!discovered) return;
    if (Node* plate = discardSecondTap.get()) {
        discardSecondTap.reset();
        tap(plate);
        return;
    }
    for (const auto& pile : coinPiles)
        if (shown(pile.get())) tap(pile.get());
    for (const Pan& p : pans)
        if (auto* food = p.food ? p.food->getComponent<TappableCookedItem>() : nullptr;
            food && food->isBurned && shown(p.food.get()))
            tap(p.food.get());
    mainCharacter* chef = mainCharacter::find();
    if (!chef || chef->busy()) return;
    errand(*chef);
}

Bot::Bot(engine::World& world) : impl_(std::make_unique<Impl>(world)) {}
Bot::~Bot() = default;

void Bot::think() {
    impl_->think();
}

bool Bot::refuseExtraTime() {
    RestaurantManager* manager = RestaurantManager::instance.get();
    Node* offer = manager ? manager->_CusBuyTime.get() : nullptr;
    return shown(offer) && impl_->tap(offer->find("Panel/LoseGame"));
}

const std::string& Bot::failure() const {
    return impl_->failure;
}

int Bot::taps() const {
    return impl_->taps;
}
