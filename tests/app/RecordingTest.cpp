// Record and replay: a window's play, fed by a scripted window (its events in the pixels of an output
// that is not 1280x720, its own counter and wall clock), replays headless to the same state digest; a
// recording made with other content, or damaged, is refused with one line naming the file and line.
#include "DriverRun.h"
#include "app/Recording.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "app/WindowLoop.h"
#include "data/GameSetting.h"
#include "level/kitchen/TutorialController.h"
#include "map/TutorialControllerHome.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

/// A window of 1000x700 pixels (letterboxed, so pixels are not window points) whose player taps what
/// the tutorials' hand points at, starts the level, and now and then presses, drags and releases
/// somewhere else. Its counter runs by the frame target it sleeps; its wall clock jumps an hour once.
class ScriptedWindow final : public FrameHost {
public:
    static constexpr int W = 1000, H = 700;
    long long polls = 0;
    int presses = 0;

    bool pollEvents(std::vector<engine::InputEvent>& events) override {
        engine::World& w = engine::World::current();
        ++polls;
        if (polls % 20 != 0) return true;
        engine::Node* target = nullptr;
        if (const TutorialController* t = TutorialController::get()) target = t->pointedTarget();
        if (!target && TutorialControllerHome::instance)
            target = TutorialControllerHome::instance->pointedTarget();
        if (!target) {
            engine::Node* start = w.find("Canvas/MissionPopup/Panel/StartLevel");
            if (start && start->activeInHierarchy()) target = start;
        }
        engine::Vec2 at;
        if (target && target->activeInHierarchy()) {
            at = w.worldToScreen(target->worldPosition().xy());
        } else {
            // Somewhere in the picture, by a fixed walk.
            at = {static_cast<float>(137 * polls % W), static_cast<float>(89 * polls % H)};
        }
        events.push_back(pointer(engine::InputEvent::Kind::PointerDown, at));
        if (polls % 60 == 0)
            events.push_back(pointer(engine::InputEvent::Kind::PointerMove, at + engine::Vec2{5, 3}));
        events.push_back(pointer(engine::InputEvent::Kind::PointerUp, at));
        ++presses;
        return true;
    }
    double seconds() override { return now_; }
    double wallClock() override { return 1766620800.5 + now_ + (now_ > 20 ? 3600 : 0); }
    void sleep(double s) override { now_ += s; }
    void present(engine::World& w) override { w.setOutputSize(W, H); }

private:
    static engine::InputEvent pointer(engine::InputEvent::Kind kind, engine::Vec2 at) {
        engine::InputEvent e;
        e.kind = kind;
        e.x = at.x;
        e.y = at.y;
        return e;
    }
    double now_ = 0;
};

std::string slurp(const fs::path& p) {
    std::ifstream f(p);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Replay {
    int status;
    std::string out, err;
};

Replay replay(const fs::path& file) {
    CommandLine cl;
    cl.replayPath = file.string();
    std::ostringstream out, err;
    int status = replayRecording(cl, out, err);
    return {status, out.str(), err.str()};
}

struct RecordingTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("sizzlemoor-recording-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    /// The header of a recording of this content on seed 3.
    std::string header() {
        std::string error;
        GamePaths paths = findGamePaths("");
        auto hash = contentHash(paths.content, error);
        EXPECT_TRUE(hash) << error;
        return "sizzlemoor-recording 1\nseed 3\ncontent " + hex16(hash.value_or(0)) + "\n";
    }
};

} // namespace

TEST_F(RecordingTest, AWindowPlayReplaysHeadlessToTheSameDigest) {
    const fs::path file = dir / "window.rec";
    {
        GameApp app;
        CommandLine cl;
        cl.seed = 11;
        cl.frames = 2400;
        cl.recordPath = file.string();
        cl.profilePath = (dir / "profile.sqlite").string();
        std::string error;
        ASSERT_TRUE(app.boot(cl, false, error)) << error;
        // A player's profile of some standing: the replay must start from it.
        engine::Prefs::SetInt("GlobalCoins", 1234);
        engine::Prefs::SetFloat("VolumeSound", 0.3f);
        engine::Prefs::SetString("PlayerName", "Ana Maria");
        RecordingWriter rec;
        ASSERT_TRUE(startRecording(rec, app, cl, 11, error)) << error;
        ScriptedWindow window;
        ASSERT_EQ(runFrames(app, window, cl, &rec), 0);
        // The taps, given in the pixels of a letterboxed window, found the map's buttons and the level's
        // tutorial: the player got into the first level and served there.
        EXPECT_EQ(app.world().sceneName(), "Restaurant1");
        EXPECT_GT(GS.customersServed + GS.dishesServed, 0);
        EXPECT_GT(window.presses, 50);
    }
    const std::string text = slurp(file);
    EXPECT_NE(text.find("\nseed 11\n"), std::string::npos);
    EXPECT_NE(text.find("@0 pref set int GlobalCoins 1234\n"), std::string::npos);
    EXPECT_NE(text.find("@0 pref set string PlayerName Ana Maria\n"), std::string::npos);
    EXPECT_NE(text.find(" press "), std::string::npos);
    EXPECT_NE(text.find(" move "), std::string::npos);
    EXPECT_NE(text.find(" release "), std::string::npos);
    // The hour the computer's clock jumped is in the recording, as a clock move.
    EXPECT_NE(text.find(" clock 3600\n"), std::string::npos);
    EXPECT_NE(text.find("\nend 2400 "), std::string::npos);

    Replay r = replay(file);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string ended = text.substr(text.find("\nend 2400 ") + 10, 16);
    EXPECT_EQ(r.out, "digest " + ended + "\n");

    // The last half of the taps left out and the play ends elsewhere: the replay says so, naming both
    // digests. (The very last tap alone may change nothing: it can land on a popup's dim.)
    std::string edited = text;
    size_t press = edited.find(" press ", text.size() / 2);
    while (press != std::string::npos) {
        const size_t line = edited.rfind('\n', press) + 1;
        edited.erase(line, edited.find('\n', press) + 1 - line);
        press = edited.find(" press ", line);
    }
    Replay other = replay(write("edited.rec", edited));
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.err.find(ended), std::string::npos) << other.err;
    EXPECT_NE(other.err.find(other.out.substr(7, 16)), std::string::npos) << other.err;
}

TEST_F(RecordingTest, ARecordingOfOtherContentIsRefusedNamingBothHashes) {
    std::string good = header();
    std::string hash = good.substr(good.find("content ") + 8, 16);
    std::string wrong = hash == "0123456789abcdef" ? "fedcba9876543210" : "0123456789abcdef";
    std::string text = good + "@0 scene Map\nend 10 0000000000000000\n";
    text.replace(text.find(hash), 16, wrong);
    Replay r = replay(write("other.rec", text));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(wrong), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(hash), std::string::npos) << r.err;
}

TEST_F(RecordingTest, ADamagedRecordingIsOneLineNamingTheFileAndLine) {
    struct Case {
        const char* what;
        std::string body;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"unknown command", "@0 scene Map\n@4 dance 1 2\n", 5, "unknown command 'dance'"},
        {"frames out of order", "@0 scene Map\n@90 frames 1\n@30 press 1 2\n", 6, "out of order"},
        {"bad frame number", "@x1 scene Map\n", 4, "the frame must be a whole number"},
        {"negative frame", "@-3 scene Map\n", 4, "the frame must be a whole number"},
        {"bad press numbers", "@0 press 10 nan\n", 4, "press needs two numbers"},
        {"bad clock seconds", "# a comment\n@0 clock soon\n", 5, "clock needs a number of seconds"},
        {"bad end digest", "@0 scene Map\nend 5 xyz\n", 5, "end FRAMES DIGEST"},
        {"a line after the end", "end 5 0000000000000000\n@6 frames 1\n", 5, "nothing may follow the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = write("damaged.rec", header() + c.body);
        Replay r = replay(file);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.find("sizzlemoor: " + file.string() + ":" + std::to_string(c.line) + ": "), 0u)
            << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    Recording rec;
    std::string error;
    std::istringstream noHeader("seed 3\n");
    EXPECT_FALSE(parseRecording(noHeader, "x.rec", rec, error));
    EXPECT_EQ(error, "x.rec:1: not a recording (it must start with 'sizzlemoor-recording 1')");
}

/// A game booted headless on seed 1 with the driver on it.
struct RecordingDriver : DriverRun {};

TEST_F(RecordingDriver, APressAtAButtonsWindowPointTapsItInTheNextFrame) {
    HeadlessDriver& driver = *this->driver;
    auto run = [&](const std::string& line) { return nlohmann::json::parse(driver.execute(line)); };
    run("scene Restaurant1");
    auto where = run("where Canvas/MissionPopup/Panel/StartLevel");
    ASSERT_TRUE(where["ok"].get<bool>()) << where.dump();
    const std::string press = "press " + where["x"].dump() + " " + where["y"].dump();
    EXPECT_TRUE(run(press)["ok"].get<bool>());
    EXPECT_EQ(run("state")["_gameState"], "isPause") << "a press waits for the next frame";
    run("frames 1");
    EXPECT_EQ(run("state")["_gameState"], "isPlaying");
    for (const char* bad : {"press 1", "move x 2", "release 1 inf"})
        EXPECT_FALSE(run(bad)["ok"].get<bool>()) << bad;
}

TEST_F(RecordingDriver, TheDigestFollowsTheProfileTheSceneAndTheFrames) {
    HeadlessDriver& driver = *this->driver;
    auto digest = [&] {
        return nlohmann::json::parse(driver.execute("digest"))["digest"].get<std::string>();
    };
    driver.execute("scene Map");
    const std::string start = digest();
    EXPECT_EQ(start.size(), 16u);
    EXPECT_EQ(digest(), start);
    driver.execute("pref set int coins 5");
    const std::string withRow = digest();
    EXPECT_NE(withRow, start);
    driver.execute("frames 1");
    EXPECT_NE(digest(), withRow);
}

TEST_F(RecordingTest, AHeadlessPlayKeepsWhatChangesItAndReplaysToTheSameDigest) {
    const fs::path file = dir / "headless.rec";
    std::string ended;
    {
        GameApp app;
        CommandLine cl;
        cl.headless = true;
        cl.seed = 4;
        cl.recordPath = file.string();
        std::string error;
        ASSERT_TRUE(app.boot(cl, true, error)) << error;
        RecordingWriter rec;
        ASSERT_TRUE(startRecording(rec, app, cl, 4, error)) << error;
        std::ostringstream out;
        HeadlessDriver driver(app, out);
        recordCommands(driver, rec);
        app.world().loadScene(kStartScene);
        std::istringstream script("scene Restaurant1\nstate\ntap Canvas/MissionPopup/Panel/StartLevel\n"
                                  "where Canvas/MissionPopup/Panel/StartLevel\nwait 3\nclock 3600\nlives 2\n"
                                  "autoplay 20\ntree\n");
        driver.run(script);
        ended = hex16(driverDigest(driver));
        rec.end(app.world().frameCount(), driverDigest(driver));
    }
    const std::string text = slurp(file);
    for (const char* kept : {"@0 scene Restaurant1\n", "@1 tap Canvas/MissionPopup/Panel/StartLevel\n",
                             "@2 wait 3\n", "@182 clock 3600\n", "@182 lives 2\n", "@182 autoplay 20\n"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " in\n" << text;
    for (const char* looked : {" state", " where ", " tree"})
        EXPECT_EQ(text.find(looked), std::string::npos) << text;
    Replay r = replay(file);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "digest " + ended + "\n");
}
