#include "data/Content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path contentDir = fs::path(SIZZLEMOOR_SOURCE_DIR) / "content";

} // namespace

// The files are read side by side; what is said of broken content must not depend on which reader ends
// first: the first file in the reading order that fails is the one named.
TEST(ContentLoad, OfSeveralBrokenFilesTheFirstInReadingOrderIsTheOneNamed) {
    struct Case {
        std::vector<const char*> missing;
        const char* named;
    };
    const Case cases[] = {
        {{"tutorials.json", "kitchen_upgrades.json", "interior.json"}, "interior.json"},
        {{"dishes.json", "levels.json"}, "levels.json"},
        {{"tutorials.json", "kitchen_upgrades.json"}, "kitchen_upgrades.json"},
        {{"tutorials.json", "localisation.json", "levels.json"}, "localisation.json"},
        {{"daily_rewards.json", "tutorials.json"}, "tutorials.json"},
    };
    const fs::path dir = fs::temp_directory_path() / ("sizzlemoor-content-order-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        fs::remove_all(dir);
        fs::copy(contentDir, dir, fs::copy_options::recursive);
        for (const char* file : c.missing) fs::remove(dir / file);
        for (int run = 0; run < 5; ++run) {
            std::string error;
            EXPECT_FALSE(Content::load(dir.string(), error));
            EXPECT_EQ(error.rfind((dir / c.named).string() + ":", 0), 0u) << error;
        }
    }
    fs::remove_all(dir);
    std::string error;
    EXPECT_TRUE(Content::load(contentDir.string(), error)) << error;
}
