/*
 * Builds the UI nodes that scenes and popups are made of. Apart from canvas, which starts a new
 * root, the builders create a child through node and then add components to it. Taps are decided
 * by raycastTarget: image turns it off, while dim and panel turn it on to stop taps at their own
 * picture. Captions pass through text, which also ties them to the localisation.
 */
#include "scenes/SceneKit.h"

#include "meta/SettingsLanguage.h"
#include "profile/LivesCounter.h"

namespace kit {

using engine::Node;
using engine::Vec2;

Node* canvas(engine::World& w, const std::string& name) {
    Node* c = w.createNode(name);
    c->tag = "Canvas";
    // At this scale the 1280x720 canvas spans about 17.8 by 10 world units.
    c->localScale = {1.f / 72.f, 1.f / 72.f};
    c->size = {1280, 720};
    return c;
}

Node* node(Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
    Node* n = parent->addChild(name);
    n->localPosition = {pos.x, pos.y, 0};
    n->size = size;
    return n;
}

engine::Image* image(Node* parent, const std::string& name, const std::string& picture, Vec2 pos, Vec2 size,
                     engine::Color tint) {
    auto* img = node(parent, name, pos, size)->addComponent<engine::Image>(picture, tint);
    // A picture laid over a button must not take its tap. A caller that wants taps sets this back
    // to true on the returned image.
    img->raycastTarget = false;
    return img;
}

engine::Text* text(Node* parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size, float fontSize,
                   engine::Color color, engine::Color outline) {
    auto* t = node(parent, name, pos, size)->addComponent<engine::Text>(s, fontSize, color);
    t->outlineColor = outline;
    // The outline grows with the letters: size 24 gives 1.92. A transparent outline colour gives
    // width 0.
    t->outlineWidth = outline.a > 0 ? fontSize * 0.08f : 0;
    // A label that is a term of the localisation shows it in the player's language, and follows a switch.
    LocalizedText::attach(t, s);
    return t;
}

engine::Button* button(Node* parent, const std::string& name, const std::string& picture, Vec2 pos, Vec2 size,
                       const std::string& label, std::function<void()> fn) {
    Node* n = node(parent, name, pos, size);
    n->addComponent<engine::Image>(picture);
    auto* b = n->addComponent<engine::Button>();
    // With a null fn the button starts without a listener, so the caller can bind one to another
    // component afterwards.
    if (fn) b->addListener(b, std::move(fn));
    if (!label.empty()) text(n, "Text", label, {0, 4}, {size.x - 16, size.y - 12}, size.y * 0.36f);
    return b;
}

engine::Text* nextLifeTimer(Node* parent, engine::Vec2 pos) {
    engine::Text* t = text(parent, "NextLife", "", pos, {420, 34}, 24, kBrown, {0, 0, 0, 0});
    auto* counter = t->node()->addComponent<LivesCounter>();
    counter->timer = t;
    counter->timerTerm = "LivesNextIn";
    return t;
}

engine::Image* dim(Node* parent, float alpha) {
    auto* img = node(parent, "Dim", {0, 0}, {1280, 720})->addComponent<engine::Image>("", engine::Color{0, 0, 0, alpha});
    img->raycastTarget = true;
    return img;
}

Node* panel(Node* parent, const std::string& name, const std::string& title, Vec2 size, float ribbonWidth,
            float titleSize) {
    Node* p = node(parent, name, {0, 0}, size);
    p->addComponent<engine::Image>("UI/Panel")->raycastTarget = true;
    if (!title.empty()) {
        // A wider ribbon keeps the height of the usual one: only its face and tails grow longer.
        const float usual = size.x * 0.8f, w = ribbonWidth > 0 ? ribbonWidth : usual;
        // A 640 wide panel gives a usual ribbon of 512 by about 110. With ribbonWidth 600 the
        // height stays 110 and the title box becomes 450 wide.
        image(p, "Ribbon", "UI/Ribbon", {0, size.y / 2 - 10}, {w, usual * 120 / 560});
        text(p, "Title", title, {0, size.y / 2 - 4}, {w * kRibbonFace, 60}, titleSize, kCream, kBrown);
    }
    return p;
}

void setText(Node* root, const std::string& path, const std::string& value) { engine::setTextAt(root, path, value); }

} // namespace kit
