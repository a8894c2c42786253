#pragma once
// Layout pieces shared by the level's end screens and their popups.
#include "scenes/SceneKit.h"

namespace kit {

/// Binds a button to one operation of component c; the listener goes with the component.
template <class C>
engine::Button* bind(engine::Button* b, C* c, void (C::*op)()) {
    b->addListener(c, [c, op] { (c->*op)(); });
    return b;
}

/// A reward box: icon on the left, the number (returned) on the right.
inline engine::Text* rewardSlot(engine::Node* parent, const std::string& name, engine::Vec2 pos,
                                const std::string& icon, const std::string& textName, engine::Color color) {
    engine::Node* slot = node(parent, name, pos, {160, 104});
    image(slot, "Back", "UI/Slot", {0, 0}, {160, 104});
    // Three figures and their outline keep a clear gap to the icon and to the slot's border.
    image(slot, "Icon", icon, {-48, 2}, {54, 54});
    return text(slot, textName, "0", {32, 0}, {88, 50}, 32, color, kBrown);
}

/// A small figure with its caption above: "SERVED 12".
inline engine::Text* stat(engine::Node* parent, const std::string& name, engine::Vec2 pos, const std::string& icon,
                          const std::string& caption, const std::string& textName) {
    engine::Node* s = node(parent, name, pos, {150, 70});
    text(s, "Caption", caption, {0, 20}, {150, 26}, 18, kBrown, {0, 0, 0, 0});
    image(s, "Icon", icon, {-40, -12}, {34, 34});
    engine::Text* value = text(s, textName, "0", {34, -12}, {96, 34}, 26, kCream, kBrown);
    value->alignment = engine::TextAlign::Left;
    return value;
}

/// A dimmed popup with a titled panel, built small; unless its component grows it in itself, it grows in
/// over real time, also while the game is frozen.
inline engine::Node* popupShell(engine::Node& root, const std::string& title, engine::Vec2 size,
                                bool grows = true, float ribbonWidth = 0, float titleSize = 38) {
    root.size = {1280, 720};
    dim(&root);
    engine::Node* p = panel(&root, "Panel", title, size, ribbonWidth, titleSize);
    p->localScale = {0.6f, 0.6f};
    if (grows) root.world().tweens().scale(p, {1, 1}, 0.3f).setEase(engine::Ease::OutBack).realTime();
    return p;
}

} // namespace kit
