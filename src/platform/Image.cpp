/*
 * Draws a picture through the renderer, or a plain rectangle when no picture is named; a partial
 * fill is cut here for the rectangle but passed on for the picture.
 */
#include "platform/Image.h"

#include <algorithm>

namespace engine {

void Image::draw(Renderer& r, const RectF& rect, float rotationDeg) const {
    if (color.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
    if (picture.empty()) {
        RectF shown = rect;
        if (fillMethod == FillMethod::Horizontal) {
            shown.w = rect.w * std::clamp(fillAmount, 0.f, 1.f);
            if (fillFromEnd) shown.x = rect.x + rect.w - shown.w;
        } else if (fillMethod == FillMethod::Vertical) {
            shown.h = rect.h * std::clamp(fillAmount, 0.f, 1.f);
            // Output y grows downwards, so this fill rises from the bottom: height 200 at 0.25
            // draws 50, starting 150 down.
            if (!fillFromEnd) shown.y = rect.y + rect.h - shown.h;
        }
        r.drawRect(shown, color);
        return;
    }
    PictureDraw d;
    d.picture = picture;
    d.dst = rect;
    d.rotationDeg = rotationDeg;
    d.tint = color;
    d.fill = fillMethod;
    d.fillAmount = std::clamp(fillAmount, 0.f, 1.f);
    d.fillFromEnd = fillFromEnd;
    d.flipX = flipX;
    r.drawPicture(d);
}

} // namespace engine
