// Content the game cannot load, play or show is refused at start with one line naming the file and, where
// there is one, the record and the field.
#include "app/GameApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Returns the whole file, or an empty string if it cannot be opened.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A fresh copy of the shipped content.
fs::path shippedCopy() {
    // The name is the same for every call in this process, so a new copy replaces the one before:
    // a test can hold only one at a time.
    fs::path dir = fs::temp_directory_path() / ("sizzlemoor-content-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(fs::path(SIZZLEMOOR_SOURCE_DIR) / "content", dir, fs::copy_options::recursive);
    return dir;
}

/// A copy of the shipped content with the first `from` of one file replaced.
fs::path contentWith(const std::string& file, const std::string& from, const std::string& to) {
    fs::path dir = shippedCopy();
    std::string text = readFile(dir / file);
    size_t at = text.find(from);
    // A fatal assertion cannot be used in a function that returns a value. If the text is missing
    // the test is marked failed and the copy is returned unedited.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    // The stream is a temporary, so the file is written out and closed before the caller boots
    // from it.
    std::ofstream(dir / file) << text;
    return dir;
}

// Shorthand for edits to dishes.json.
fs::path contentWith(const std::string& from, const std::string& to) {
    return contentWith("dishes.json", from, to);
}

/// A copy of the shipped content with one JSON file edited.
fs::path contentEdited(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
    fs::path dir = shippedCopy();
    std::ifstream in(dir / file);
    // The document is fully in memory before the same file is opened for writing below, which
    // empties it.
    nlohmann::json doc = nlohmann::json::parse(in);
    edit(doc);
    // Writing the document back changes its layout and sorts its keys, so a test that checks a
    // line or column has to use contentWith instead.
    std::ofstream(dir / file) << doc.dump(1);
    return dir;
}

// The game object lives only for this call, but content it loaded can outlast it: with
// reuseContent a later call may start from what an earlier one read.
bool boot(const fs::path& content, std::string& error, bool reuseContent = false) {
    CommandLine cl;
    cl.headless = true;
    cl.contentDir = content.string();
    GameApp app;
    return app.boot(cl, true, error, true, reuseContent);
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
    // The error must stay on one line, so it may hold no line break, not even at its end.
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    fs::remove_all(dir);
}

TEST(BrokenContent, ADishLevelNumberedOutOfOrderIsRefused) {
    // Only the first match changes, which is in burgerDish, as the check on the message shows.
    fs::path dir = contentWith("\"levelNumber\": 2", "\"levelNumber\": 3");
    std::string error;
    EXPECT_FALSE(boot(dir, error));
    EXPECT_NE(error.find("dishes.json"), std::string::npos) << error;
    EXPECT_NE(error.find("burgerDish"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    fs::remove_all(dir);
}

TEST(BrokenContent, ANumberTooLargeForADoubleIsRefusedNamingTheFileLineAndField) {
    // Each case puts 1e400, beyond the largest double of about 1.8e308, into one content file. The
    // edit hits the first match of from, so from has to be specific enough to land on the named
    // field.
    const struct {
        const char* file;
        const char* from;
        const char* to;
        // A path whose list positions count from 0: /restaurants/0/levelDB/0 is restaurant 1,
        // level 1.
        const char* field;
    } cases[] = {
        {"interior.json", "\"extracoins\": 1,", "\"extracoins\": 1e400,",
         "/InteriorUpgrade/0/levelDB/0/levelNumber/1/extracoins"},
        {"levels.json", "\"star1\": 20,", "\"star1\": 1e400,", "/restaurants/0/levelDB/0/star1"},
        {"dishes.json", "\"levelCoins\": 10,", "\"levelCoins\": 1e400,",
         "/Restaurants/0/dish/0/LevelsNumber/0/levelCoins"},
        {"localisation.json", "\"PowerBoosterNoCustomer\": \"No customer is waiting: candy kept.\"",
         "\"PowerBoosterNoCustomer\": -1e400", "/languages/English/PowerBoosterNoCustomer"},
        {"settings.json", "\"appId\": \"house-app-sizzlemoor\"", "\"appId\": 1e400", "/appId"},
        {"daily_rewards.json", "{\"reward\": 50,", "{\"reward\": 1e400,", "/0/reward"},
        {"kitchen_upgrades.json", "\"coins\": 250,", "\"coins\": 1e400,",
         "/KitchenUpgradeDB/0/levelDB/0/KitchenDishUpgradeDB/0/coins"},
        {"tutorials.json", "\"step\": 1,", "\"step\": 1e400,", "/kitchens/0/steps/1/step"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path dir = contentWith(c.file, c.from, c.to);
        // Read after the edit, since the reported position is that of the number in the changed
        // file.
        const std::string text = readFile(dir / c.file);
        // The plain number is also found inside the negative one, so the sign is looked for first;
        // otherwise the expected column would be one too far right.
        const std::string number = std::string(c.to).find("-1e400") != std::string::npos ? "-1e400" : "1e400";
        const size_t at = text.find(number);
        // Finds the line break before the number. The difference taken below is then a column
        // counted from 1: a number straight after the break gives 1. On the first line nothing is
        // found, and the unsigned subtraction wraps round to at + 1, which is again the right
        // column.
        const size_t lineStart = text.rfind('\n', at);
        const std::string where = "line " +
                                  std::to_string(1 + std::count(text.begin(), text.begin() + at, '\n')) +
                                  ", column " + std::to_string(at - lineStart);
        std::string error;
        EXPECT_FALSE(boot(dir, error));
        // The whole message is compared, so file, line, column, number and field must all be
        // right.
        EXPECT_EQ(error, (dir / c.file).string() + ": number too large at " + where + ": " + number +
                             " (field " + c.field + ")");
        fs::remove_all(dir);
    }
}

TEST(BrokenContent, AContentFileThatIsNotARegularFileIsRefusedNamingIt) {
    fs::path dir = shippedCopy();
    fs::remove(dir / "levels.json");
    // A folder now stands under the file's name, so the path exists but cannot be read as a file.
    fs::create_directory(dir / "levels.json");
    std::string error;
    EXPECT_FALSE(boot(dir, error));
    EXPECT_EQ(error, (dir / "levels.json").string() + ": is a folder, not a file");

    // A named pipe with no writer would keep the start waiting for ever.
    fs::remove_all(dir / "levels.json");
    // The good file goes back first, so that the pipe is the only thing wrong in the second boot.
    fs::copy_file(fs::path(SIZZLEMOOR_SOURCE_DIR) / "content" / "levels.json", dir / "levels.json");
    fs::remove(dir / "dishes.json");
    // Opening a pipe for reading normally blocks until something opens it for writing, so the kind
    // of file has to be checked before it is opened.
    ASSERT_EQ(::mkfifo((dir / "dishes.json").c_str(), 0600), 0);
    EXPECT_FALSE(boot(dir, error));
    EXPECT_EQ(error, (dir / "dishes.json").string() + ": is not a regular file");
    fs::remove_all(dir);
}

TEST(BrokenContent, ContentTheGameCannotPlayIsRefusedNamingWhatIsWrong) {
    const struct {
        const char* what;
        const char* file;
        // Changes the parsed document in place; contentEdited then writes it back.
        std::function<void(nlohmann::json&)> edit;
        std::string says; // after "DIR/"
    } cases[] = {
        {"a term a language lacks", "localisation.json",
         [](nlohmann::json& d) { d["languages"]["French"].erase("PowerBoosterCandyName"); },
         "localisation.json: language French has no term PowerBoosterCandyName (English has it)"},
        {"a term only one language has", "localisation.json",
         [](nlohmann::json& d) {
             // With the term gone from English and French, English can no longer serve as the
             // complete list. The message must name Spanish, which still has the term.
             for (const char* l : {"English", "French"})
                 d["languages"][l].erase("PowerBoosterCandyName");
         },
         "localisation.json: language English has no term PowerBoosterCandyName (Spanish has it)"},
        {"a store page that is a file", "settings.json",
         [](nlohmann::json& d) { d["rateStorePage"] = "file:///etc/passwd"; },
         "settings.json: rateStorePage \"file:///etc/passwd\" is not an http or https address"},
        {"a star target out of reach", "levels.json",
         [](nlohmann::json& d) { d["restaurants"][0]["levelDB"][0]["star3"] = 100000; },
         "levels.json: restaurant 1 level 1: star3 (100000) is above the most coins the level can give ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = contentEdited(c.file, c.edit);
        std::string error;
        EXPECT_FALSE(boot(dir, error));
        // Tests that the error starts with the expected text. The star target case ends at an open
        // bracket, because the maximum that follows is not fixed here.
        EXPECT_EQ(error.rfind((dir / c.says).string(), 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
        fs::remove_all(dir);
    }
}

TEST(BrokenContent, AMissingPictureOfTheContentIsNamedWithItsFileAndField) {
    fs::path dir = contentWith("\"stageImage\": \"Food/Burger/BurgerTomato\"",
                               "\"stageImage\": \"Food/Burger/Nowhere\"");
    std::string text = readFile(dir / "daily_rewards.json");
    // The second edit is made by hand because another contentWith call would start from a fresh
    // copy and lose the first. The 8 is the length of the replaced text, quotes included.
    text.replace(text.find("\"UI/Gem\""), 8, "\"UI/NoGem\"");
    std::ofstream(dir / "daily_rewards.json") << text;
    std::string error;
    // A missing picture does not stop the start. The boot has to come first all the same, as
    // missingPictures gets only the assets folder and reports on the content loaded last.
    ASSERT_TRUE(boot(dir, error)) << error;
    const std::vector<std::string> missing = missingPictures(findGamePaths("").assets);
    // The lists are compared in order too: dishes come before daily rewards.
    const std::vector<std::string> expected = {
        (dir / "dishes.json").string() + ": restaurant 1 burgerDish dish level 2 stage 1: stageImage "
                                         "'Food/Burger/Nowhere' has no picture file "
                                         "(.svg or .png)",
        (dir / "daily_rewards.json").string() +
            ": prize 3: picture 'UI/NoGem' has no picture file (.svg or .png)",
    };
    EXPECT_EQ(missing, expected);
    fs::remove_all(dir);
    // Loading the shipped content replaces the broken copy, and the same check must now find
    // nothing.
    ASSERT_TRUE(boot(fs::path(SIZZLEMOOR_SOURCE_DIR) / "content", error)) << error;
    EXPECT_TRUE(missingPictures(findGamePaths("").assets).empty());
}

// The steps build on each other, as each boot leaves behind the state the next one tests; their
// order matters.
TEST(BrokenContent, AReusedContentIsOnlyOneLoadedAndCheckedFromTheSameFolder) {
    const fs::path shipped = fs::path(SIZZLEMOOR_SOURCE_DIR) / "content";
    const fs::path dir = shippedCopy();
    std::string error;
    ASSERT_TRUE(boot(dir, error, true)) << error;
    // From here on the copy on disk cannot be parsed, so a boot from this folder can succeed only
    // with content kept in memory.
    std::ofstream(dir / "levels.json") << "{ broken";
    EXPECT_TRUE(boot(dir, error, true)) << "kept from the boot before: " << error;
    EXPECT_FALSE(boot(dir, error)) << "read again without reuse";
    EXPECT_NE(error.find("levels.json"), std::string::npos) << error;
    // Reuse is asked for again, but the failed read just before has dropped the kept content, so
    // the broken file is read and refused.
    EXPECT_FALSE(boot(dir, error, true)) << "a failed load leaves nothing to reuse";
    EXPECT_TRUE(boot(shipped, error, true)) << error;
    // The shipped content is loaded at this point. Failure proves that the broken folder was
    // really read.
    EXPECT_FALSE(boot(dir, error, true)) << "another folder is read, not taken for the one loaded";
    fs::remove_all(dir);
    ASSERT_TRUE(boot(shipped, error)) << error; // leave the shipped content loaded for the tests after
}
