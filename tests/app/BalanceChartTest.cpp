// The balance report's page of charts, as the browser reads it: every restaurant's five charts survive
// the parsing with a point per level and profile, and the values are drawn the right way up.
#include "app/BalanceChart.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Two restaurants of four levels; on restaurant 1 the fresh profile loses level 1 and wins level 2.
std::vector<BalanceRow> fixture() {
    // Rows come out by restaurant, then level, then profile: 2 x 4 x 3 = 24 in all. The
    // restaurants are 1 and 3, so code that took the number for a position in a list would show
    // up.
    std::vector<BalanceRow> rows;
    for (int r : {1, 3})
        for (int l = 1; l <= 4; ++l)
            for (UpgradeProfile p : {UpgradeProfile::Fresh, UpgradeProfile::Expected, UpgradeProfile::Full}) {
                BalanceRow row;
                row.restaurant = r;
                row.level = l;
                row.profile = p;
                row.seeds = 2;
                // The fresh profile wins neither seed of level 1, and every other row wins both.
                row.won = l == 1 && p == UpgradeProfile::Fresh ? 0 : 2;
                // A level with no win has no stars to average, so it gets 0; the others run from
                // 1.75 at level 1 to 2.5 at level 4.
                row.stars = row.won ? 1.5 + 0.25 * l : 0;
                row.star1 = 20 * l;
                row.star2 = 30 * l;
                row.star3 = 35 * l;
                row.coins = 25.0 * l;
                row.lost = 4 - l;
                row.seconds = 60 + 10 * l;
                rows.push_back(row);
            }
    return rows;
}

/// The page as headless chromium has parsed it, serialised back.
std::string renderedDom(const std::string& html) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("sizzlemoor-chart-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The unnamed stream is destroyed at the end of this statement, so the page is flushed and
    // closed before the browser opens it.
    std::ofstream(dir / "balance.html") << html;
    // The browser profile lives inside the temporary folder and goes away with it. Standard error
    // is dropped so that only the page can reach the pipe.
    const std::string command = "chromium --headless --no-sandbox --disable-gpu --user-data-dir='" +
                                (dir / "browser").string() + "' --dump-dom 'file://" +
                                (dir / "balance.html").string() + "' 2>/dev/null";
    std::string dom;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> chunk{};
        // A read of 0 bytes, at the end or on failure, stops the loop. Appending by count keeps
        // bytes of the previous chunk out of a short last one.
        for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), out)) > 0;)
            dom.append(chunk.data(), n);
        ::pclose(out);
    }
    // This must follow pclose, which waits for the command to end; until then the browser may
    // still use the folder.
    fs::remove_all(dir);
    // Empty when the command could not be started or printed nothing, which the caller catches by
    // looking for the closing html tag.
    return dom;
}

} // namespace

TEST(BalanceChart, ThePageNeedsNothingFromOutside) {
    std::ostringstream page;
    writeBalancePage(fixture(), 2, page);
    for (const char* fetch : {"<script", "src=", "href=", "url(", "@import"})
        EXPECT_EQ(page.str().find(fetch), std::string::npos) << fetch;
}

TEST(BalanceChart, ChromiumShowsFiveChartsPerRestaurantWithEveryPoint) {
    std::ostringstream page;
    writeBalancePage(fixture(), 2, page);
    const std::string dom = renderedDom(page.str());
    ASSERT_NE(dom.find("</html>"), std::string::npos)
        << "chromium (scripts/setup.sh installs it) printed no page";

    // restaurant -> chart -> points, targets and the won chart's fresh points' heights by level
    std::map<int, std::map<std::string, std::pair<int, int>>> seen;
    std::map<int, double> freshWonY;
    // The patterns depend on the order of the attributes. The lazy body stops at the first closing
    // tag, so one match cannot swallow the next chart; [\s\S] is there because a dot does not
    // match a line break.
    const std::regex svg(
        R"re(<svg class="chart" data-restaurant="(\d+)" data-chart="(\w+)"[^>]*>([\s\S]*?)</svg>)re");
    const std::regex point(R"re(<circle class="point" data-profile="(\w+)" cx="[\d.]+" cy="([\d.]+)")re");
    const std::regex target(R"re(<polyline class="target")re");
    for (std::sregex_iterator it(dom.begin(), dom.end(), svg), end; it != end; ++it) {
        const int restaurant = std::stoi((*it)[1]);
        const std::string chart = (*it)[2], body = (*it)[3];
        // Indexing creates a missing entry with both counts at 0, and the names are references
        // into the map, so the counting below is stored directly.
        auto& [points, targets] = seen[restaurant][chart];
        int freshLevel = 0;
        for (std::sregex_iterator p(body.begin(), body.end(), point); p != end; ++p) {
            ++points;
            // The circle carries no level here, so the nth fresh point is taken for level n: the
            // page must draw them in level order.
            if (restaurant == 1 && chart == "won" && (*p)[1] == "fresh")
                freshWonY[++freshLevel] = std::stod((*p)[2]);
        }
        targets =
            static_cast<int>(std::distance(std::sregex_iterator(body.begin(), body.end(), target), end));
    }
    ASSERT_EQ(seen.size(), 2u) << dom.substr(0, 2000);
    for (int restaurant : {1, 3})
        for (const char* chart : {"won", "stars", "coins", "lost", "seconds"}) {
            SCOPED_TRACE(std::to_string(restaurant) + " " + chart);
            // This has to come before the lookups below, which would themselves insert a missing
            // chart.
            ASSERT_EQ(seen[restaurant].count(chart), 1u);
            EXPECT_EQ(seen[restaurant][chart].first, 4 * 3) << "one point per level and profile";
            // Only the coins chart has target lines, one for each of star1, star2 and star3.
            EXPECT_EQ(seen[restaurant][chart].second, std::string(chart) == "coins" ? 3 : 0)
                << "the star targets";
        }
    ASSERT_EQ(freshWonY.size(), 4u);
    // In SVG y grows downwards, so the level with 0 of 2 wins must have the larger y than the one
    // with 2 of 2.
    EXPECT_GT(freshWonY[1], freshWonY[2]) << "a level never won is drawn below one always won";
}
