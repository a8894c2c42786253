#include "platform/Text.h"

namespace engine {

namespace {
/// Greedy word wrap by an average glyph width; exact metrics belong to the renderer.
std::string wrapped(const std::string& s, float charsPerLine) {
    size_t limit = charsPerLine < 4 ? 4 : static_cast<size_t>(charsPerLine);
    std::string out, line, word;
    auto flushWord = [&] {
        if (word.empty()) return;
        if (!line.empty() && line.size() + 1 + word.size() > limit) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : s) {
        if (c == ' ') flushWord();
        else if (c == '\n') {
            flushWord();
            out += line + "\n";
            line.clear();
        } else word += c;
    }
    flushWord();
    return out + line;
}
} // namespace

void Text::draw(Renderer& r, const RectF& rect, float) const {
    if (text.empty() || color.a <= 0 || node()->size.y <= 0) return;
    float unitsToPixels = rect.h / node()->size.y;
    TextDraw d;
    d.text = wrap ? wrapped(text, node()->size.x / (fontSize * 0.56f)) : text;
    d.box = rect;
    d.sizePx = fontSize * unitsToPixels;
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
