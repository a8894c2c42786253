// The checks the content loaders share: each bad value is refused with its one exact line, and the values
// at the edge of what is allowed pass. The loaders' own tests cover which checks each file makes.
#include "data/ContentCheck.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using check::json;
using check::Place;

/// The line a check refuses with, or "" when it lets the value pass.
std::string refusal(const std::function<void()>& checks) {
    // `refusing` returns true when all checks hold and fills `error` when one fails. The helper
    // turns that into one string, so a test can compare the exact line or compare with "".
    std::string error;
    return check::refusing(error, checks) ? "" : error;
}

// The file and the record are kept apart because they are joined with a colon: every line refused
// at this place starts with `levels.json: restaurant 3 level 2: `.
const Place level("levels.json", "restaurant 3 level 2");

} // namespace

TEST(ContentCheck, EveryBadValueIsRefusedWithOneLineNamingFileRecordAndField) {
    // `read` runs a single check on `record`, and `expected` holds just the end of the line, since
    // the place in front of it is the same in all cases.
    struct Case {
        const char* what;
        json record;
        std::function<void(const json&)> read;
        std::string expected;
    };
    // The numeric cases sit one step outside the limits: 2147483648 is one above the largest
    // 32-bit integer and -2147483649 one below the smallest. Both must be refused, because
    // narrowing them would silently give a different number. The neighbouring values that must
    // pass are in the next test.
    const std::vector<Case> cases = {
        {"a missing field", json::object(), [](const json& r) { check::integer(r, "gems", level); },
         "missing field gems"},
        {"a text for an integer",
         {{"gems", "5"}},
         [](const json& r) { check::integer(r, "gems", level); },
         "gems must be an integer"},
        {"a fraction for an integer",
         {{"gems", 1.5}},
         [](const json& r) { check::integer(r, "gems", level); },
         "gems must be an integer"},
        {"an integer beyond 32 bits",
         {{"gems", 2147483648LL}},
         [](const json& r) { check::integer(r, "gems", level); },
         "gems is out of range"},
        {"an integer below 32 bits",
         {{"gems", -2147483649LL}},
         [](const json& r) { check::integer(r, "gems", level); },
         "gems is out of range"},
        {"a negative count",
         {{"coins", -5}},
         [](const json& r) { check::count(r, "coins", level); },
         "coins (-5) is negative"},
        // A count names its sign before its size, with the number as written.
        {"a count far below zero",
         {{"coins", -3000000000LL}},
         [](const json& r) { check::count(r, "coins", level); },
         "coins (-3000000000) is negative"},
        {"a count beyond 32 bits",
         {{"coins", 2147483648LL}},
         [](const json& r) { check::count(r, "coins", level); },
         "coins is out of range"},
        {"a text for an amount",
         {{"extratime", "1"}},
         [](const json& r) { check::amount(r, "extratime", level); },
         "extratime must be a number"},
        {"a negative amount",
         {{"extratime", -0.25}},
         [](const json& r) { check::amount(r, "extratime", level); },
         "extratime (-0.25) is negative"},
        {"an amount of a million",
         {{"extratime", 1e6}},
         [](const json& r) { check::amount(r, "extratime", level); },
         "extratime is out of range"},
        {"a number for a text",
         {{"DishName", 7}},
         [](const json& r) { check::anyText(r, "DishName", level); },
         "DishName must be a text"},
        {"an empty text",
         {{"DishName", ""}},
         [](const json& r) { check::text(r, "DishName", level); },
         "DishName is empty"},
        {"a number for a flag",
         {{"removeAllLevels", 1}},
         [](const json& r) { check::flag(r, "removeAllLevels", level); },
         "removeAllLevels must be true or false"},
        {"a text for a flag that may be left out",
         {{"levelComplete", "yes"}},
         [](const json& r) { check::optionalFlag(r, "levelComplete", level); },
         "levelComplete must be true or false"},
        {"an object for a list",
         {{"ExcludedFood", json::object()}},
         [](const json& r) { check::list(r, "ExcludedFood", level); },
         "ExcludedFood must be a list"},
        {"an empty list that must hold something",
         {{"FoodStages", json::array()}},
         [](const json& r) { check::filledList(r, "FoodStages", level); },
         "FoodStages is empty"},
        {"a list for a record", json::array({1}),
         [](const json& r) { check::onlyFields(r, {"gems"}, level); }, "must be an object"},
        {"a misspelt field",
         {{"gems", 1}, {"gmes", 1}},
         [](const json& r) { check::onlyFields(r, {"gems"}, level); },
         "unknown field gmes"},
        {"too few records",
         {{"levelDB", json::array({1, 2, 3})}},
         [](const json& r) { check::requireSize(r["levelDB"], 4, "levels", level, "(0 to 3)"); },
         "3 levels, expected 4 (0 to 3)"},
        {"records out of order", json::object(),
         [](const json&) { check::requirePosition(3, "LevelNumber", 2, level); },
         "LevelNumber (3) does not match its position 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole line is compared, so a change of wording, of the way a number is printed or of
        // the place fails the case. The record is passed as const, so a check cannot add the field
        // it looks for.
        EXPECT_EQ(refusal([&] { c.read(c.record); }), "levels.json: restaurant 3 level 2: " + c.expected);
    }
}

TEST(ContentCheck, ValuesAtTheEdgeOfWhatIsAllowedPass) {
    // Each value lies just inside a limit: the smallest and largest 32-bit integers, a zero count,
    // an empty text, an empty list and an amount half a unit below the refused million.
    const json record = {{"low", -2147483648LL},   {"high", 2147483647LL}, {"none", 0},     {"blank", ""},
                         {"empty", json::array()}, {"seconds", 999999.5},  {"ready", false}};
    // The reads run inside `refusal` because a refusal ends the function at that point. If one
    // value were refused, the reads after it would be skipped, and the returned line would name
    // the failed field.
    EXPECT_EQ(
        refusal([&] {
            EXPECT_EQ(check::integer(record, "low", level), INT32_MIN);
            EXPECT_EQ(check::integer(record, "high", level), INT32_MAX);
            EXPECT_EQ(check::count(record, "none", level), 0);
            EXPECT_EQ(check::count(record, "high", level), INT32_MAX);
            // `anyText` accepts the empty text that `text` refuses, so the choice between them
            // decides whether a field may be blank. `list` and `filledList` differ in the same way
            // for the empty list below.
            EXPECT_EQ(check::anyText(record, "blank", level), "");
            EXPECT_TRUE(check::list(record, "empty", level).empty());
            EXPECT_FLOAT_EQ(check::amount(record, "seconds", level), 999999.5f);
            EXPECT_FALSE(check::flag(record, "ready", level));
            // The record has no such field. An optional flag that is left out reads as false,
            // while one that is present must still be a real boolean.
            EXPECT_FALSE(check::optionalFlag(record, "absent", level));
            // The size has to match exactly, so zero is a valid expectation and the empty list
            // meets it.
            check::requireSize(record["empty"], 0, "levels", level);
            // All seven fields of the record have to be named here. Leaving one out of the list
            // would make it an unknown field and refuse the record.
            check::onlyFields(record, {"low", "high", "none", "blank", "empty", "seconds", "ready"}, level);
        }),
        "");
}

TEST(ContentCheck, ADocumentHoldsOneListOfTheEightRestaurants) {
    // This place names a file without a record, so the refused lines have one colon after the file
    // name and then the reason.
    const Place file("levels.json");
    auto read = [&](const json& doc) {
        return refusal([&] { check::restaurantList(doc, "restaurants", file); });
    };
    EXPECT_EQ(read(json::array()), "levels.json: must be an object with a list \"restaurants\"");
    EXPECT_EQ(read({{"restaurants", json::array({1, 2})}}), "levels.json: 2 restaurants, expected 8");
    // This document breaks two rules, since its list is also too short. The unknown field is the
    // one reported, so the field names are checked before the size.
    EXPECT_EQ(read({{"restaurants", json::array()}, {"extra", 1}}), "levels.json: unknown field extra");
    // Eight zeros pass: this check looks at the number of entries and not at what they hold, so
    // the caller still has to check every restaurant.
    EXPECT_EQ(read({{"restaurants", json(std::vector<int>(8))}}), "");
}

TEST(ContentCheck, ARecordIsNamedFromTheFileDownWithSpacesWithinAndColonsBetweenListedRecords) {
    const Place file("dishes.json");
    EXPECT_EQ(file.line("must be an object"), "dishes.json: must be an object");
    // `in` adds a step within the same record, joined by a space. The first step after the file
    // follows a colon, so four steps still give just one colon before the reason.
    EXPECT_EQ(file.in("restaurant 2").in("pastaDish").in("dish level 3").in("stage 1").line("x"),
              "dishes.json: restaurant 2 pastaDish dish level 3 stage 1: x");
    // `then` starts a listed record of its own and puts a colon before it. `ExcludedFood 2` is
    // thus set apart from the level that lists it.
    EXPECT_EQ(file.in("restaurant 1").in("level 4").then("ExcludedFood 2").line("x"),
              "dishes.json: restaurant 1 level 4: ExcludedFood 2: x");
    // Directly after the file name, `then` gives the same single colon as `in`, with no doubled or
    // empty part.
    EXPECT_EQ(file.then("restaurant 1").line("x"), "dishes.json: restaurant 1: x");
}

TEST(ContentCheck, RefusingKeepsTheErrorUntouchedWhenEveryCheckHolds) {
    // The earlier text is a marker: if `refusing` cleared or rewrote the string on success, the
    // comparison below would fail.
    std::string error = "earlier";
    EXPECT_TRUE(check::refusing(error, [] { level.require(true, "never said"); }));
    EXPECT_EQ(error, "earlier");
    // Two failures in a row show that the first ends the checks. The second is never reached, so
    // it cannot overwrite the line that names the real cause.
    EXPECT_FALSE(check::refusing(error, [] {
        level.require(false, "first");
        level.refuse("second");
    }));
    EXPECT_EQ(error, "levels.json: restaurant 3 level 2: first") << "the first failed check is the one named";
}
