#pragma once
// A decorative character walking an authored route: at each stop it plays the stop's animations, waits,
// and walks on to the next stop, starting over after the last. The character's node carries an
// engine::SkeletonAnimation; the two walkers differ in their coordinates and in how they reset the pose.
// Leaving a stop plays the leaving and walking animations named by the stop walked to.
#include "level/customers/CharacterWaypoint.h"
#include "platform/Component.h"

namespace engine {
class SkeletonAnimation;
}

class WaypointWalker : public engine::Component {
public:
    float moveSpeed = 2;   ///< scene units per second
    int waypointIndex = 0; ///< the stop walked to or stood at
    bool isMoving = false;
    bool isInverse = false; ///< the artwork faces left

    void start() override;
    void update() override;

protected:
    /// Local coordinates and extra setup-pose resets (the kitchen's walkers) or world coordinates.
    explicit WaypointWalker(bool cooking) : cooking_(cooking) {}
    virtual size_t stopCount() const = 0;
    virtual const CharacterWaypoint& stopAt(size_t i) const = 0;

private:
    void arrive();
    void depart();
    void startWalking();
    void loop(const std::string& animation);
    engine::Vec3 position() const;
    void setPosition(engine::Vec3 p);
    engine::SkeletonAnimation* skeleton() const;
    bool cooking_;
};
