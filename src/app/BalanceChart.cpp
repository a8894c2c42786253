/*
 * Turns balance rows into the text of an HTML page, written straight to the stream in reading
 * order with nothing kept between calls. writeBalancePage groups the rows by restaurant, turns
 * each group into Chart values holding Series of level and value pairs, and hands them to
 * drawChart, which alone knows about pixels. drawChart first lays out the legend, because its
 * height decides where the plot starts, then settles the vertical scale, and only then draws grid,
 * axes and lines. Whether a Series has a dash pattern steers its look throughout: solid ones carry
 * hover tips and markers, dashed ones are plain reference lines.
 */
#include "app/BalanceChart.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>

namespace {

// The plot spans x from 54 to 456 and ends at y 218. SVG's y grows downwards, so kBottom is where
// value 0 sits; the upper edge depends on the legend and is worked out per chart.
constexpr double kWidth = 470, kHeight = 260, kLeft = 54, kRight = kWidth - 14, kBottom = kHeight - 42;

// For a solid series points and tips must have the same length, since drawChart indexes both with
// one counter. A dashed series may leave tips empty, as they are not read.
struct Series {
    std::string label, color, dash; ///< dash empty: a solid line with its points marked
    double width = 2;               ///< the profiles drawn first are wider, so that equal lines stay visible
    std::vector<std::pair<int, double>> points; ///< level, value
    std::vector<std::string> tips;              ///< one per point, shown on hover
};

// A non-zero fixedMax needs a positive fixedStep with it: the grid loop advances by that step and
// would never end on 0.
struct Chart {
    std::string id, title, axis;        ///< axis: what the vertical axis counts
    double fixedMax = 0, fixedStep = 0; ///< 0: from the data
    bool percent = false;
    std::vector<Series> series;
};

// Fixed notation keeps large or tiny values out of exponent form, both in coordinates and in the
// figures readers see.
std::string num(double v, int decimals) {
    std::ostringstream os;
    os << std::fixed << std::setprecision(decimals) << v;
    return os.str();
}

/// A step of 1, 2, 2.5 or 5 times a power of ten that cuts 0..top into about four.
double niceStep(double top) {
    // The lower bound keeps log10 away from zero, where it would give minus infinity.
    const double raw = std::max(top, 1e-9) / 4;
    // The power of ten at or below raw, so that raw / power lies between 1 and 10. For a top of
    // 900, raw is 225 and power 100; 1 and 2 times 100 are too small, so the step is 250.
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (raw <= m * power) return m * power;
    // Reached when raw is above 5 times the power: a top of 30 gives raw 7.5 and a step of 10.
    return 10 * power;
}

// y is the baseline of the text; the sample line and its dot sit 4 higher, to run through the
// middle of the letters. The sample is drawn 2 wide whatever the width of the series.
void legendEntry(std::ostream& svg, double x, double y, const Series& s) {
    svg << "<line x1=\"" << num(x, 1) << "\" y1=\"" << num(y - 4, 1) << "\" x2=\"" << num(x + 18, 1)
        << "\" y2=\"" << num(y - 4, 1) << "\" stroke=\"" << s.color << "\" stroke-width=\"2\""
        << (s.dash.empty() ? "" : " stroke-dasharray=\"" + s.dash + "\"") << "/>";
    if (s.dash.empty())
        svg << "<circle cx=\"" << num(x + 9, 1) << "\" cy=\"" << num(y - 4, 1) << "\" r=\"2.5\" fill=\""
            << s.color << "\"/>";
    svg << "<text x=\"" << num(x + 22, 1) << "\" y=\"" << num(y, 1) << "\">" << s.label << "</text>";
}

// Draws one chart as a complete svg element. Series are painted in their order, later ones over
// earlier ones, and firstLevel to lastLevel sets the horizontal axis even where a series has no
// point.
void drawChart(std::ostream& svg, int restaurant, const Chart& chart, int firstLevel, int lastLevel) {
    // The legend wraps onto as many rows as it needs; the plot starts below it.
    std::vector<std::pair<double, double>> at;
    double x = kLeft, y = 36;
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
        const Series& s = chart.series[i];
        // An estimate, as the text cannot be measured here: 30 for the sample line and gaps, 6.2
        // per character. A label of 13 characters takes 110.6, so three of them end at 385.8 and
        // fit one row.
        const double w = 30 + 6.2 * static_cast<double>(s.label.size());
        // Solid and dashed entries don't share a row: the first of the other kind starts a new
        // one.
        const bool kindChanges = i > 0 && s.dash.empty() != chart.series[i - 1].dash.empty();
        // The check on x leaves an entry that is too wide for any row where it is, instead of
        // putting an empty row before it.
        if ((x + w > kRight || kindChanges) && x > kLeft) {
            x = kLeft;
            y += 15;
        }
        at.emplace_back(x, y);
        x += w;
    }
    // One legend row puts the top of the plot at 52, two rows at 67.
    const double top = y + 16;

    double most = chart.fixedMax;
    if (most == 0)
        for (const Series& s : chart.series)
            for (const auto& p : s.points)
                most = std::max(most, p.second);
    // Treating the largest value as at least 1 gives a chart of nothing but zeros a step of 0.25
    // rather than a vanishing one.
    const double step = chart.fixedMax ? chart.fixedStep : niceStep(std::max(most, 1.0));
    // Rounds up to a whole number of steps: 900 with step 250 becomes 1000. The tiny subtraction
    // stops a rounding error in the division from adding an empty step when the largest value
    // already lies on a grid line. At least one step remains, so py never divides by zero.
    const double yMax =
        chart.fixedMax ? chart.fixedMax : std::max(step, std::ceil(most / step - 1e-9) * step);
    const int span = std::max(1, lastLevel - firstLevel);
    // With a single level there is no distance to spread, so its points go in the middle of the
    // plot.
    auto px = [&](int level) {
        return firstLevel == lastLevel ? (kLeft + kRight) / 2
                                       : kLeft + (kRight - kLeft) * (level - firstLevel) / span;
    };
    // Value 0 lands on kBottom and yMax on top.
    auto py = [&](double v) { return kBottom - (kBottom - top) * v / yMax; };

    svg << "<svg class=\"chart\" data-restaurant=\"" << restaurant << "\" data-chart=\"" << chart.id
        << "\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" viewBox=\"0 0 " << kWidth << " " << kHeight << "\" role=\"img\">";
    svg << "<title>Restaurant " << restaurant << ": " << chart.title << "</title>";
    svg << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>";
    svg << "<text class=\"title\" x=\"" << kLeft << "\" y=\"18\">" << chart.title << "</text>";
    for (std::size_t i = 0; i < chart.series.size(); ++i)
        legendEntry(svg, at[i].first, at[i].second, chart.series[i]);

    const int decimals = step < 1 ? (step < 0.5 ? 2 : 1) : 0;
    // The half step of slack keeps the topmost grid line when repeated addition drifts slightly
    // above yMax.
    for (double v = 0; v <= yMax + step / 2; v += step) {
        const double yy = py(v);
        svg << "<line class=\"grid\" x1=\"" << kLeft << "\" y1=\"" << num(yy, 1) << "\" x2=\"" << kRight
            << "\" y2=\"" << num(yy, 1) << "\"/>";
        svg << "<text class=\"tick\" x=\"" << kLeft - 5 << "\" y=\"" << num(yy + 3.5, 1)
            << "\" text-anchor=\"end\">" << num(v, decimals) << (chart.percent ? "%" : "") << "</text>";
    }
    for (int l = firstLevel; l <= lastLevel; ++l)
        svg << "<text class=\"tick\" x=\"" << num(px(l), 1) << "\" y=\"" << kBottom + 14
            << "\" text-anchor=\"middle\">" << l << "</text>";
    svg << "<line class=\"axis\" x1=\"" << kLeft << "\" y1=\"" << kBottom << "\" x2=\"" << kRight
        << "\" y2=\"" << kBottom << "\"/>";
    svg << "<line class=\"axis\" x1=\"" << kLeft << "\" y1=\"" << num(top, 1) << "\" x2=\"" << kLeft
        << "\" y2=\"" << kBottom << "\"/>";
    svg << "<text class=\"label\" x=\"" << num((kLeft + kRight) / 2, 1) << "\" y=\"" << kHeight - 8
        << "\" text-anchor=\"middle\">level</text>";
    svg << "<text class=\"label\" transform=\"translate(13 " << num((top + kBottom) / 2, 1)
        << ") rotate(-90)\" text-anchor=\"middle\">" << chart.axis << "</text>";

    for (const Series& s : chart.series) {
        svg << "<polyline class=\"" << (s.dash.empty() ? "series" : "target") << "\" fill=\"none\" stroke=\""
            << s.color << "\" stroke-width=\"" << num(s.width, 1) << "\""
            << (s.dash.empty() ? "" : " stroke-dasharray=\"" + s.dash + "\"") << " points=\"";
        for (const auto& p : s.points)
            svg << num(px(p.first), 1) << "," << num(py(p.second), 1) << " ";
        svg << "\"/>";
        // Must come before the markers, which read tips; a dashed series has none.
        if (!s.dash.empty()) continue;
        // The radius follows the line width, so a marker stands out from its own line: 3 for a
        // width of 4, 1.75 for 1.5.
        for (std::size_t i = 0; i < s.points.size(); ++i)
            svg << "<circle class=\"point\" data-profile=\"" << s.label << "\" cx=\""
                << num(px(s.points[i].first), 1) << "\" cy=\"" << num(py(s.points[i].second), 1) << "\" r=\""
                << num(s.width / 2 + 1, 2) << "\" fill=\"" << s.color << "\"><title>" << s.tips[i]
                << "</title></circle>";
    }
    svg << "</svg>\n";
}

const char* colorOf(UpgradeProfile p) {
    switch (p) {
    case UpgradeProfile::Fresh:
        return "#d9822b";
    case UpgradeProfile::Expected:
        return "#2b6cb0";
    case UpgradeProfile::Full:
        return "#2f9e55";
    }
    // Covers a value outside the enumerators.
    return "#000";
}

} // namespace

// Rows of one restaurant need not be adjacent, but within a profile they must come in level order,
// since each polyline joins its points in the order found. With no rows the page has its heading
// and introduction but no sections.
void writeBalancePage(const std::vector<BalanceRow>& rows, int seeds, std::ostream& page) {
    page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Balance "
            "report</title>\n"
         << "<style>\n"
            "body{font-family:'DejaVu Sans',sans-serif;margin:24px;color:#222;background:#f6f4ef}\n"
            "h2{margin:28px 0 8px}\n"
            ".charts{display:flex;flex-wrap:wrap;gap:12px}\n"
            "svg.chart{border:1px solid #ddd;font-size:10px}\n"
            "svg .title{font-size:13px;font-weight:bold}\n"
            "svg .label{font-size:11px}\n"
            "svg .tick{fill:#555}\n"
            "svg .grid{stroke:#e6e6e6}\n"
            "svg .axis{stroke:#444}\n"
            "</style>\n</head>\n<body>\n<h1>Balance report</h1>\n"
         << "<p>Every level played by the bot from " << seeds << (seeds == 1 ? " seed" : " seeds")
         << " with three upgrade profiles: fresh (kitchen units at 1, no interior), expected (the upgrades a "
            "player "
            "would have bought by then) and full (kitchen units at 3, interior at 3). Figures are means over "
            "the "
            "seeds; hover a point for its value. The tables are in the Markdown report beside this "
            "page.</p>\n";

    // The set removes repeats and yields the restaurants in ascending order, whatever the order of
    // rows.
    std::set<int> restaurants;
    for (const BalanceRow& r : rows)
        restaurants.insert(r.restaurant);
    const UpgradeProfile profiles[] = {UpgradeProfile::Fresh, UpgradeProfile::Expected, UpgradeProfile::Full};
    for (int restaurant : restaurants) {
        // Pointers into rows, valid because rows stays unchanged for the whole call.
        std::vector<const BalanceRow*> mine;
        for (const BalanceRow& r : rows)
            if (r.restaurant == restaurant) mine.push_back(&r);
        // front() is valid here: each restaurant number was taken from a row, so at least one row
        // matches.
        int first = mine.front()->level, last = first;
        for (const BalanceRow* r : mine) {
            first = std::min(first, r->level);
            last = std::max(last, r->level);
        }
        // One series per profile of what value picks from a row, each point's tip from tip.
        auto perProfile = [&](const std::function<double(const BalanceRow&)>& value,
                              const std::function<std::string(const BalanceRow&)>& tip) {
            std::vector<Series> out;
            for (UpgradeProfile p : profiles) {
                // The enumerator's number sets the width: 4 for Fresh, 2.75 for Expected, 1.5 for
                // Full. As profiles lists them in that order, the narrower line is painted over
                // the wider one and both show where they coincide.
                Series s{profileName(p), colorOf(p), "", 4.0 - 1.25 * static_cast<int>(p), {}, {}};
                for (const BalanceRow* r : mine)
                    if (r->profile == p) {
                        // Point and tip are added together, which keeps their indices in step.
                        s.points.emplace_back(r->level, value(*r));
                        s.tips.push_back("level " + std::to_string(r->level) + ", " + profileName(p) + ": " +
                                         tip(*r));
                    }
                out.push_back(s);
            }
            return out;
        };

        std::vector<Chart> charts;
        // A fixed scale of 0 to 100 in steps of 25 makes this chart comparable between
        // restaurants. Two wins from three seeds plot as 66.7; the lower bound of 1 avoids
        // dividing by zero seeds.
        charts.push_back({"won", "Won share", "won", 100, 25, true,
                          perProfile([](const BalanceRow& r) { return 100.0 * r.won / std::max(1, r.seeds); },
                                     [](const BalanceRow& r) {
                                         return std::to_string(r.won) + " of " + std::to_string(r.seeds) +
                                                " won";
                                     })});
        charts.push_back({"stars", "Mean stars", "stars", 3, 1, false,
                          perProfile([](const BalanceRow& r) { return r.stars; },
                                     [](const BalanceRow& r) { return num(r.stars, 2) + " stars"; })});
        // Kept in a variable because the target lines are still to be added. The two zeros leave
        // the scale to the data, which then includes those targets, so a target above all earnings
        // still fits in the plot.
        Chart coins{"coins",
                    "Coins earned against the star targets",
                    "coins",
                    0,
                    0,
                    false,
                    perProfile([](const BalanceRow& r) { return r.coins; },
                               [](const BalanceRow& r) {
                                   return num(r.coins, 0) + " coins (targets " + std::to_string(r.star1) +
                                          "/" + std::to_string(r.star2) + "/" + std::to_string(r.star3) + ")";
                               })};
        const char* dashes[] = {"2,3", "6,3", "11,4"};
        for (int star = 1; star <= 3; ++star) {
            Series t{std::to_string(star) + "-star target",
                     star == 1   ? "#999"
                     : star == 2 ? "#707070"
                                 : "#444",
                     dashes[star - 1],
                     1.5,
                     {},
                     {}};
            // The targets are read from the Fresh rows alone, which gives one point per level
            // instead of one for each profile's row.
            for (const BalanceRow* r : mine)
                if (r->profile == UpgradeProfile::Fresh)
                    t.points.emplace_back(r->level, star == 1 ? r->star1 : star == 2 ? r->star2 : r->star3);
            coins.series.push_back(t);
        }
        // Copies the chart, so it has to follow the loop that adds the targets.
        charts.push_back(coins);
        charts.push_back(
            {"lost", "Customers lost", "customers", 0, 0, false,
             perProfile([](const BalanceRow& r) { return r.lost; },
                        [](const BalanceRow& r) { return num(r.lost, 1) + " customers lost"; })});
        charts.push_back({"seconds", "Level duration", "seconds", 0, 0, false,
                          perProfile([](const BalanceRow& r) { return r.seconds; },
                                     [](const BalanceRow& r) { return num(r.seconds, 0) + " s"; })});

        page << "<section id=\"restaurant-" << restaurant << "\">\n<h2>Restaurant " << restaurant
             << "</h2>\n<div class=\"charts\">\n";
        // All charts of a restaurant get the same level range, so a level sits at the same x in
        // each of them.
        for (const Chart& c : charts)
            drawChart(page, restaurant, c, first, last);
        page << "</div>\n</section>\n";
    }
    page << "</body>\n</html>\n";
}
