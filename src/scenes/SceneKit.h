#pragma once
// Small builders for authored layouts. Positions and sizes are reference pixels of a 1280x720 screen
// (origin at the centre, y up) under the canvas.
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/World.h"

#include <functional>
#include <string>

namespace kit {

/// The UI root of a scene, tagged "Canvas", scaling its children to reference pixels.
engine::Node* canvas(engine::World& w, const std::string& name = "Canvas");
engine::Node* node(engine::Node* parent, const std::string& name, engine::Vec2 pos = {}, engine::Vec2 size = {});
engine::Image* image(engine::Node* parent, const std::string& name, const std::string& picture, engine::Vec2 pos,
                     engine::Vec2 size, engine::Color tint = {});
engine::Text* text(engine::Node* parent, const std::string& name, const std::string& s, engine::Vec2 pos,
                   engine::Vec2 size, float fontSize, engine::Color color = {1, 1, 1, 1},
                   engine::Color outline = {0.25f, 0.12f, 0.05f, 1});
/// A picture button with a label child "Text"; fn (when given) is the button's own listener.
engine::Button* button(engine::Node* parent, const std::string& name, const std::string& picture, engine::Vec2 pos,
                       engine::Vec2 size, const std::string& label, std::function<void()> fn);
/// A full-screen dim that covers taps on what lies behind a popup.
engine::Image* dim(engine::Node* parent, float alpha = 0.55f);
/// A popup panel (picture UI/Panel) with a title ribbon; returns the panel node. The ribbon is ribbonWidth
/// wide (0: four fifths of the panel), the title drawn at titleSize with the ribbon's red face for its box:
/// a title belongs on the face, not on the folded tails, and a longer translation narrows to it.
engine::Node* panel(engine::Node* parent, const std::string& name, const std::string& title, engine::Vec2 size = {640, 440},
                    float ribbonWidth = 0, float titleSize = 38);
/// The share of the ribbon picture's width its red face takes, the tails on either side.
constexpr float kRibbonFace = 420.f / 560;
/// A line "Next life in m:ss" that counts down (empty while the lives are full), named "NextLife".
engine::Text* nextLifeTimer(engine::Node* parent, engine::Vec2 pos);
/// Sets the Text on root/path, when both exist.
void setText(engine::Node* root, const std::string& path, const std::string& value);

constexpr engine::Color kCream{1.f, 0.97f, 0.88f, 1};
constexpr engine::Color kBrown{0.36f, 0.2f, 0.09f, 1};
constexpr engine::Color kGold{1.f, 0.84f, 0.25f, 1};

} // namespace kit
