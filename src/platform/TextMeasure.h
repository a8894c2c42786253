#pragma once
// How big a text is drawn: the renderer that draws it knows its font; without one, an estimate by the
// average glyph width. Wrapping and the layout check both measure through this.
#include <string>

namespace engine {

struct TextExtent {
    float w = 0, h = 0; ///< output pixels: the advance of the widest line, the height of the lines
    /// Where the ink of the glyphs starts and ends below the top of the lines (accents, descenders).
    float inkTop = 0, inkBottom = 0;
};

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    /// The drawn size of utf8 at sizePx; lines split at '\n' stack, the widest line gives the width.
    virtual TextExtent measure(const std::string& utf8, float sizePx, bool bold) const = 0;
};

/// The estimate used when no font is at hand: a glyph is 0.56 em wide, a line 1.17 em high.
class EstimatedTextMeasure final : public TextMeasure {
public:
    TextExtent measure(const std::string& utf8, float sizePx, bool bold) const override;
    static const EstimatedTextMeasure& instance();
};

/// s broken at spaces into lines no wider than widthPx (a single word wider than that keeps its line).
std::string wrapText(const std::string& s, float widthPx, float sizePx, bool bold, const TextMeasure& m);

} // namespace engine
