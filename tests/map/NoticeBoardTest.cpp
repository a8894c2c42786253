// The notices about the player's profile that the map shows when it opens.
#include "MapFixture.h"

#include "platform/Localisation.h"

#include <sqlite3.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

struct Notices : MapFixture {
    fs::path dir = fs::temp_directory_path() / ("sizzlemoor-notices-" + std::to_string(::getpid()));

    void SetUp() override {
        MapFixture::SetUp();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        engine::Localisation::setLanguage(engine::Localisation::languages().front());
        MapFixture::TearDown();
        fs::remove_all(dir);
    }
    /// The messages of the notice popups on the canvas.
    std::string shownNotices() const {
        std::string all;
        for (const auto& c : canvas->children())
            if (engine::Node* m = c->alive() ? c->find("Panel/Message") : nullptr)
                if (auto* t = m->getComponent<engine::Text>()) all += t->text + "|";
        return all;
    }
};

TEST_F(Notices, AProfileThatCannotBeWrittenIsToldOnTheMapInThePlayersLanguage) {
    loadContent();
    ASSERT_TRUE(engine::Localisation::setLanguage("French"));
    // A plain file where the profile's folder should be: nothing can be saved there, not even by root.
    std::ofstream(dir / "saves") << "not a folder";
    engine::Prefs::setStore(engine::ProfileStore::openFile((dir / "saves" / "profile.db").string(), nullptr));
    loadMap();
    std::string shown = shownNotices();
    EXPECT_NE(shown.find("Votre progression ne sera pas enregistrée"), std::string::npos) << shown;
    EXPECT_NE(shown.find((dir / "saves" / "profile.db").string()), std::string::npos) << shown;
}

TEST_F(Notices, ValuesLostAtStartAreToldInTheLanguageTheProfileKeeps) {
    loadContent();
    std::string path = (dir / "profile.db").string();
    {
        auto s = engine::ProfileStore::openFile(path, nullptr);
        s->setString("Language", "Spanish");
        s->setInt("GlobalWins", 7);
        ASSERT_TRUE(s->commit());
    }
    // Both the file and its backup hold a row no reader can take as the integer it claims to be.
    for (const std::string& f : {path, path + ".backup"}) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 'lots' WHERE key = 'GlobalWins'", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    ASSERT_EQ(engine::Localisation::language(), "English") << "the game boots in the first language";
    engine::Prefs::setStore(engine::ProfileStore::openFile(path, nullptr));
    loadMap();
    std::string shown = shownNotices();
    EXPECT_NE(shown.find("no se pudo leer entero"), std::string::npos) << shown;
    EXPECT_NE(shown.find("GlobalWins"), std::string::npos) << shown;
}

} // namespace

namespace {

TEST_F(Notices, AMissingProfileRestoredFromItsBackupIsToldInThePlayersLanguage) {
    loadContent();
    std::string path = (dir / "profile.db").string();
    {
        auto s = engine::ProfileStore::openFile(path, nullptr);
        s->setString("Language", "French");
        ASSERT_TRUE(s->commit());
    }
    fs::remove(path); // the backup beside it stays
    engine::Prefs::setStore(engine::ProfileStore::openFile(path, nullptr));
    loadMap();
    std::string shown = shownNotices();
    EXPECT_NE(shown.find(engine::Localisation::format("ProfileMissingRestored", {path})), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("la dernière sauvegarde a été restaurée"), std::string::npos) << shown;
}

} // namespace
