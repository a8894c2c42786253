// The browser build reads and writes the profile's times through engine::compat's stand-ins for
// std::from_chars / std::to_chars of a double: here they are held against the real ones.
#include "platform/StdCompat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

std::string formatted(double v, bool compat) {
    char buf[64];
    auto [end, ec] = compat ? engine::compat::formatDouble(buf, buf + sizeof buf, v) : std::to_chars(buf, buf + sizeof buf, v);
    EXPECT_EQ(ec, std::errc()) << v;
    return std::string(buf, end);
}

TEST(StdCompat, DoublesAreWrittenAsTheStandardWritesThemAndReadBackExactly) {
    const double cases[] = {0, -2.5, 0.1, 1704067200, 1704067200.25, 1704067200.123456, 1735689599.9999998,
                            123456789.125, 1e-7, 5e-324, std::numeric_limits<double>::max(), -1.0 / 3, 1e21, 123e18};
    for (double v : cases) {
        const std::string text = formatted(v, true);
        // Texts are compared first, then the value read back is compared exactly, since a
        // tolerance would hide a lost last digit in cases such as 1735689599.9999998.
        EXPECT_EQ(text, formatted(v, false));
        double back = 0;
        auto [ptr, ec] = engine::compat::parseDouble(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(ec, std::errc()) << text;
        EXPECT_EQ(ptr, text.data() + text.size()) << text;
        EXPECT_EQ(back, v) << text;
    }
    char tiny[4];
    // 1704067200.5 takes twelve characters, so four bytes must give an error instead of a cut-off
    // number.
    EXPECT_EQ(engine::compat::formatDouble(tiny, tiny + sizeof tiny, 1704067200.5).ec, std::errc::value_too_large);
}

TEST(StdCompat, ParsingStopsAndFailsWhereTheStandardDoes) {
    for (const std::string text : {"12.5", "12.5x", "-0.25e3,", "1e999", "1e-400", "", " 1", "+1", "abc", "0x10", ".5", "7e"}) {
        double mine = -1, theirs = -1;
        auto a = engine::compat::parseDouble(text.data(), text.data() + text.size(), mine);
        auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
        EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
        if (b.ec == std::errc::invalid_argument) continue; // where it stops is unspecified then
        // Offsets are compared after a range error such as "1e999" too. "12.5x" stops at 4, "7e"
        // at 1 and "0x10" at 1, after the zero.
        EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << '"' << text << '"';
        if (b.ec == std::errc()) {
            EXPECT_EQ(mine, theirs) << '"' << text << '"';
        }
    }
}

} // namespace
