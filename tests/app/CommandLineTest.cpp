// The number options of the command line: their ranges and the one line that names a bad value.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the options by value because the program name has to be put in front, where argument lists
// carry it. That insert must come before the pointers are collected: it moves the strings and
// would leave earlier pointers dangling.
bool parse(std::vector<std::string> args, CommandLine& cl, std::string& error) {
    args.insert(args.begin(), "sizzlemoor");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), cl, error);
}

} // namespace

TEST(CommandLine, NumberOptionsTakeWholeNumbersWithinTheirRange) {
    struct Case {
        std::string option, value;
        bool ok;
        // The member that should receive the value. It is null in the refused cases and is
        // followed only when ok is true.
        int CommandLine::*field;
        const char* error;
    };
    // The limits are tried from both sides: levels 1 and 25 are taken, 0 and 26 refused. "3x"
    // shows that digits followed by other text are not cut down to 3, and the empty value is
    // refused as a value, not as a missing one.
    const Case cases[] = {
        {"--restaurant", "8", true, &CommandLine::restaurant, ""},
        {"--restaurant", "9", false, nullptr, "option --restaurant expects a whole number from 1 to 8, not '9'"},
        {"--level", "25", true, &CommandLine::level, ""},
        {"--level", "1", true, &CommandLine::level, ""},
        {"--level", "0", false, nullptr, "option --level expects a whole number from 1 to 25, not '0'"},
        {"--level", "26", false, nullptr, "option --level expects a whole number from 1 to 25, not '26'"},
        {"--level", "3x", false, nullptr, "option --level expects a whole number from 1 to 25, not '3x'"},
        {"--seeds", "100", true, &CommandLine::seeds, ""},
        {"--seeds", "", false, nullptr, "option --seeds expects a whole number from 1 to 100, not ''"},
        {"--jobs", "1", true, &CommandLine::jobs, ""},
        {"--jobs", "256", true, &CommandLine::jobs, ""},
        {"--jobs", "0", false, nullptr, "option --jobs expects a whole number from 1 to 256, not '0'"},
        {"--jobs", "257", false, nullptr, "option --jobs expects a whole number from 1 to 256, not '257'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option + " " + c.value);
        CommandLine cl;
        std::string error;
        EXPECT_EQ(parse({"--balance", c.option, c.value}, cl, error), c.ok);
        // Accepted cases expect an empty text, so this also checks that success leaves error
        // untouched.
        EXPECT_EQ(error, c.error);
        if (c.ok) {
            EXPECT_EQ(cl.*c.field, std::stoi(c.value));
        }
    }
}

TEST(CommandLine, ANumberOptionWithoutItsValueIsNamed) {
    CommandLine cl;
    std::string error;
    // The option is the last argument, so there is nothing after it to take as its value.
    EXPECT_FALSE(parse({"--balance", "--level"}, cl, error));
    EXPECT_EQ(error, "option --level needs a value");
}

TEST(CommandLine, RecordAndReplayRefuseTheModesThatCannotBeRecordedOrReplayed) {
    struct Case {
        std::vector<std::string> args;
        // An empty text means the combination must be accepted.
        const char* error;
    };
    const Case cases[] = {
        {{"--record", "a.rec"}, ""},
        {{"--headless", "--record", "a.rec", "--seed", "4"}, ""},
        {{"--replay", "a.rec", "--content", "content"}, ""},
        {{"--demo", "--record", "a.rec"}, "option --record works with the window or --headless only"},
        {{"--balance", "--record", "a.rec"}, "option --record works with the window or --headless only"},
        {{"--replay", "a.rec", "--record", "b.rec"}, "option --record works with the window or --headless only"},
        {{"--replay", "a.rec", "--headless"}, "choose one of --headless, --demo, --balance, --bench, --validate, --replay and --monkey"},
        {{"--replay", "a.rec", "--seed", "3"}, "option --replay takes its seed and profile from the recording"},
        {{"--replay", "a.rec", "--profile", "p.sqlite"}, "option --replay takes its seed and profile from the recording"},
        {{"--replay"}, "option --replay needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " ... " + c.args.back());
        CommandLine cl;
        std::string error;
        // Acceptance is derived from the expected message: parsing must succeed exactly when the
        // first character is the terminating zero.
        EXPECT_EQ(parse(c.args, cl, error), *c.error == '\0');
        EXPECT_EQ(error, c.error);
    }
}

TEST(CommandLine, AWindowSizeOutOfRangeNamesTheRange) {
    // In turn: both sides too small, only the height too small, the width above 16384, a wrong
    // separator, and no width. All five get the same message, with the value quoted as typed.
    for (const char* v : {"100x100", "1280x100", "20000x720", "1280*720", "x720"}) {
        CommandLine cl;
        std::string error;
        EXPECT_FALSE(parse({"--window", v}, cl, error)) << v;
        EXPECT_EQ(error, std::string("option --window expects WIDTHxHEIGHT, from 320x180 to 16384x16384 (such as "
                                     "1280x720), not '") + v + "'");
    }
    CommandLine cl;
    std::string error;
    // The smallest size named in the message is itself allowed.
    ASSERT_TRUE(parse({"--window", "320x180"}, cl, error)) << error;
    EXPECT_EQ(cl.windowW, 320);
    EXPECT_EQ(cl.windowH, 180);
}
