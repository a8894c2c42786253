#pragma once
// A line of text over its node's rectangle. fontSize is in the node's own units (reference pixels
// under the canvas), so text scales with its popup.
#include "platform/Component.h"

namespace engine {

class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string s, float size = 32, Color c = {}) : text(std::move(s)), fontSize(size), color(c) {}

    std::string text;
    float fontSize = 32;
    Color color;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0; ///< in the node's units, like fontSize
    TextAlign alignment = TextAlign::Center;
    bool bold = true;
    bool wrap = false; ///< breaks long lines at spaces to fit the node's width

    void draw(Renderer& r, const RectF& rect, float rotationDeg) const override;
};

/// Sets the Text of root/path when both exist: authored labels are filled by path.
void setTextAt(Node* root, const std::string& path, const std::string& value);

} // namespace engine
