// The window's frame loop: what waits for the first frame runs once it is shown, and may end the run.
#include "app/WindowLoop.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for the window and logs polls, presents and the post-present checks in the order they
// happen, so the test can compare the whole sequence at once. Sleeping returns immediately and is
// not logged.
class LoggingHost final : public FrameHost {
public:
    explicit LoggingHost(bool checksPass) : checksPass_(checksPass) {}
    std::vector<std::string> calls;
    bool pollEvents(std::vector<engine::InputEvent>&) override {
        calls.push_back("poll");
        return true;
    }
    // Each read moves the clock on by a sixtieth of a second, so time passes by the number of
    // reads and no real waiting is needed.
    double seconds() override { return now_ += 1.0 / 60; }
    double wallClock() override { return 1.7e9; }
    void sleep(double) override {}
    void present(engine::World& w) override {
        w.setOutputSize(1280, 720);
        calls.push_back("present");
    }
    bool afterFirstPresent() override {
        calls.push_back("checks");
        return checksPass_;
    }

private:
    bool checksPass_;
    double now_ = 0;
};

} // namespace

TEST(WindowLoop, WorkHeldBackFromTheFirstFrameRunsOnceAfterItAndAFailureEndsTheRun) {
    for (bool pass : {true, false}) {
        GameApp app;
        CommandLine cl;
        cl.seed = 1;
        // Three frames give three poll and present pairs, with the checks once between the first
        // present and the second poll. When the checks fail, the log ends there and the status is
        // 1.
        cl.frames = 3;
        std::string error;
        ASSERT_TRUE(app.boot(cl, true, error, false)) << error;
        LoggingHost host(pass);
        const int status = runFrames(app, host, cl, nullptr);
        if (pass) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(host.calls, (std::vector<std::string>{"poll", "present", "checks", "poll", "present",
                                                            "poll", "present"}));
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_EQ(host.calls, (std::vector<std::string>{"poll", "present", "checks"}));
        }
    }
}
