// The headless driver: scripts in, one JSON line per command out, and a level played through it.
#include "app/HeadlessDriver.h"
#include "app/GameApp.h"
#include "data/GameSetting.h"
#include "level/customers/PlayerController.h"
#include "profile/GlobalFunctions.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Sends the driver text commands and checks both its JSON answers and what they did to the game.
// SetUp clears the process-wide settings, boots a headless game with a fixed seed and puts a
// driver on it. Most tests go through ok() or failure(), which both use cmd() to parse one answer;
// whole scripts go through run(), whose answers collect in the output stream and are split by
// answersOf(). Commands build on each other: a stored level has to be set before the scene that
// reads it, and frames must run before timed changes show.
struct Driver : ::testing::Test {
    // The driver is built on the game and the stream, so it is declared after them: members are
    // destroyed in reverse order and it goes first.
    GameApp app;
    std::ostringstream out;
    std::unique_ptr<HeadlessDriver> driver;

    void SetUp() override {
        GameSetting::reset();
        GlobalFunctions::isLoadingScene = false;
        CommandLine cl;
        cl.headless = true;
        cl.seed = 4;
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so no test meets a null
        // driver.
        ASSERT_TRUE(app.boot(cl, true, error)) << error;
        driver = std::make_unique<HeadlessDriver>(app, out);
    }
    void TearDown() override {
        GameSetting::reset();
        GlobalFunctions::isLoadingScene = false;
    }

    /// One command; its answer must be one line of JSON.
    json cmd(const std::string& line) {
        std::string answer = driver->execute(line);
        EXPECT_EQ(answer.find('\n'), std::string::npos) << answer;
        return json::parse(answer);
    }
    json ok(const std::string& line) {
        json a = cmd(line);
        EXPECT_EQ(a["ok"], true) << line << " -> " << a.dump();
        return a;
    }
    std::string failure(const std::string& line) {
        json a = cmd(line);
        EXPECT_EQ(a["ok"], false) << line << " -> " << a.dump();
        // The reason must be text; value() below would throw on another type.
        EXPECT_TRUE(a["error"].is_string());
        return a.value("error", "");
    }
    // Returns void because ASSERT needs it. A failure here leaves only this helper, and the
    // calling test goes on.
    void toMap() {
        ok("scene Start");
        ASSERT_EQ(ok("until Canvas/World1/Restaurants 10")["found"], true);
    }
};

std::vector<json> answersOf(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    // getline gives no extra line after the last newline, so the count equals the answers written.
    // An empty line in between would make parse throw.
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    return lines;
}

TEST_F(Driver, AScriptGetsOneAnswerPerCommandAndABadLineFailsTheRunWithItsNumber) {
    std::istringstream script("scene Start\n"
                              "\n"
                              "# the map opens by itself\n"
                              "frames 2\n"
                              "jump around\n"
                              "   \n"
                              "state\n");
    EXPECT_EQ(driver->run(script), 1);
    std::vector<json> answers = answersOf(out.str());
    ASSERT_EQ(answers.size(), 4u) << out.str();
    EXPECT_EQ(answers[0]["ok"], true);
    EXPECT_EQ(answers[0]["scene"], "Start");
    EXPECT_EQ(answers[1]["ok"], true);
    EXPECT_EQ(answers[2]["ok"], false);
    EXPECT_NE(answers[2]["error"].get<std::string>().find("line 5"), std::string::npos) << answers[2];
    EXPECT_EQ(answers[3]["ok"], true) << "a failed command does not stop the script";
}

TEST_F(Driver, AScriptOfGoodCommandsEndsWithStatusZeroAndQuitEndsIt) {
    std::istringstream script("frames 1\nwait 0.5\nquit\nframes 1\n");
    EXPECT_EQ(driver->run(script), 0);
    std::vector<json> answers = answersOf(out.str());
    // The third answer is that of quit itself.
    ASSERT_EQ(answers.size(), 3u) << "nothing runs after quit";
    // The time includes the frame run before the wait: 1 + 30 = 31.
    EXPECT_NEAR(answers[1]["time"].get<double>(), 31 / 60.0, 1e-4) << "wait 0.5 is 30 frames of 1/60 s";
}

TEST_F(Driver, SceneFirstCreatesThePersistentObjectsOfANormalStart) {
    json a = ok("scene Restaurant1");
    EXPECT_EQ(a["scene"], "Restaurant1");
    EXPECT_EQ(ok("exists GlobalFunctions")["exists"], true);
    EXPECT_EQ(ok("exists SoundManager")["exists"], true);
    EXPECT_EQ(ok("pref get GlobalCoins")["value"], 1000) << "the first start has seeded the profile";
    EXPECT_EQ(ok("pref get setInitialCoinsGemsHome")["value"], 1);

    ok("scene Map");
    json roots = ok("tree")["tree"];
    int startUpObjects = 0;
    for (const json& root : roots)
        startUpObjects += root["name"] == "GlobalFunctions";
    EXPECT_EQ(startUpObjects, 1) << "a second scene keeps the one start-up object";
    EXPECT_NE(failure("scene Restaurant9").find("Restaurant9"), std::string::npos);
}

TEST_F(Driver, ARestaurantSceneChoosesThatRestaurantAndKeepsTheStoredLevel) {
    ok("scene Map");
    ok("pref set int currentRestaurantLevel 4");
    ok("scene Restaurant3");
    EXPECT_EQ(ok("pref get currentRestaurant")["value"], 3);
    json s = ok("state");
    EXPECT_EQ(s["currentRestaurant"], 3) << "restaurant 3's orders, not restaurant 1's";
    EXPECT_EQ(s["currentLevel"], 4);
}

TEST_F(Driver, ALevelEnteredBeforeTheStartReachedTheMapCanStillBeLeft) {
    ok("scene Start");
    ok("pref set int currentRestaurantLevel 3"); // levels 1 and 2 of restaurant 1 have no pause button
    // No wait stands between the two scenes, so the start's own change to the map, due after about
    // 3 seconds, is still to come when the level opens.
    ok("scene Restaurant1");
    ok("tap Canvas/MissionPopup/Panel/StartLevel");
    ok("tap Canvas/GameTopBar/PauseBtn");
    ok("tap Canvas/PopupPause/Panel/goToMap");
    ok("tap Canvas/LoseLifeMessage/Panel/goToMap");
    EXPECT_EQ(ok("until Canvas/World1/Restaurants 5")["found"], true);
    EXPECT_EQ(ok("state")["scene"], "Map");
}

TEST_F(Driver, UntilWaitsForAnObjectToShowOrForItsTimeLimit) {
    ok("scene Start");
    json a = ok("until Canvas/World1/Restaurants 10");
    EXPECT_EQ(a["found"], true);
    EXPECT_NEAR(a["waited"].get<double>(), 3, 0.3) << "the loading overlay stands for about 3 seconds";
    EXPECT_EQ(ok("state")["scene"], "Map");

    // Running out of time is a normal answer with found false; only a limit that is not a number,
    // as below, is an error.
    a = ok("until Canvas/Nowhere 0.5");
    EXPECT_EQ(a["found"], false);
    EXPECT_DOUBLE_EQ(a["waited"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(ok("until Canvas/Nowhere")["waited"].get<double>(), 30)
        << "at most 30 seconds by default";
    failure("until Canvas/Nowhere soon");
}

TEST_F(Driver, ObjectsAreFoundByPathByNameAndReadForTextAndTree) {
    // Set before the scene loads, since the goal and the customer count read below are those of
    // level 2.
    ok("pref set int currentRestaurantLevel 2");
    ok("scene Restaurant1");

    json a = ok("exists Canvas/GameWin");
    // Existing and being shown are separate: the win screen is in the tree from the start but
    // hidden.
    EXPECT_EQ(a["exists"], true);
    EXPECT_EQ(a["shown"], false);
    a = ok("exists Canvas/NoSuchThing");
    EXPECT_EQ(a["exists"], false);
    EXPECT_EQ(a["shown"], false);

    EXPECT_EQ(ok("find GameTopBar")["path"], "Canvas/GameTopBar");
    EXPECT_TRUE(ok("find GameWin")["path"].is_null()) << "find looks at shown objects only";
    EXPECT_TRUE(ok("find Nobody")["path"].is_null());

    EXPECT_EQ(ok("text Canvas/MissionPopup/Panel/Goal")["text"], "Earn 35 coins from 5 customers");
    EXPECT_EQ(ok("text Canvas/GameTopBar/LevelProgress/TxtCUS_NUM")["text"], "5");
    // Both are refused for different reasons: Tables exists but has no text, Missing does not
    // exist.
    failure("text Canvas/Tables");
    failure("text Canvas/Missing");

    json tree = ok("tree Canvas/Tables/OrderPlace1")["tree"];
    EXPECT_EQ(tree["name"], "OrderPlace1");
    EXPECT_EQ(tree["shown"], true);
    EXPECT_NE(std::find(tree["components"].begin(), tree["components"].end(), "OrderPlace"),
              tree["components"].end());
    // Keyed by name, so the comparison does not depend on the order of the children.
    std::map<std::string, bool> children;
    for (const json& c : tree["children"])
        children[c["name"]] = c["shown"];
    EXPECT_EQ(children,
              (std::map<std::string, bool>{{"InvisiblePosition", true}, {"Seat", true}, {"Coins", false}}));
}

TEST_F(Driver, WhereGivesTheScreenPointOfAnObjectAndWhatATapThereReaches) {
    ok("scene Map");
    ok("frames 5");
    json a = ok("where Canvas/PlayBtn/Play");
    EXPECT_GT(a["x"].get<double>(), 0);
    EXPECT_LT(a["x"].get<double>(), 1280);
    EXPECT_GT(a["y"].get<double>(), 0);
    EXPECT_LT(a["y"].get<double>(), 720);
    // Only the start of the path is compared, because a tap may reach a child of the button.
    EXPECT_EQ(a["reaches"].get<std::string>().rfind("Canvas/PlayBtn/Play", 0), 0u) << a.dump();

    // Under the restaurant card the same point reaches the card, not the button behind it.
    ok("tap Canvas/PlayBtn/Play");
    // Half a second for the card to open over the button.
    ok("frames 30");
    a = ok("where Canvas/PlayBtn/Play");
    EXPECT_EQ(a["reaches"].get<std::string>().rfind("Canvas/PrePlay", 0), 0u) << a.dump();
    failure("where Canvas/NoSuchThing");
}

// A page's canvas is rarely 1280x720: where must still answer window points, which press takes.
TEST_F(Driver, WhereAnswersWindowPointsOnAnOutputOfAnotherSize) {
    ok("scene Map");
    ok("frames 5");
    const json at720 = ok("where Canvas/PlayBtn/Play");
    app.world().setOutputSize(2379, 1071); // a phone's landscape screen, wider than 16:9
    ok("frames 1");                         // the camera fits the wider screen
    const json onPhone = ok("where Canvas/PlayBtn/Play");
    // Answers in output pixels would miss by far: the output is 2379/1280 = 1.86 times as wide and
    // 1071/720 = 1.49 times as high as the window.
    EXPECT_NEAR(onPhone["x"].get<double>(), at720["x"].get<double>(), 1) << onPhone.dump();
    EXPECT_NEAR(onPhone["y"].get<double>(), at720["y"].get<double>(), 1) << onPhone.dump();
    EXPECT_EQ(onPhone["reaches"], at720["reaches"]);
    char press[64];
    std::snprintf(press, sizeof press, "press %.2f %.2f", onPhone["x"].get<double>(), onPhone["y"].get<double>());
    ok(press);
    ok("frames 30");
    EXPECT_EQ(ok("where Canvas/PlayBtn/Play")["reaches"].get<std::string>().rfind("Canvas/PrePlay", 0), 0u)
        << "the press at the answered point did not open the restaurant card";
}

TEST_F(Driver, PrefsAreWrittenReadAndDeletedByType) {
    // The two spaces in the name must survive, so a string value is the rest of the line and not a
    // list of words.
    const struct {
        const char* set;
        const char* key;
        json type, value;
    } cases[] = {
        {"pref set int Gold 42", "Gold", "int", 42},
        {"pref set float Speed 1.5", "Speed", "float", 1.5},
        {"pref set string Name Chef  Ada", "Name", "string", "Chef  Ada"},
        {"pref set array Stars 3,0,2", "Stars", "array", {3, 0, 2}},
    };
    for (const auto& c : cases) {
        ok(c.set);
        json a = ok(std::string("pref get ") + c.key);
        EXPECT_EQ(a["type"], c.type) << c.set;
        EXPECT_EQ(a["value"], c.value) << c.set;
    }
    ok("pref delete Gold");
    // Reading a key that is gone still answers ok; the null type tells it from a stored zero or
    // empty text.
    json a = ok("pref get Gold");
    EXPECT_TRUE(a["type"].is_null());
    EXPECT_TRUE(a["value"].is_null());
    ok("pref commit");
    failure("pref set bool Flag 1");
    failure("pref set int Gold lots");
    failure("pref set array Stars 1,x");
    failure("pref get");
}

TEST_F(Driver, LivesFollowTheWallClockThatTheScriptMoves) {
    EXPECT_EQ(ok("lives")["lives"], 5);
    EXPECT_EQ(ok("lives 2")["lives"], 2);
    // The clock moves in seconds: 1800 are 30 minutes, which turn 2 lives into 3.
    ok("clock 1800");
    EXPECT_EQ(ok("lives")["lives"], 3) << "one life back after 30 minutes";
    failure("clock later");
    failure("lives many");
}

TEST_F(Driver, TheStartSchedulesThreeRemindersCountedFromTheWallClock) {
    ok("scene Start");
    json list = ok("notifications")["notifications"];
    // Fatal, because the loop and the lines after it index three entries.
    ASSERT_EQ(list.size(), 3u);
    const double after[] = {86400, 172800, 259200};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(list[i]["inSeconds"].get<double>(), after[i]);
    EXPECT_EQ(list[2]["text"], "You Left your Restaurant Burning! Come & serve your customers!");
    ok("clock 3600");
    // The reminder keeps its moment while the clock moves toward it, so 82800 seconds are left.
    EXPECT_DOUBLE_EQ(ok("notifications")["notifications"][0]["inSeconds"].get<double>(), 86400 - 3600);
}

TEST_F(Driver, OpenedListsTheAddressesTheSettingsLinksHandedToTheSafeOpener) {
    ok("scene Map");
    ok("frames 10");
    // Addresses opened earlier stay in the list, so the two new ones are found by counting from
    // here.
    const size_t before = ok("opened")["addresses"].size();
    ok("tap Canvas/SettingsBtn");
    ok("frames 30");
    ok("tap Canvas/Settings/Panel/SendEmail");
    ok("tap Canvas/Settings/Panel/openMyPrivacy");
    json list = ok("opened")["addresses"];
    ASSERT_EQ(list.size(), before + 2);
    const std::string mail = list[before];
    EXPECT_EQ(mail.rfind("mailto:", 0), 0u) << mail;
    EXPECT_EQ(mail.find(' '), std::string::npos) << "the mail is escaped: " << mail;
    EXPECT_EQ(list[before + 1].get<std::string>().rfind("https://", 0), 0u) << list.dump();
}

TEST_F(Driver, TheLogGivesTheLinesWrittenSinceItWasLastRead) {
    ok("scene Start");
    json lines = ok("log")["lines"];
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Failed to Initialize the social SDK"), lines.end())
        << lines;
    // Reading the log empties it, and nothing has run since.
    EXPECT_TRUE(ok("log")["lines"].empty());
}

TEST_F(Driver, StateNamesTheGameStateAndGivesTheSceneAndTimeScale) {
    ok("scene Restaurant1");
    json s = ok("state");
    EXPECT_EQ(s["_gameState"], "isPause") << "the mission popup holds the level";
    EXPECT_EQ(s["scene"], "Restaurant1");
    // The mission popup holds the level through the game state alone, with time still running; the
    // pause button below also sets the time scale to 0.
    EXPECT_EQ(s["timeScale"], 1);
    EXPECT_EQ(s["currentRestaurant"], 1);
    EXPECT_EQ(s["CUS_NUM"], 4);
    // Compared with the live setting, so the test does not repeat the level's number.
    EXPECT_EQ(s["STAR1"], GS.STAR1);

    ok("tap Canvas/MissionPopup/Panel/StartLevel");
    EXPECT_EQ(ok("state")["_gameState"], "isPlaying");
    ok("pref set int currentRestaurantLevel 3"); // levels 1 and 2 of restaurant 1 have no pause button
    ok("scene Restaurant1");
    ok("tap Canvas/MissionPopup/Panel/StartLevel");
    ok("tap Canvas/GameTopBar/PauseBtn");
    s = ok("state");
    EXPECT_EQ(s["_gameState"], "isPause");
    EXPECT_EQ(s["timeScale"], 0);
}

TEST_F(Driver, AScreenshotIsWrittenAsAPngFile) {
    toMap();
    fs::path file = fs::temp_directory_path() / ("sizzlemoor-shot-" + std::to_string(::getpid()) + ".png");
    // A file left by an earlier run with the same process id would otherwise pass for the new one.
    fs::remove(file);
    ok("screenshot " + file.string());
    ASSERT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), 1000u);
    // Zeroed, so a file that is too short leaves bytes that cannot match the PNG signature.
    char signature[8] = {};
    std::ifstream(file, std::ios::binary).read(signature, 8);
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    fs::remove(file);
    failure("screenshot /nonexistent-folder/shot.png");
}

TEST_F(Driver, FromTheMapIntoALevelWhereCustomersWalkToTheTables) {
    toMap();
    ok("pref set int TutRes1Level1 1"); // customers walk in as they do once the tutorial is done
    ok("scene Restaurant1");
    EXPECT_EQ(ok("exists @Player[0]")["exists"], false) << "nobody comes while the mission popup is up";
    ok("tap Canvas/MissionPopup/Panel/StartLevel");
    EXPECT_EQ(ok("exists Canvas/MissionPopup")["exists"], false);
    ASSERT_EQ(ok("until @Player[0] 3")["found"], true);

    // New customers come first in tree order, so the first one is followed by its name.
    engine::World& w = app.world();
    // The wait above has found a tagged customer, so the list is not empty.
    engine::Node* customer = w.findAllWithTag("Player").front();
    std::string path = customer->path();
    auto patienceShown = [&] {
        json tree = ok("tree " + path)["tree"];
        for (const json& c : tree["children"])
            if (c["name"] == "OrderBanner") return c["shown"].get<bool>();
        // A customer without a banner node fails the test here, instead of looking like one still
        // walking in.
        ADD_FAILURE() << "no order banner on " << path;
        return false;
    };
    EXPECT_FALSE(patienceShown()) << "no order banner while walking in";
    bool arrived = false;
    // Asks once a second and stops at the first banner shown, giving up after 15 seconds.
    for (int s = 0; s < 15 && !arrived; ++s) {
        ok("wait 1");
        arrived = patienceShown();
    }
    ASSERT_TRUE(arrived) << "the first customer reaches a table and shows its order";

    auto* pc = customer->getComponent<PlayerController>();
    ASSERT_TRUE(pc && pc->isOrder);
    // Place ids count from 0 and the table nodes from 1, so id 0 sits at OrderPlace1.
    engine::Node* seat = w.find("Canvas/Tables/OrderPlace" + std::to_string(pc->orderPlaceId + 1) + "/Seat");
    ASSERT_NE(seat, nullptr);
    EXPECT_NEAR(customer->worldPosition().x, seat->worldPosition().x, 1e-3);
    EXPECT_NEAR(customer->worldPosition().y, seat->worldPosition().y, 1e-3);

    ASSERT_EQ(ok("until @Player[1] 10")["found"], true) << "the next customer follows";
    // The counter shows the customers still to come: this level starts with 4, and two have walked
    // in.
    EXPECT_EQ(ok("text Canvas/GameTopBar/LevelProgress/TxtCUS_NUM")["text"], "2");
}

} // namespace
