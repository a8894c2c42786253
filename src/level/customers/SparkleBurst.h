#pragma once
// A small burst of sparkles: each picture child flies out from the centre to where it was laid out,
// growing, then fades away. Replayable; the game's particle effects are built from it.
#include "platform/Component.h"
#include "platform/Math.h"

#include <vector>

class SparkleBurst : public engine::Component {
public:
    float duration = 0.6f;    ///< seconds from the centre to gone
    bool playOnStart = false; ///< burst on the first frame (one-off effects)

    void awake() override;
    void start() override;
    /// Starts the burst again from the centre.
    void Play();

private:
    std::vector<engine::Vec3> homes_;
};
