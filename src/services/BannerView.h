#pragma once
// The bottom banner of a screen: a house-advert strip under the canvas, owned by the screen that asked for
// it. It is shown only while its screen is shown and goes when its screen goes, so a screen that is hidden
// and shown again neither leaves a banner over the level nor stacks a second one.
#include "platform/Image.h"
#include "platform/Text.h"

class BannerView : public engine::Component {
public:
    /// The banner of screen: its existing one, else a new strip "Banner" under the canvas (null without
    /// a screen or a canvas).
    static engine::Node* Request(engine::Node* screen);
    /// Destroys a banner from Request; null does nothing.
    static void Destroy(engine::Node* banner);

    engine::Handle<engine::Node> screen;
    engine::Handle<engine::Node> Strip; ///< what is drawn: shown while the screen is
    engine::Handle<engine::Image> Restaurant;
    engine::Handle<engine::Text> Caption;

    void update() override { follow(); }

private:
    void follow();
};
