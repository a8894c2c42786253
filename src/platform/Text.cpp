#include "platform/Text.h"

namespace engine {

void Text::draw(Renderer& r, const RectF& rect, float) const {
    if (text.empty() || color.a <= 0 || node()->size.y <= 0) return;
    float unitsToPixels = rect.h / node()->size.y;
    TextDraw d;
    d.text = text;
    d.box = rect;
    d.sizePx = fontSize * unitsToPixels;
    d.color = color;
    d.outline = outlineColor;
    d.outlinePx = outlineWidth * unitsToPixels;
    d.align = alignment;
    d.bold = bold;
    r.drawText(d);
}

} // namespace engine
