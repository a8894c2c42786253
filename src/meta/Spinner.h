#pragma once
// The fortune wheel: seven prize sectors turned by a speed model stepped at the physics rate. It speeds
// up to a top speed, then slows by a random amount per step; the sector under the needle then wins.
// A spin is paid for by a watched advert, and its prize is stored as soon as the spin starts (the stop
// follows from the start), so a kill or a close before the wheel stops pays it at the next opening.
#include "platform/AudioSource.h"
#include "platform/Component.h"

#include <string>

class spinner : public engine::Component {
public:
    static constexpr int sectors = 7;
    static constexpr float topSpeed = 20; ///< degrees per physics step
    static constexpr float minReducer = 0.01f, maxReducer = 0.5f;
    /// The sector ("1" to "7") a started spin will stop on, until its prize is given.
    static constexpr const char* pendingKey = "WheelPendingPrize";

    float multiplier = 1;
    float reducer = 0;
    bool round1 = false;
    bool isStoped = true;
    bool paid = false;
    /// Degrees the wheel has turned clockwise since the screen opened (kept below 360 at each spin).
    float angle = 0;

    engine::Handle<engine::Node> buyBtn, closeBtn, CongratsPopup, needleObj, Message;
    engine::Handle<engine::AudioSource> sound;

    /// The sector under the needle, at the top, when the wheel has turned by angle degrees clockwise.
    static int sectorAt(float angle);
    /// One physics step of the speed model; answers whether the wheel turned (and by how much in angle).
    static bool step(float& multiplier, bool& round1, float reducer, float& angle);
    /// Where a spin started at angle with this reducer stops.
    static float stopAngle(float angle, float reducer);
    /// Gives the prize of sector "1" to "7" and clears the stored spin, in one commit; anything else gives
    /// nothing.
    static void givePrize(const std::string& sector);

    void start() override;
    void fixedUpdate() override;

    /// The spin button: a spin for a watched advert.
    void SpinWheel();
    /// Starts a paid spin.
    void Reset();
    /// Shows the prize popup with only the reward of that sector.
    void showPrize(const std::string& sector);

private:
    void showButtons(bool shown);
    void say(const std::string& term);
    bool waiting_ = false; ///< an advert for a spin is on screen
};
