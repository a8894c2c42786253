#pragma once
// The patience bar of an order banner: its fill runs from 1 to 0 over _TimeWait seconds of play and
// stands still while the level is paused or over and while a tutorial runs.
#include "platform/Component.h"
#include "platform/Image.h"

class CountTimeOrder : public engine::Component {
public:
    engine::Handle<engine::Image> img; ///< the bar; the Image on this node when not set
    float _TimeWait = 1;               ///< seconds for a full bar to run empty
    float _fillmount = 1;              ///< fill drained over _TimeWait seconds
    bool ResetTime = false;            ///< asks for a full bar next frame
    float imageFillAmount = 1;         ///< the fill after the last frame the bar moved
    bool state50 = false;              ///< fell below half since the last refill
    bool state25 = false;              ///< fell below a quarter since the last refill

    void awake() override;
    void onEnable() override;
    void update() override;

    float fill() const { return fill_; }

private:
    void setFill(float f);
    float fill_ = 1;
};
