#pragma once
// The chef: walks to every tap in tap order, in straight lines at a fixed speed, and runs the tap's
// action on arrival. His two hand slots carry plates; his looping animation shows how many are full.
//
// A caller queues a tap as: StopMoving(); set TriggeringFunction and itemClicked; AddToQueue();
// StartMoving(). Scene: the node tagged "mainCharacter" carries this component; Hands are its two hand-slot
// nodes (each with a TappableDish), hidden while free. A SkeletonAnimation on the same node, when present,
// plays the chosen animation looped on track 0.
#include "platform/Component.h"
#include "platform/Math.h"

#include <array>
#include <deque>
#include <functional>
#include <string>

class mainCharacter : public engine::Component {
public:
    using triggerFunction = std::function<void()>;

    static engine::Handle<mainCharacter> instance;
    /// The live chef: instance, else the component on the object tagged "mainCharacter"; null when none.
    static mainCharacter* find();

    static constexpr float walkSpeed = 1.5f;   ///< scene units per second
    static constexpr float rollerSpeed = 1.8f; ///< while the speed booster is active

    triggerFunction TriggeringFunction;
    engine::Handle<engine::Node> itemClicked, lastItemClicked;
    std::array<engine::Handle<engine::Node>, 2> Hands; ///< slot 1 is the right hand
    engine::Handle<engine::Node> currentCustomer;
    std::deque<engine::Handle<engine::Node>> ItemsClickQueue;
    std::deque<triggerFunction>
        ItemsClickQueueTriggeringFunction;  ///< parallel to ItemsClickQueue; may hold empties
    std::deque<engine::Vec3> PositionsList; ///< taken when each tap was queued (world)
    bool isMoving = false;
    engine::Vec3 lastPositionToReach;

    void awake() override;
    void onEnable() override;
    void start() override;

    void StopMoving();
    void AddToQueue();
    void StartMoving();
    void MoveNow();
    void CompleteMove();
    void ServeCustomer();
    void ThrowToTrash();
    void CreateUniversalFood();
    void SetCharacterAnimation();

    /// The looping animation chosen last ("walk", "Idle", "OneHand", ...).
    const std::string& currentAnimation() const { return animation_; }

private:
    bool handFull(size_t slot) const;
    std::string animation_;
};
