// What a hostile script does to the driver: bytes that are not text, a stored level or restaurant out of
// range, a scene replaced under the bot, times too long to run and files that cannot be written. Every
// command answers one line of JSON, and none answers ok for what it did not do.
#include "DriverRun.h"

#include "data/GameSetting.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "profile/GlobalFunctions.h"

#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Feeds a headless game commands it cannot carry out and checks that the JSON answers say so and
// that nothing ran or was stored wrongly. DriverRun boots the game; this fixture clears the
// process-wide settings around it. Commands that must succeed go through the inherited run(),
// refused ones through error(), and logged() reads the debug log, which empties as it is read. The
// edited profile test stands outside the fixture, because its file has to be on disk before the
// game boots.
struct DriverFaults : DriverRun {
    void SetUp() override {
        // These are shared by the whole process, so they are cleared before the boot, which would
        // otherwise start from what an earlier test left.
        GameSetting::reset();
        GlobalFunctions::isLoadingScene = false;
        DriverRun::SetUp();
    }
    void TearDown() override {
        GameSetting::reset();
        GlobalFunctions::isLoadingScene = false;
    }
    /// The answer whatever it says; it must be one line of JSON.
    json answer(const std::string& command) {
        const std::string line = driver->execute(command);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // Text that is not JSON makes parse throw, which also fails the test.
        return json::parse(line);
    }
    std::string error(const std::string& command) {
        json a = answer(command);
        EXPECT_EQ(a["ok"], false) << command << ": " << a.dump();
        // A missing error text comes back empty, so a caller searching it fails its expectation
        // instead of throwing.
        return a.value("error", "");
    }
    /// The debug lines since the last call that mention text.
    std::vector<std::string> logged(const std::string& text) {
        std::vector<std::string> found;
        // Lines without the text are taken from the log as well, so a second call cannot find
        // them.
        for (const std::string& l : engine::Log::take())
            if (l.find(text) != std::string::npos) found.push_back(l);
        return found;
    }
};

constexpr const char* kReplacement = "\xEF\xBF\xBD"; // U+FFFD

TEST_F(DriverFaults, LinesThatAreNotUtf8GetJsonAnswersAndTheRunGoesOn) {
    std::istringstream script("foo\xff\n"
                              "pref set string Name caf\xe9!\n"
                              "pref get Name\n"
                              "text Canvas/\xfe\xfe\n"
                              "state\n");
    // The status is 1 and not a count: both foo and the text command fail here.
    EXPECT_EQ(driver->run(script), 1) << "an unknown command still fails the run";
    std::vector<json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        answers.push_back(json::parse(line));
    ASSERT_EQ(answers.size(), 5u) << out.str();
    EXPECT_EQ(answers[0]["ok"], false);
    EXPECT_NE(answers[0]["error"].get<std::string>().find(std::string("foo") + kReplacement),
              std::string::npos)
        << "the bad byte is shown replaced";
    EXPECT_EQ(answers[1]["ok"], true);
    // rfind with position 0 only asks whether the value starts with "caf".
    EXPECT_EQ(answers[2]["value"].get<std::string>().rfind("caf", 0), 0u);
    EXPECT_NE(answers[2]["value"].get<std::string>().find(kReplacement), std::string::npos)
        << "a stored value read back is valid JSON too";
    EXPECT_EQ(answers[3]["ok"], false);
    EXPECT_EQ(answers[4]["ok"], true);
}

TEST_F(DriverFaults, AStoredLevelOrRestaurantOutOfRangePlaysTheNearestLevelAndSaysSoOnce) {
    // A restaurant scene chooses its restaurant, so a stored restaurant is read out of range on the map.
    struct Row {
        const char* key;
        long long value;
        const char* scene;
        int played;
    };
    // Levels are held to 1..25 and restaurants to 1..8. The ends of the int range show that the
    // correction does not overflow.
    const Row rows[] = {
        {"currentRestaurantLevel", 26, "Restaurant1", 25},
        {"currentRestaurantLevel", -1, "Restaurant1", 1},
        {"currentRestaurantLevel", 2147483647, "Restaurant3", 25},
        {"currentRestaurantLevel", -2147483648LL, "Restaurant1", 1},
        {"currentRestaurant", 9, "Map", 8},
        {"currentRestaurant", -3, "Map", 1},
        {"currentRestaurant", 2147483647, "Map", 8},
    };
    for (const Row& row : rows) {
        const std::string setting = std::string(row.key) + " " + std::to_string(row.value);
        SCOPED_TRACE(setting);
        // Both keys get a playable value first, so the only one out of range is the one the row
        // then overwrites.
        run("pref set int currentRestaurant 1");
        run("pref set int currentRestaurantLevel 1");
        run("pref set int " + setting);
        // Drops what was logged so far, so the count below covers this scene load alone.
        engine::Log::take();
        run(std::string("scene ") + row.scene);
        run("frames 2");
        if (row.key == std::string("currentRestaurantLevel")) {
            EXPECT_EQ(run("state")["currentLevel"], row.played);
        }
        EXPECT_EQ(logged(setting + " is out of range").size(), 1u);
        EXPECT_EQ(run(std::string("pref get ") + row.key)["value"], row.played)
            << "the playable value is stored in its place";
        // The second load reads the corrected value, for instance 25 where 26 was stored, and so
        // has nothing to report.
        run(std::string("scene ") + row.scene);
        EXPECT_TRUE(logged("is out of range").empty()) << "said once";
    }
}

TEST(DriverFaultsFile, AnEditedProfileFileWithALevelOutOfRangeStartsThatRestaurantsLastLevel) {
    GameSetting::reset();
    GlobalFunctions::isLoadingScene = false;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("sizzlemoor-range-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "profile.sqlite").string();
    {
        // The block lets go of this store before the game opens the same path; the commit has put
        // the values in the file by then.
        std::string notice;
        auto edited = engine::ProfileStore::openFile(path, &notice);
        edited->setInt("currentRestaurant", 2);
        edited->setInt("currentRestaurantLevel", 400);
        ASSERT_TRUE(edited->commit());
    }
    GameApp app;
    CommandLine cl;
    cl.headless = true;
    cl.seed = 1;
    cl.profilePath = path;
    std::string error;
    ASSERT_TRUE(app.boot(cl, true, error)) << error;
    std::ostringstream out;
    HeadlessDriver driver(app, out);
    const json scene = json::parse(driver.execute("scene Restaurant2"));
    const json state = json::parse(driver.execute("state"));
    EXPECT_EQ(scene["ok"], true) << scene.dump();
    EXPECT_EQ(state["currentRestaurant"], 2);
    EXPECT_EQ(state["currentLevel"], 25);
    // The store is shared by the process, so it is swapped for one in memory before the folder
    // holding its file is deleted.
    engine::Prefs::setStore(engine::ProfileStore::inMemory());
    fs::remove_all(dir);
    GameSetting::reset();
}

TEST_F(DriverFaults, AutoplayRightAfterAReplayFromThePausePopupPlaysTheNewLevelAsAFreshLoadDoes) {
    // Plays differ by the random draws they meet, so the eight restaurants are compared as a whole.
    int freshWins = 0, replayWins = 0, freshServed = 0, replayServed = 0;
    for (int r = 1; r <= 8; ++r) {
        const std::string scene = "scene Restaurant" + std::to_string(r);
        SCOPED_TRACE(scene);
        run("pref set int currentRestaurant " + std::to_string(r));
        run("pref set int currentRestaurantLevel 6");
        run(scene);
        const json fresh = run("autoplay");
        freshWins += fresh["won"].get<bool>();
        freshServed += fresh["customersServed"].get<int>();

        run(scene);
        run("tap Canvas/MissionPopup/Panel/StartLevel");
        // Three seconds of play give the pause popup a level under way to replace.
        run("wait 3");
        run("lives 5");
        run("tap Canvas/GameTopBar/PauseBtn");
        run("tap Canvas/PopupPause/Panel/replayLevel");
        // The bot starts on the old kitchen; the new one replaces it while it plays.
        const json replayed = run("autoplay");
        EXPECT_TRUE(replayed["ended"].get<bool>()) << replayed.dump();
        EXPECT_GT(replayed["customersServed"].get<int>(), 0) << replayed.dump();
        replayWins += replayed["won"].get<bool>();
        replayServed += replayed["customersServed"].get<int>();
    }
    // The slack is one win in eight plays and eight customers in all, an average of one for each
    // restaurant.
    EXPECT_GE(replayWins, freshWins - 1);
    EXPECT_GE(replayServed, freshServed - 8)
        << "about as many served as by fresh loads (" << freshServed << ")";
}

TEST_F(DriverFaults, TimesTooLongToRunAreRefusedWithTheAllowedRangeAndRunNothing) {
    run("scene Restaurant1");
    // Running no frames is a way to read the game time without moving it.
    const double before = run("frames 0")["time"];
    for (const char* line : {"wait 1e300", "wait 86400.5", "wait -1", "until Canvas/Nothing 1e300",
                             "until Canvas/Nothing -2", "autoplay 1e300", "autoplay -5"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(error(line).find("between 0 and 86400"), std::string::npos);
    }
    // Compared exactly, since a single frame run by a refused command would change it.
    EXPECT_EQ(run("frames 0")["time"], before);
    // 0.05 s is 3 frames of 1/60 s; the tolerance is for rounding in the summed time.
    EXPECT_NEAR(run("wait 0.05")["time"].get<double>() - before, 3 / 60.0, 1e-4)
        << "a time in range still runs";
}

TEST_F(DriverFaults, AScreenshotThatCannotBeWrittenIsAnErrorNamingTheFileAndTheReason) {
    run("scene Map");
    // This device opens normally and then fails the write for lack of space, while the missing
    // folder below fails the opening. It does not exist on every platform, hence the test for it.
    if (fs::exists("/dev/full")) {
        const std::string e = error("screenshot /dev/full");
        EXPECT_NE(e.find("/dev/full"), std::string::npos) << e;
        EXPECT_NE(e.find(std::strerror(ENOSPC)), std::string::npos) << e;
    }
    const std::string e = error("screenshot /nonexistent-folder/shot.png");
    EXPECT_NE(e.find("/nonexistent-folder/shot.png"), std::string::npos) << e;
    EXPECT_NE(e.find(std::strerror(ENOENT)), std::string::npos) << e;
}

} // namespace
