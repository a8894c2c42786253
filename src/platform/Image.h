#pragma once
// A picture (an SVG under assets/) drawn over its node's rectangle, tinted, optionally filled in part.
#include "platform/Component.h"

namespace engine {

class Image : public Component {
public:
    Image() = default;
    explicit Image(std::string pictureName, Color tint = {}) : picture(std::move(pictureName)), color(tint) {}

    std::string picture; ///< empty: a plain rectangle of the colour
    Color color;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool fillFromEnd = false;
    bool flipX = false;
    bool raycastTarget = true; ///< covers taps on what is drawn behind it

    bool blocksTaps() const override { return raycastTarget && color.a > 0; }
    void draw(Renderer& r, const RectF& rect, float rotationDeg) const override;
};

} // namespace engine
