// Content that the kitchens cannot serve is refused at start with one line naming file, dish and stage.
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A copy of the shipped content with one text of dishes.json replaced.
fs::path contentWith(const std::string& from, const std::string& to) {
    fs::path dir = fs::temp_directory_path() / ("sizzlemoor-content-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(fs::path(SIZZLEMOOR_SOURCE_DIR) / "content", dir, fs::copy_options::recursive);
    std::string dishes = readFile(dir / "dishes.json");
    size_t at = dishes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) dishes.replace(at, from.size(), to);
    std::ofstream(dir / "dishes.json") << dishes;
    return dir;
}

bool boot(const fs::path& content, std::string& error) {
    CommandLine cl;
    cl.headless = true;
    cl.contentDir = content.string();
    GameApp app;
    return app.boot(cl, true, error);
}

} // namespace

TEST(BrokenContent, TheShippedContentBootsAndEveryStageCanBeBuilt) {
    std::string error;
    EXPECT_TRUE(boot(fs::path(SIZZLEMOOR_SOURCE_DIR) / "content", error)) << error;
}

TEST(BrokenContent, AComboNameNoItemOfTheKitchenHasIsRefused) {
    fs::path dir = contentWith("\"TomatoBurgerPatty\"", "\"OnionBurgerPatty\"");
    std::string error;
    EXPECT_FALSE(boot(dir, error));
    EXPECT_NE(error.find("dishes.json: restaurant 1 dish burgerDish level 2"), std::string::npos) << error;
    EXPECT_NE(error.find("'OnionBurgerPatty'"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    fs::remove_all(dir);
}

TEST(BrokenContent, ADishLevelNumberedOutOfOrderIsRefused) {
    fs::path dir = contentWith("\"levelNumber\": 2", "\"levelNumber\": 3");
    std::string error;
    EXPECT_FALSE(boot(dir, error));
    EXPECT_NE(error.find("dishes.json"), std::string::npos) << error;
    EXPECT_NE(error.find("burgerDish"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    fs::remove_all(dir);
}
