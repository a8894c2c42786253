#include "platform/Text.h"

#include "platform/TextMeasure.h"

namespace engine {


void Text::draw(Renderer& r, const RectF& rect, float) const {
    if (text.empty() || color.a <= 0 || node()->size.y <= 0) return;
    float unitsToPixels = rect.h / node()->size.y;
    TextDraw d;
    d.box = rect;
    d.sizePx = fontSize * unitsToPixels;
    // Wrapped by the font that draws it, so the lines fill the box as the player sees them.
    if (wrap) {
        const TextMeasure* m = r.textMeasure();
        d.text = wrapText(text, rect.w, d.sizePx, bold, m ? *m : EstimatedTextMeasure::instance());
    } else {
        d.text = text;
    }
    d.color = color;
    d.outline = outlineColor;
    d.outlinePx = outlineWidth * unitsToPixels;
    d.align = alignment;
    d.bold = bold;
    r.drawText(d);
}

void setTextAt(Node* root, const std::string& path, const std::string& value) {
    if (!root) return;
    if (Node* n = root->find(path))
        if (auto* t = n->getComponent<Text>()) t->text = value;
}

} // namespace engine
