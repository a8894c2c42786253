#pragma once
// Plays named states as short procedural animations on a visual node (the node itself unless
// `visual` is set), so movement tweens on the node and the animation never fight:
//   "WobbleEffect" a springy squash that settles in half a second
//   "Idle"         a slow breathing bob          "Moving"  a walking bounce and sway
//   "Angry"        a fast shake                  "Happy"   a hop
// Unknown states hold the rest pose.
#include "platform/Component.h"

namespace engine {

class Animator : public Component {
public:
    Handle<Node> visual;
    bool unscaledTime = false;

    void Play(const std::string& state);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return t_; }

    void awake() override;
    void update() override;

private:
    Node* target() const;
    void restore();
    std::string state_;
    float t_ = 0;
    Vec3 basePos_;
    Vec2 baseScale_{1, 1};
    float baseRot_ = 0;
    bool haveBase_ = false;
};

} // namespace engine
