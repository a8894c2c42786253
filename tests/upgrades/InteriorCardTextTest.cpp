// The interior upgrade cards speak the player's language: the item's name with the level offered or
// "complete", and its bonus, also after a switch of language while the cards are shown.
#include "FreshRun.h"

#include "meta/SettingsLanguage.h"
#include "platform/Localisation.h"
#include "platform/Text.h"

namespace {

struct InteriorCardText : ::testing::Test {
    std::unique_ptr<engine::World> world;
    const std::string cards = "Canvas/InteriorUpgradePopup/Panel/UpgradeArea/Restaurant1/";

    void SetUp() override {
        ASSERT_TRUE(shippedContentLoaded());
        freshRun(world, 1);
    }
    void TearDown() override {
        engine::Localisation::setLanguage(engine::Localisation::languages().front());
        endRun(world);
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world->step(1.f / 60.f);
    }
    /// The interior screen with the aquarium fully upgraded and the others at their first level, and
    /// the upgrade cards opened from the aquarium.
    void openCards() {
        world->loadScene("Map");
        run(0.2);
        engine::Prefs::SetInt("Aquarium_1", 3);
        world->loadScene("InteriorUpgrade");
        run(0.5);
        ASSERT_TRUE(tapShown(*world, "Canvas/RestaurantBG/Restaurant1/Aquarium/Tap"));
        run(0.5);
    }
    std::string text(const std::string& path) const {
        engine::Node* n = world->find(cards + path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
};

} // namespace

TEST_F(InteriorCardText, TheCardsReadInTheLanguageChosenBeforeOrWhileTheyAreShown) {
    const struct {
        const char* language;
        const char* aquarium;
        const char* tv;
        const char* plants;
        const char* plantsBonus;
    } cases[] = {
        {"English", "Aquarium complete", "TV level 1", "Plants level 1", "+3 s patience"},
        {"French", "Aquarium terminé", "Télé niveau 1", "Plantes niveau 1", "+3 s de patience"},
        {"Spanish", "Acuario completo", "Tele nivel 1", "Plantas nivel 1", "+3 s de paciencia"},
    };
    auto expectCards = [&](const auto& c) {
        EXPECT_EQ(text("Aquarium/level3/Name"), c.aquarium);
        EXPECT_EQ(text("TV/level0/Name"), c.tv);
        EXPECT_EQ(text("Plants/level0/Name"), c.plants);
        EXPECT_EQ(text("Plants/level0/Bonus"), c.plantsBonus);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(LeanLocPrefab::switchTo(c.language));
        openCards();
        expectCards(c);
    }
    // Switched while shown: from the last language to each other one.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("switched to ") + c.language);
        ASSERT_TRUE(LeanLocPrefab::switchTo(c.language));
        run(0.1);
        expectCards(c);
    }
}
