// The notices about the player's profile that the map shows when it opens.
#include "MapFixture.h"

#include "platform/Localisation.h"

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

} // namespace
