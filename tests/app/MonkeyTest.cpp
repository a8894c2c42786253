// The monkey soak: a short soak passes, a seed plays the same steps every time, a failing seed is told
// and written as a recording, and each invariant check sees the fault it is there for.
#include "app/Monkey.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "app/Recording.h"
#include "data/GameSetting.h"
#include "platform/Adverts.h"
#include "platform/ProfileStore.h"
#include "profile/GlobalFunctions.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <sqlite3.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The process id and the name together keep folders apart, so two test processes can run at once.
// Within one process each name should be used by one test at a time, since a second call with the
// same name wipes the folder first.
fs::path freshFolder(const std::string& name) {
    fs::path dir =
        fs::temp_directory_path() / ("sizzlemoor-monkeytest-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(MonkeySoak, TheCommandLineTakesSeedsStepsAndAFolder) {
    // Gives back an empty string on success and the parser's error text otherwise, so one
    // comparison checks both. args is taken by value because argv needs writable char pointers,
    // and they point into that copy only until the call returns.
    auto parse = [](std::vector<std::string> args, CommandLine& cl) {
        std::vector<char*> argv{const_cast<char*>("sizzlemoor")};
        for (std::string& a : args)
            argv.push_back(a.data());
        std::string error;
        bool ok = parseCommandLine(static_cast<int>(argv.size()), argv.data(), cl, error);
        return ok ? std::string() : error;
    };
    CommandLine cl;
    // --seeds comes before --monkey here, so the larger limit must hold even when the parser has
    // not yet met --monkey.
    EXPECT_EQ(parse({"--seeds", "500", "--monkey", "--seed", "7", "--steps", "1000", "--out", "soak"}, cl),
              "");
    EXPECT_TRUE(cl.monkey);
    EXPECT_EQ(cl.monkeySeeds, 500) << "more seeds than a balance run takes";
    EXPECT_EQ(cl.monkeySteps, 1000);
    EXPECT_EQ(cl.monkeyOutDir, "soak");
    EXPECT_EQ(*cl.seed, 7u);
    CommandLine plain;
    EXPECT_EQ(parse({"--monkey"}, plain), "");
    EXPECT_EQ(plain.monkeyOutDir, ".");
    // Each refused line gets a CommandLine of its own, so no option set by an earlier parse can
    // change the answer.
    CommandLine a, b, c;
    EXPECT_EQ(parse({"--steps", "5"}, a), "option --steps needs --monkey");
    EXPECT_NE(parse({"--monkey", "--steps", "0"}, b), "");
    EXPECT_NE(parse({"--monkey", "--headless"}, c), "");
}

TEST(MonkeySoak, FiveSeedsOfThreeHundredStepsKeepEveryInvariant) {
    MonkeyOptions o;
    o.steps = 300;
    o.outDir = freshFolder("short").string();
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        MonkeyRun r = soakSeed(o, seed);
        EXPECT_TRUE(r.passed) << "seed " << seed << " step " << r.stepsRun << ": " << r.failure;
        EXPECT_EQ(r.stepsRun, 300);
        // With 300 steps this asks for at least 301 frames, so the steps can't all be a single
        // frame long.
        EXPECT_GT(r.frames, 300);
        EXPECT_FALSE(fs::exists(fs::path(o.outDir) / ("monkey-" + std::to_string(seed) + ".rec")))
            << "a passing seed leaves no recording";
        // A recorded tap reads like "@0 press 12 34". The spaces around the word match it as a
        // command, and more than half of the 300 steps must be one.
        const auto taps = std::count_if(r.recording.begin(), r.recording.end(), [](const std::string& l) {
            return l.find(" press ") != std::string::npos;
        });
        EXPECT_GT(taps, 150) << "most steps are taps";
    }
    fs::remove_all(o.outDir);
}

TEST(MonkeySoak, ASeedTakesTheSameStepsWhateverRanBeforeIt) {
    MonkeyOptions o;
    o.steps = 120;
    o.outDir = "";
    MonkeyRun first = soakSeed(o, 11);
    // Seed 12 runs in between to disturb whatever state the process shares. If a soak started from
    // what the last one left, the second run of seed 11 would record other lines or another frame
    // count.
    soakSeed(o, 12);
    MonkeyRun again = soakSeed(o, 11);
    ASSERT_TRUE(first.passed) << first.failure;
    EXPECT_EQ(first.recording, again.recording);
    EXPECT_EQ(first.frames, again.frames);
}

TEST(MonkeySoak, AFailingSeedPrintsItsStepsAndWritesThemAsARecording) {
    MonkeyOptions o;
    o.seed = 3;
    o.seeds = 1;
    o.steps = 50;
    o.frameBoundMs = 0; // every frame is too slow
    o.outDir = freshFolder("failing").string();
    std::ostringstream out;
    // The status is 1 as soon as the only seed fails, and the zero bound makes it fail on frame 0,
    // so the recording stays short.
    EXPECT_EQ(runMonkey(o, out), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("seed 3: FAILED"), std::string::npos) << text;
    EXPECT_NE(text.find("invariant: frame 0 took"), std::string::npos) << text;
    EXPECT_NE(text.find("monkey: 0 of 1 seeds passed"), std::string::npos) << text;

    std::ifstream file(fs::path(o.outDir) / "monkey-3.rec");
    ASSERT_TRUE(file) << "the recording is written in the folder given";
    std::vector<std::string> lines;
    for (std::string l; std::getline(file, l);)
        lines.push_back(l);
    // Stops here on a short file, because the checks below index the first three lines and the one
    // before the last.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "sizzlemoor-recording 1");
    EXPECT_EQ(lines[1], "seed 3");
    EXPECT_TRUE(std::regex_match(lines[2], std::regex("content [0-9a-f]{16}"))) << lines[2];
    // Searched for rather than read at a fixed index, since other "@0" lines, such as the
    // profile's rows, may stand between the header and the first tap.
    auto step = std::find_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("@0 press ", 0) == 0; });
    ASSERT_NE(step, lines.end()) << "the first step, a tap, is recorded";
    EXPECT_TRUE(std::regex_match(*step, std::regex("@0 press [0-9]+ [0-9]+"))) << *step;
    EXPECT_NE(text.find("    " + *step), std::string::npos) << "the printed steps are the recorded ones";
    // The reason is written as a "#" line just before the end line. The recording parser skips
    // such comments, so the file can still be replayed.
    EXPECT_EQ(lines[lines.size() - 2].rfind("# failed at step 1: frame 0 took", 0), 0u)
        << lines[lines.size() - 2];
    EXPECT_TRUE(std::regex_match(lines.back(), std::regex("end [0-9]+ [0-9a-f]{16}"))) << lines.back();
    fs::remove_all(o.outDir);
}

TEST(MonkeySoak, ASoakedSeedReplaysToTheSameState) {
    MonkeyOptions o;
    o.steps = 150;
    o.outDir = "";
    MonkeyRun r = soakSeed(o, 4);
    ASSERT_TRUE(r.passed) << r.failure;
    fs::path dir = freshFolder("replay");
    // The block closes the stream, so all lines are on disk before the replay opens the file.
    const fs::path file = dir / "monkey-4.rec";
    {
        std::ofstream out(file);
        for (const std::string& l : r.recording)
            out << l << '\n';
    }
    // As a fresh process would start.
    engine::Adverts::setReady("all", true);
    GameSetting::reset();
    GlobalFunctions::isLoadingScene = false;
    CommandLine cl;
    cl.replayPath = file.string();
    std::ostringstream out, err;
    EXPECT_EQ(replayRecording(cl, out, err), 0) << err.str();
    // The last recorded line is "end FRAMES DIGEST", so the text after its last space is the
    // digest: "end 900 0123456789abcdef" gives "0123456789abcdef".
    EXPECT_EQ(out.str(), "digest " + r.recording.back().substr(r.recording.back().rfind(' ') + 1) + "\n");
    engine::Prefs::setStore(engine::ProfileStore::inMemory());
    fs::remove_all(dir);
}

/// A game on a profile file, for the checks one by one.
struct MonkeyChecks : ::testing::Test {
    fs::path dir;
    // Declared before the driver, which is built on app and out. Members are destroyed in reverse
    // order, so the driver goes first.
    GameApp app;
    std::ostringstream out;
    std::unique_ptr<HeadlessDriver> driver;

    // GameSetting and the loading flag are static and outlive a test, so they are reset before the
    // boot and again in TearDown. The profile is a real file because one check reads it back from
    // disk.
    void SetUp() override {
        GameSetting::reset();
        GlobalFunctions::isLoadingScene = false;
        dir = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        CommandLine cl;
        cl.headless = true;
        cl.seed = 2;
        cl.profilePath = (dir / "profile.sqlite").string();
        std::string error;
        ASSERT_TRUE(app.boot(cl, true, error)) << error;
        driver = std::make_unique<HeadlessDriver>(app, out);
    }
    // The order matters: the world quits while its store is still in place, then the store on the
    // profile file is replaced, and only then is the folder holding that file removed.
    void TearDown() override {
        app.world().quit();
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        GameSetting::reset();
        GlobalFunctions::isLoadingScene = false;
        fs::remove_all(dir);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // lines still run.
    void run(const std::string& command) {
        std::string answer = driver->execute(command);
        ASSERT_TRUE(driver->lastOk()) << command << ": " << answer;
    }
    void toMap() {
        run("scene Start");
        run("until Canvas/World1/Restaurants 10");
        // Waits are in game seconds: at 60 frames each, "wait 3" runs 180 frames.
        run("wait 3");
    }
};

// The first case is the boundary: a balance of 0 is allowed and gives an empty answer, while -1 is
// already named.
TEST_F(MonkeyChecks, ANegativeBalanceIsNamed) {
    struct Case {
        const char* key;
        int value;
        const char* told;
    } cases[] = {{"GlobalCoins", 0, ""},
                 {"GlobalCoins", -3, "GlobalCoins = -3"},
                 {"GlobalGems", -1, "GlobalGems = -1"},
                 {"profitBoost", -2, "profitBoost = -2"},
                 {"PowerBoosterCandy", -1, "PowerBoosterCandy = -1"}};
    for (const Case& c : cases) {
        engine::Prefs::SetInt(c.key, c.value);
        EXPECT_EQ(monkey::negativeBalance(), c.told) << c.key << " " << c.value;
        // Set back to 0 so that the next case's answer can't come from this key.
        engine::Prefs::SetInt(c.key, 0);
    }
}

TEST_F(MonkeyChecks, TheProfileOnDiskIsComparedRowByRowWithTheOneInMemory) {
    const std::string path = (dir / "profile.sqlite").string();
    // One row of each kind the test covers: int, float, string and int array.
    engine::Prefs::SetInt("GlobalCoins", 40);
    engine::Prefs::SetFloat("MusicVolume", 0.25f);
    engine::Prefs::SetString("Language", "French");
    engine::Prefs::SetIntArray("Stars", {3, 2, 0});
    ASSERT_TRUE(engine::Prefs::store().commit());
    EXPECT_TRUE(monkey::profileDifferences(path).empty());

    // Changed without a commit, so memory holds 41 while the file still holds 40. The commit after
    // the check brings them level again, leaving only the SQL edits below to be found.
    engine::Prefs::SetInt("GlobalCoins", 41);
    auto diff = monkey::profileDifferences(path);
    ASSERT_EQ(diff.size(), 1u);
    EXPECT_EQ(diff[0], "GlobalCoins: int 41 in memory, int 40 on disk");
    ASSERT_TRUE(engine::Prefs::store().commit());

    // A commit that lost a row, or a row changed behind the game's back.
    sqlite3* db = nullptr;
    // A second connection edits the file directly, so the store in memory keeps its old rows.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // One edit for each way to differ: a changed value, a missing row and an extra row. The 0 in
    // the Ghost row is its type, reported below as int.
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE prefs SET value = '3,2,1' WHERE key = 'Stars';"
                           "DELETE FROM prefs WHERE key = 'Language';"
                           "INSERT INTO prefs VALUES ('Ghost', 0, 7);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    diff = monkey::profileDifferences(path);
    ASSERT_EQ(diff.size(), 3u);
    // Rows held in memory come first, then those found only on disk. That is why Ghost is last
    // although it sorts before Language.
    EXPECT_EQ(diff[0], "Language: string 'French' in memory, absent on disk");
    EXPECT_EQ(diff[1], "Stars: array 3 2 0 in memory, array 3 2 1 on disk");
    EXPECT_EQ(diff[2], "Ghost: absent in memory, int 7 on disk");
}

TEST_F(MonkeyChecks, APopupIsModalAndItsCloseControlMustBeReachable) {
    toMap();
    engine::World& w = app.world();
    EXPECT_TRUE(monkey::shownPopups(w).empty()) << "the map itself is no popup";

    run("tap Canvas/SettingsBtn");
    run("wait 1");
    auto popups = monkey::shownPopups(w);
    // Must hold before popups[0] is read. That pointer is used again below, after the second popup
    // is added.
    ASSERT_EQ(popups.size(), 1u);
    engine::Node* exit = monkey::reachableExit(w, popups[0]);
    ASSERT_NE(exit, nullptr) << popups[0]->path();

    // A popup drawn over it covers its close button; one with its close button hidden has no way out.
    engine::Node* over = w.instantiate("Game/Settings", w.findWithTag("Canvas"));
    ASSERT_NE(over, nullptr);
    over->setActive(true);
    run("frames 2");
    EXPECT_EQ(monkey::shownPopups(w).size(), 2u);
    // The first popup's close button is still active, but the tap would land on the popup above
    // it, so it does not count as a way out.
    EXPECT_EQ(monkey::reachableExit(w, popups[0]), nullptr);
    engine::Node* top = monkey::reachableExit(w, over);
    ASSERT_NE(top, nullptr);
    // Nothing covers this popup, so hiding its close button tests the other cause of a null exit.
    top->setActive(false);
    EXPECT_EQ(monkey::reachableExit(w, over), nullptr);
}

} // namespace
