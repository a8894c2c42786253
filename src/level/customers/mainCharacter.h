#pragma once
// The chef: walks to every tap in tap order, in straight lines at a fixed speed, and runs the tap's
// action on arrival. His two hand slots carry plates; his looping animation shows how many are full.
//
// A tap is one errand, queued through queueErrand(). Scene: the node tagged "mainCharacter" carries this
// component; Hands are its two hand-slot nodes (each with a CarriedItem), hidden while free. A
// SkeletonAnimation on the same node, when present, plays the chosen animation looped on track 0.
#include "platform/Component.h"
#include "platform/Math.h"

#include <array>
#include <deque>
#include <functional>
#include <string>

class mainCharacter : public engine::Component {
public:
    using triggerFunction = std::function<void()>;

    /// One tap to walk to.
    struct Errand {
        engine::Handle<engine::Node> target;
        engine::Vec3 stand;        ///< world; where target was when tapped
        triggerFunction onArrival; ///< may be empty: the chef only walks there
    };

    static engine::Handle<mainCharacter> instance;
    /// The live chef: instance, else the component on the object tagged "mainCharacter"; null when none.
    static mainCharacter* find();

    static constexpr float walkSpeed = 1.5f;   ///< scene units per second
    static constexpr float rollerSpeed = 1.8f; ///< while the speed booster is active

    std::array<engine::Handle<engine::Node>, 2> Hands; ///< slot 1 is the right hand
    engine::Handle<engine::Node> currentCustomer;

    void awake() override;
    void onEnable() override;
    void start() override;

    /// Queues a walk to where target stands now (where the chef stands when target is gone), then
    /// onArrival; starts walking when idle. A tap on the same item again is one more errand.
    void queueErrand(engine::Node* target, triggerFunction onArrival = {});
    /// Walking, or errands still to walk.
    bool busy() const { return isMoving_ || !errands_.empty(); }
    bool walking() const { return isMoving_; }
    /// The errands not finished yet, the one walked now first.
    const std::deque<Errand>& errands() const { return errands_; }

    void ServeCustomer();
    void ThrowToTrash();
    void CreateUniversalFood();
    void SetCharacterAnimation();

    /// Scene units per second of the next walk: faster once the fast boots are on.
    float speed() const;
    /// The looping animation chosen last ("walk", "Idle", "OneHand", ...).
    const std::string& currentAnimation() const { return animation_; }

private:
    void MoveNow();
    void CompleteMove();
    bool handFull(size_t slot) const;

    std::deque<Errand> errands_;
    bool isMoving_ = false;
    std::string animation_;
};
