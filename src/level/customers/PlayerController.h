#pragma once
// A customer: walks from its spawn point to its table, waits there while its patience runs down and,
// with nobody serving it, leaves angry the way it came. Orders and payment build on this cycle.
#include "platform/Component.h"
#include "platform/Math.h"

class PlayerController : public engine::Component {
public:
    engine::Vec3 _target;     ///< the table it walks to (world)
    engine::Vec3 spawnPoint;  ///< where it came from and walks back to (world)
    engine::Handle<engine::Node> invisiblePosition;
    int orderPlaceId = -1;    ///< index of its table in the level controller's list
    bool isOrder = false;     ///< at its table, waiting
    bool isLeaving = false;
    float _timeLeft = 0;      ///< seconds waited since arrival

    void awake() override;
    void start() override;
    void update() override;

private:
    void arrive();
    void leave();
    void play(const char* state);
};
