/*
 * Checks that translation tables load from a JSON file, that the active language can be switched,
 * and that a refused file or language leaves the current state as it was. The tables are static
 * and shared by the whole process, so each test loads its own file before it asks for a term. The
 * last test reads the content file itself and compares its languages with English.
 */
#include "platform/Localisation.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

class LocalisationFile : public ::testing::Test {
protected:
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("sizzlemoor-loc-" + std::to_string(::getpid()));

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The stream is a temporary, so the file is flushed and closed before its path is handed back
    // to be loaded.
    std::string write(const std::string& name, const std::string& text) {
        const auto path = (dir / name).string();
        std::ofstream(path) << text;
        return path;
    }

    // Klingon comes first although English sorts before it, so a loader that sorted its languages
    // would make the wrong one active. English lacks "Bye" on purpose.
    std::string twoLanguages() {
        return write("two.json", R"({"languages": {
            "Klingon": {"Hello": "nuqneH", "Bye": "Qapla'"},
            "English": {"Hello": "Hello there"}}})");
    }
};

TEST_F(LocalisationFile, TheFirstLanguageOfTheFileIsActiveAndTermsTranslate) {
    std::string error;
    ASSERT_TRUE(engine::Localisation::load(twoLanguages(), error)) << error;
    EXPECT_EQ(engine::Localisation::language(), "Klingon");
    EXPECT_EQ(engine::Localisation::languages(), (std::vector<std::string>{"Klingon", "English"}));
    EXPECT_EQ(engine::Localisation::translate("Hello"), "nuqneH");
}

TEST_F(LocalisationFile, SwitchingLanguageChangesTranslationsAndUnknownTermsComeBackAsThemselves) {
    std::string error;
    ASSERT_TRUE(engine::Localisation::load(twoLanguages(), error)) << error;
    ASSERT_TRUE(engine::Localisation::setLanguage("English"));
    EXPECT_EQ(engine::Localisation::translate("Hello"), "Hello there");
    // Klingon has this term, but it is not borrowed: the term itself comes back.
    EXPECT_EQ(engine::Localisation::translate("Bye"), "Bye") << "a term the language lacks";
    EXPECT_EQ(engine::Localisation::translate("Nowhere"), "Nowhere");
}

TEST_F(LocalisationFile, AnUnknownLanguageIsRefusedAndTheActiveOneStays) {
    std::string error;
    ASSERT_TRUE(engine::Localisation::load(twoLanguages(), error)) << error;
    EXPECT_FALSE(engine::Localisation::setLanguage("Elvish"));
    EXPECT_EQ(engine::Localisation::language(), "Klingon");
}

TEST_F(LocalisationFile, ABrokenFileIsRefusedInOneLineAndTheLoadedTablesStay) {
    std::string error;
    ASSERT_TRUE(engine::Localisation::load(twoLanguages(), error)) << error;
    const struct {
        const char* name;
        const char* text;
        const char* says;
    } cases[] = {
        {"bad.json", "{\"languages\": {\"English\": {\"Hello\": }}}", ": parse error at line 1, column"},
        {"nolangs.json", "{\"terms\": {}}", ": \"languages\" must be an object of languages"},
        {"number.json", "{\"languages\": {\"English\": {\"Hello\": 3}}}",
         ": language English: term Hello must be a text"},
        {"empty.json", "{\"languages\": {}}", ": no language"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write(c.name, c.text);
        EXPECT_FALSE(engine::Localisation::load(path, error));
        // `rfind` with position 0 matches only at the start, so the message has to open with the
        // path and the reason.
        EXPECT_EQ(error.rfind(path + c.says, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        // The Klingon text shows after each refused file that neither the tables nor the active
        // language were touched.
        EXPECT_EQ(engine::Localisation::translate("Hello"), "nuqneH");
    }
}

TEST(ShippedLocalisation, EveryLanguageHasEnglishsTermsAndTheLoadingTips) {
    const std::string path = std::string(SIZZLEMOOR_SOURCE_DIR) + "/content/localisation.json";
    std::string error;
    ASSERT_TRUE(engine::Localisation::load(path, error)) << error;
    EXPECT_EQ(engine::Localisation::language(), "English");

    std::ifstream in(path);
    // The file is parsed a second time here, apart from the loader, so that its terms can be
    // listed.
    const auto doc = nlohmann::ordered_json::parse(in);
    const auto& english = doc["languages"]["English"];
    for (const char* tip : {"UpgradeKitchenAppliances", "UpgradeRestaurantInterior", "WatchVideoMapArea",
                            "ReadyForCookingAdventure"})
        EXPECT_TRUE(english.contains(tip)) << tip;
    for (const auto& [language, terms] : doc["languages"].items()) {
        SCOPED_TRACE(language);
        // Equal sizes together with the containment check below mean the same set of terms: none
        // is lacking and none is extra.
        EXPECT_EQ(terms.size(), english.size());
        for (const auto& [term, text] : english.items()) EXPECT_TRUE(terms.contains(term)) << term;
    }
}

} // namespace
