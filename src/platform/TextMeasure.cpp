#include "platform/TextMeasure.h"

#include <algorithm>

namespace engine {

TextExtent EstimatedTextMeasure::measure(const std::string& utf8, float sizePx, bool) const {
    size_t widest = 0, line = 0, lines = 1;
    for (char c : utf8) {
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        } else {
            ++line;
        }
    }
    widest = std::max(widest, line);
    const float h = float(lines) * sizePx * 1.17f;
    return {float(widest) * sizePx * 0.56f, h, 0, h};
}

const EstimatedTextMeasure& EstimatedTextMeasure::instance() {
    static const EstimatedTextMeasure m;
    return m;
}

std::string wrapText(const std::string& s, float widthPx, float sizePx, bool bold, const TextMeasure& m) {
    std::string out, line, word;
    auto fits = [&](const std::string& candidate) { return m.measure(candidate, sizePx, bold).w <= widthPx; };
    auto flushWord = [&] {
        if (word.empty()) return;
        if (!line.empty() && !fits(line + " " + word)) {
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

} // namespace engine
