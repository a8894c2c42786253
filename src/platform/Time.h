#pragma once

namespace engine {

/// Game time. Scaled values stand still while timeScale is 0; real values always move.
struct Time {
    double time = 0;            ///< scaled seconds since the run began
    double realTime = 0;        ///< real seconds since the run began
    float deltaTime = 0;        ///< scaled seconds of this frame
    float unscaledDeltaTime = 0;///< real seconds of this frame
    float timeScale = 1;
    static constexpr float fixedDeltaTime = 0.02f;
};

} // namespace engine
