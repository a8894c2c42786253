// A page opens the game's links itself: the launcher it installs gets exactly the addresses the safe
// opener lets through, and only while launching is allowed.
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// UrlOpener keeps its launcher, launching flag and record in static state that outlives a test, so
// the fixture clears the record on both sides and resets the rest afterwards.
struct Launcher : ::testing::Test {
    std::vector<std::string> launched;
    bool succeeds = true;
    void SetUp() override {
        engine::UrlOpener::clearOpened();
        engine::UrlOpener::setLauncher([this](const std::string& url) {
            launched.push_back(url);
            return succeeds;
        });
    }
    void TearDown() override {
        // The installed lambda captures this, so it has to be replaced before the fixture is
        // destroyed.
        engine::UrlOpener::setLauncher({});
        engine::UrlOpener::setLaunching(false);
        engine::UrlOpener::clearOpened();
    }
};

TEST_F(Launcher, GetsTheAcceptedAddressesOnlyWhileLaunchingAndItsFailureIsTheCallers) {
    engine::UrlOpener::setLaunching(false);
    EXPECT_TRUE(engine::openAddress("https://example.org/recorded"));
    EXPECT_TRUE(launched.empty()) << "a run that only records must not launch";

    engine::UrlOpener::setLaunching(true);
    EXPECT_TRUE(engine::openAddress("mailto:support@example.org?subject=Hi%20there"));
    EXPECT_FALSE(engine::openAddress("-x https://example.org/option")) << "refused before any launcher";
    EXPECT_FALSE(engine::openAddress("file:///etc/passwd"));
    // The launcher notes the address before it returns false, so the blocked address still appears
    // in launched while openAddress reports the failure.
    succeeds = false;
    EXPECT_FALSE(engine::openAddress("https://example.org/blocked"));

    EXPECT_EQ(launched, (std::vector<std::string>{"mailto:support@example.org?subject=Hi%20there",
                                                  "https://example.org/blocked"}));
    // The three are the recorded, mailto and blocked addresses; the two refused ones leave no
    // entry.
    EXPECT_EQ(engine::UrlOpener::opened().size(), 3u) << "every accepted address is recorded";
}

} // namespace
