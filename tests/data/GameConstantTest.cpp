/*
 * Checks fixed game tables, the start values of the running game's settings, and the addresses
 * loaded from the shipped settings. The localisation, the game settings and the current deployment
 * settings are global, so each test first brings what it relies on into a known state. Refused
 * settings are tried through a scratch file in the temporary folder, and the exact error text is
 * compared, because it has to name the file and the field at fault.
 */
#include "data/DeploymentSettings.h"
#include "data/GameConstant.h"
#include "data/GameSetting.h"
#include "platform/Localisation.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

const std::string contentDir = std::string(SIZZLEMOOR_SOURCE_DIR) + "/content";

// Restaurants are numbered from 1 and the tables from 0, so restaurant 8 reads index 7. The first
// and last rows would catch a table shifted by one entry.
TEST(GameConstant, PerRestaurantTablesAreReadAtRestaurantMinusOne) {
    struct Row {
        int r;
        const char* name;
        int kitchenUpgrades, adsToUnlock, levelTarget, gemPrice;
    };
    for (const Row& row : {Row{1, "NOODLES RESTAURANT", 6, 20, 25, 100}, Row{3, "SEAFOOD RESTAURANT", 10, 30, 50, 150},
                           Row{8, "SWEETS RESTAURANT", 6, 50, 175, 500}}) {
        SCOPED_TRACE(row.r);
        EXPECT_EQ(GameConstant::RESTAURANT_NAME[row.r - 1], row.name);
        EXPECT_EQ(GameConstant::RESTAURANT_MAX_KITCHEN_UPGRADES[row.r - 1], row.kitchenUpgrades);
        EXPECT_EQ(GameConstant::ADS_TO_WATCH_TO_UNLOCK_REST[row.r - 1], row.adsToUnlock);
        // Within a pair, index 0 is the level target and index 1 the gem price.
        EXPECT_EQ(GameConstant::RestaurantUnlockPrice[row.r - 1][0], row.levelTarget);
        EXPECT_EQ(GameConstant::RestaurantUnlockPrice[row.r - 1][1], row.gemPrice);
    }
}

TEST(GameConstant, LoadingTipsKeepTheLanguageOfTheirFirstUse) {
    std::string error;
    ASSERT_TRUE(engine::Localisation::load(contentDir + "/localisation.json", error)) << error;
    ASSERT_TRUE(engine::Localisation::setLanguage("English"));
    // The tips are translated once and then kept, so an earlier use in the same process could have
    // fixed another language. The rebuild must come after setLanguage.
    GameConstant::rebuildLoadingDescriptionsForTests();
    // Held as a copy, so that the comparison at the end is with the texts as they were in English.
    const auto english = GameConstant::LoadingDescriptions();
    EXPECT_EQ(english[0], engine::Localisation::translate("UpgradeKitchenAppliances"));
    EXPECT_EQ(english[3], engine::Localisation::translate("ReadyForCookingAdventure"));
    EXPECT_NE(english[0], "UpgradeKitchenAppliances") << "the tip must be a translation, not the key";

    ASSERT_TRUE(engine::Localisation::setLanguage("French"));
    // Shows first that French really differs from the English tip; without this, unchanged tips
    // would prove nothing.
    EXPECT_NE(engine::Localisation::translate("WatchVideoMapArea"), english[2]);
    EXPECT_EQ(GameConstant::LoadingDescriptions(), english);
}

// Every field is first moved away from its start value, so a field that reset forgets keeps the
// changed value and fails. A new setting needs a line both before and after the reset to be
// covered.
TEST(GameSetting, ResetRestoresEveryStartValue) {
    GS.currentRestaurant = 3;
    GS._gameState = GameSetting::isGameWin;
    GS.CUS_NUM = 12;
    GS.excludedFood.push_back({"pastaDish", true, 0, 0});
    GS.Current_Coins = 420;
    GS.countComboTimer = 2.5f;
    GS.profitBoostActive = true;
    GS.NoMoreChances = true;
    GS.gameLoseType = 4;
    GameSetting::reset();
    EXPECT_EQ(GS.currentRestaurant, 0);
    EXPECT_EQ(GS._gameState, GameSetting::isPlaying);
    EXPECT_EQ(GS.CUS_NUM, 0);
    EXPECT_TRUE(GS.excludedFood.empty());
    EXPECT_EQ(GS.Current_Coins, 0);
    EXPECT_EQ(GS.countComboTimer, 0.0f);
    EXPECT_FALSE(GS.profitBoostActive);
    EXPECT_FALSE(GS.NoMoreChances);
    EXPECT_EQ(GS.gameLoseType, 0);
}

TEST(GameSetting, GameStatesPrintByTheirNames) {
    EXPECT_EQ(GameSetting::gameStateName(GameSetting::isPlaying), "isPlaying");
    EXPECT_EQ(GameSetting::gameStateName(GameSetting::isPause), "isPause");
    EXPECT_EQ(GameSetting::gameStateName(GameSetting::isGameover), "isGameover");
    EXPECT_EQ(GameSetting::gameStateName(GameSetting::isGameWin), "isGameWin");
    // A number without a name of its own gives a fixed text.
    EXPECT_EQ(GameSetting::gameStateName(static_cast<GameSetting::GameState>(7)), "unknown");
}

TEST(DeploymentSettings, TheShippedAddressesLoad) {
    std::string error;
    ASSERT_TRUE(DeploymentSettings::load(contentDir + "/settings.json", error)) << error;
    const DeploymentSettings& s = DeploymentSettings::current();
    // The mail address is kept bare, without its scheme.
    EXPECT_NE(s.supportMail.find('@'), std::string::npos);
    EXPECT_EQ(s.supportMail.find("mailto:"), std::string::npos);
    // rfind with position 0 can match only at the very start. The loader would also take http, but
    // the shipped pages are held to https.
    for (const std::string* page : {&s.rateStorePage, &s.socialPage, &s.shareStorePage, &s.adsTermsPage,
                                    &s.privacyPolicyPage})
        EXPECT_EQ(page->rfind("https://", 0), 0u) << *page;
}

// A good load comes first, so that there are current settings to lose; before is a copy and does
// not follow later loads.
TEST(DeploymentSettings, AMissingAddressIsNamedAndTheLoadedOnesAreKept) {
    std::string error;
    ASSERT_TRUE(DeploymentSettings::load(contentDir + "/settings.json", error)) << error;
    const std::string before = DeploymentSettings::current().socialPage;
    // The process id keeps test runs that go on at the same time from writing to each other's
    // file.
    const auto path = std::filesystem::temp_directory_path() / ("sizzlemoor-settings-" + std::to_string(::getpid()));
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // load reads it.
    std::ofstream(path) << R"({"supportMail": "a@b.example", "rateStorePage": "https://r", "socialPage": "https://s",
                              "shareStorePage": "", "adsTermsPage": "https://t", "privacyPolicyPage": "https://p"})";
    EXPECT_FALSE(DeploymentSettings::load(path.string(), error));
    EXPECT_EQ(error, path.string() + ": shareStorePage must be a non-empty text");
    EXPECT_EQ(DeploymentSettings::current().socialPage, before);
    std::filesystem::remove(path);
}

// Each case changes one address in a fresh copy of the shipped settings. The others stay valid, so
// the error can only be about the changed one.
TEST(DeploymentSettings, AnAddressThatIsNoWebPageOrMailAddressIsRefusedBeforeAnythingOpensIt) {
    const auto path = std::filesystem::temp_directory_path() / ("sizzlemoor-settings-" + std::to_string(::getpid()));
    std::ifstream in(contentDir + "/settings.json");
    const nlohmann::json shipped = nlohmann::json::parse(in);
    const struct {
        const char* key;
        const char* value;
        const char* why; // "" when the value is a good address
    } cases[] = {
        {"rateStorePage", "file:///etc/passwd", "is not an http or https address"},
        {"socialPage", "javascript:alert(1)", "is not an http or https address"},
        {"shareStorePage", "ftp://store.example/app", "is not an http or https address"},
        {"adsTermsPage", "https://", "names no host"},
        {"privacyPolicyPage", "https:///privacy", "names no host"},
        {"privacyPolicyPage", "https://example.org/a page", "holds a space or a control character"},
        {"rateStorePage", "http://store.example/rate?id=1", ""},
        {"supportMail", "mailto:support@example.org", "is not a mail address (name@host, without mailto:)"},
        {"supportMail", "support", "is not a mail address (name@host, without mailto:)"},
        {"supportMail", "a@b@c", "is not a mail address (name@host, without mailto:)"},
        {"supportMail", "support@example.org?subject=x", "is not a mail address (name@host, without mailto:)"},
        {"supportMail", "help@studio.example", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        nlohmann::json doc = shipped;
        doc[c.key] = c.value;
        // Opening the stream empties the file, so nothing of the previous case is left behind.
        std::ofstream(path) << doc.dump();
        std::string error;
        const bool loaded = DeploymentSettings::load(path.string(), error);
        // An empty why marks a case that must load; there is no error text to compare.
        if (*c.why == 0) {
            EXPECT_TRUE(loaded) << error;
            continue;
        }
        EXPECT_FALSE(loaded);
        // The full line is path, key, quoted value and reason, as in: supportMail "support" is not
        // a mail address (name@host, without mailto:).
        EXPECT_EQ(error, path.string() + ": " + c.key + " \"" + c.value + "\" " + c.why);
    }
    std::filesystem::remove(path);
}

} // namespace
