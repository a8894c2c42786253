// Wrapping follows what a font measures, so wide letters break a line sooner than narrow ones.
#include "platform/TextMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// A font in which a 'W' is four times as wide as any other letter: 10 px, 'W' 40 px, lines 12 px.
struct WideW final : engine::TextMeasure {
    engine::TextExtent measure(const std::string& s, float, bool) const override {
        float w = 0, widest = 0, lines = 1;
        for (char c : s) {
            if (c == '\n') {
                widest = std::max(widest, w);
                w = 0;
                ++lines;
            } else {
                w += c == 'W' ? 40 : 10;
            }
        }
        return {std::max(widest, w), lines * 12};
    }
};

TEST(WrapText, BreaksWhereTheMeasuredLineWouldPassTheWidth) {
    const WideW font;
    const struct {
        const char* text;
        float width;
        const char* wrapped;
    } cases[] = {
        {"aaa bbb ccc", 70, "aaa bbb\nccc"},   // 7 letters fit 70 px
        {"WWW bbb ccc", 70, "WWW\nbbb ccc"},   // the same count of letters, but 120 px
        {"aaaaaaaaaa b", 50, "aaaaaaaaaa\nb"}, // a word wider than the line keeps a line of its own
        {"aa\nbb cc", 200, "aa\nbb cc"},       // authored breaks stay
    };
    for (const auto& c : cases) EXPECT_EQ(engine::wrapText(c.text, c.width, 30, true, font), c.wrapped) << c.text;
}

} // namespace
