// The rating popup of every fifth won level, its answers, and the addresses they open.
#include "level/end/EndScreenFixture.h"

#include "data/DeploymentSettings.h"
#include "meta/RatingPopup.h"

namespace {

// Wins levels through the end-screen fixture and looks at the question that may come up in place
// of the win screen. An answer is remembered in the Rating key and stops later questions, while
// closing the popup stores nothing. Addresses are read from the list UrlOpener keeps, so no
// browser or mail program is needed. The last two tests check the escaping and the accepted kinds
// of address on their own, with no level played.
struct RatingPopupTest : EndScreenFixture {
    /// Wins level l of restaurant r; answers whether the rating popup came up.
    bool winAsks(int r, int l) {
        playLevel(r, l);
        winWith(GS.STAR3);
        return shown("Canvas/RateUs");
    }
};

TEST_F(RatingPopupTest, ItComesEveryFifthLevelUntilAnswered) {
    const struct {
        int restaurant, level;
        bool asks;
    } cases[] = {{1, 4, false}, {2, 5, true},  {2, 6, false}, {3, 10, true},
                 {1, 15, true}, {8, 25, true}, {2, 24, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant) + " level " + std::to_string(c.level));
        EXPECT_EQ(winAsks(c.restaurant, c.level), c.asks);
    }

    // Closed without an answer, it asks again after the next fifth level.
    ASSERT_TRUE(winAsks(2, 5));
    EXPECT_FALSE(shown("Canvas/GameWin")) << "the question takes the win screen's place";
    ASSERT_TRUE(tap("Canvas/RateUs/Panel/closePopup"));
    frame();
    EXPECT_TRUE(shown("Canvas/GameWin")) << "and gives it back";
    EXPECT_FALSE(engine::Prefs::HasKey("Rating"));
    EXPECT_TRUE(engine::UrlOpener::opened().empty());
    EXPECT_TRUE(winAsks(2, 10));

    ASSERT_TRUE(tap("Canvas/RateUs/Panel/rateApp"));
    EXPECT_EQ(engine::Prefs::GetInt("Rating"), 1);
    // Comparing the whole list also proves that the store page was opened once and nothing else
    // with it.
    EXPECT_EQ(engine::UrlOpener::opened(),
              std::vector<std::string>{DeploymentSettings::current().rateStorePage});
    EXPECT_EQ(world->find("Canvas/RateUs"), nullptr);
    EXPECT_FALSE(winAsks(2, 15)) << "answered once, never again";
}

// The answer is stored although the popup stays, so Rating does not tell whether the popup was
// closed.
TEST_F(RatingPopupTest, NotLikingItOpensTheFeedbackMailAndLeavesThePopupOpen) {
    ASSERT_TRUE(winAsks(2, 5));
    ASSERT_TRUE(tap("Canvas/RateUs/Panel/hateApp"));
    EXPECT_EQ(engine::Prefs::GetInt("Rating"), 1);
    // ASSERT, because the next check reads the first element.
    ASSERT_EQ(engine::UrlOpener::opened().size(), 1u);
    EXPECT_EQ(engine::UrlOpener::opened()[0], "mailto:" + DeploymentSettings::current().supportMail +
                                                  "?subject=I%20hate%20Brothwick"
                                                  "&body=I%20hate%20the%20game%20because...%20");
    EXPECT_TRUE(shown("Canvas/RateUs"));
}

TEST_F(RatingPopupTest, LikingItInTheGameThanksThePlayer) {
    ASSERT_TRUE(winAsks(2, 5));
    ASSERT_TRUE(tap("Canvas/RateUs/Panel/FakeReviewAndClose"));
    EXPECT_EQ(engine::Prefs::GetInt("Rating"), 1);
    EXPECT_TRUE(shown("Canvas/FeedbackThanks"));
    // This answer removes the question and opens no address, unlike the other two.
    EXPECT_EQ(world->find("Canvas/RateUs"), nullptr);
    EXPECT_TRUE(engine::UrlOpener::opened().empty());
    // The thanks take the question's place over the win screen, which comes back once they close.
    frame();
    EXPECT_FALSE(shown("Canvas/GameWin"));
    ASSERT_TRUE(tap("Canvas/FeedbackThanks/Panel/Ok"));
    frame();
    EXPECT_TRUE(shown("Canvas/GameWin"));
}

TEST(RatingAddress, TheEscapeIsFormEncodingWithSpacesAsPercentTwenty) {
    const std::pair<std::string, std::string> cases[] = {
        {"I hate Brothwick", "I%20hate%20Brothwick"}, {"a+b&c=d?e", "a%2Bb%26c%3Dd%3Fe"}, // a plus of the
                                                                                          // text is not taken
                                                                                          // for a space
        {"caf\xc3\xa9 #1", "caf%C3%A9%20%231"},       {"safe-_.*", "safe-_.*"},           {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RatingPopup::MyEscapeURL(in), out) << in;
}

TEST(AddressOpener, OnlyWebAndMailAddressesAreAcceptedAndNothingIsLaunchedUnlessAllowed) {
    // There is no fixture here, so addresses recorded by an earlier test have to be cleared by
    // hand.
    engine::UrlOpener::clearOpened();
    // Stops the test before any address is passed on if launching is switched on.
    ASSERT_FALSE(engine::UrlOpener::launching()) << "tests must never start a browser";
    // Refused are option-like words, other schemes, an address with no scheme, and a web address
    // with a line break in it. None of them may enter the opened list.
    for (const char* bad : {"", "-h", "--help", "file:///etc/passwd", "javascript:alert(1)",
                            "store.example/rate", "https://a.example/\nrm -rf"})
        EXPECT_FALSE(engine::openAddress(bad)) << bad;
    EXPECT_TRUE(engine::UrlOpener::opened().empty());
    EXPECT_TRUE(engine::openAddress("https://store.example/x?a=1&b=$(reboot)"));
    EXPECT_TRUE(engine::openAddress("mailto:help@example.org?subject=a%20b"));
    EXPECT_EQ(engine::UrlOpener::opened().size(), 2u);
    EXPECT_EQ(engine::UrlOpener::opened()[0], "https://store.example/x?a=1&b=$(reboot)")
        << "kept as one argument";
}

} // namespace
