// The free-coins popup's one-time rewards: each pays 100 coins and 1 gem once, with its flag in the same
// commit, and only for what really happened on the social network.
#include "meta/GiftsFixture.h"

#include "data/DeploymentSettings.h"
#include "meta/SettingsLanguage.h"
#include "platform/Image.h"
#include "platform/Localisation.h"

namespace {

using Share = engine::SocialSdk::ShareResult;

struct SocialRewards : GiftsFixture {
    // The balances at the moment the popup opened, from which paid() works out what has been
    // earned since.
    int coins0 = 0, gems0 = 0;
    // The balances are read last, so anything the game pays on the way to the popup is not taken
    // for a reward. A failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        GiftsFixture::SetUp();
        mapAt(1, 1);
        ASSERT_TRUE(tap("Canvas/FBFreeBtn"));
        ASSERT_TRUE(shown("Canvas/FBFree"));
        coins0 = coins();
        gems0 = gems();
    }
    engine::SocialSdk& sdk() { return engine::Services::social(); }
    /// Rewards paid since the popup opened.
    int paid() const {
        // Two rewards mean 200 coins and 2 gems, so the gems alone give the count and the coins
        // must agree. This holds only while nothing else in the test earns or spends either of
        // them.
        EXPECT_EQ(coins() - coins0, 100 * (gems() - gems0)) << "every reward is 100 coins and 1 gem";
        return gems() - gems0;
    }
    bool press(const std::string& row, const std::string& button) {
        return tap("Canvas/FBFree/Panel/" + row + "/" + button);
    }
    /// Closes the confirmation of a reward, answering whether one was up.
    bool confirmed() {
        // Remembered before Ok is tapped, since that closes the confirmation. A second call
        // without a new reward therefore answers false, which the tests use to show that nothing
        // more was paid.
        const bool up = shown("Canvas/FBFreeReward");
        if (up) {
            EXPECT_EQ(text("Canvas/FBFreeReward/Coins/CoinsValue"), "100");
            EXPECT_EQ(text("Canvas/FBFreeReward/Gems/GemsValue"), "1");
            tap("Canvas/FBFreeReward/Panel/Ok");
        }
        return up;
    }
    std::string message() const { return text("Canvas/FBFree/Panel/Message"); }
};

} // namespace

TEST_F(SocialRewards, TheOffersShowTheirRewards) {
    for (const char* row : {"Like", "Login", "Share", "Invite"}) {
        EXPECT_EQ(text("Canvas/FBFree/Panel/" + std::string(row) + "/Coins/CoinsValue"), "100") << row;
        EXPECT_EQ(text("Canvas/FBFree/Panel/" + std::string(row) + "/Gems/GemsValue"), "1") << row;
    }
}

TEST_F(SocialRewards, LikingTwicePaysOnceAndOpensThePageOnce) {
    const std::string label = "Canvas/FBFree/Panel/Like/LikeBtn/Text";
    EXPECT_EQ(text(label), engine::Localisation::translate("SocialLikeBtn"));
    ASSERT_TRUE(press("Like", "LikeBtn"));
    EXPECT_TRUE(confirmed());
    EXPECT_EQ(text(label), engine::Localisation::translate("SocialLiked"));
    // Only the red part of the picture's colour is looked at; anything below 1 counts as darkened.
    EXPECT_LT(world->find("Canvas/FBFree/Panel/Like/LikeBtn")->getComponent<engine::Image>()->color.r, 1.f)
        << "dimmed";
    // If both terms had the same translation, the label checks above would pass without the label
    // ever changing.
    EXPECT_NE(engine::Localisation::translate("SocialLiked"),
              engine::Localisation::translate("SocialLikeBtn"));
    // The dimmed button can still be tapped, so paying once has to rest on the stored flag and not
    // on the button being out of reach.
    ASSERT_TRUE(press("Like", "LikeBtn"));
    EXPECT_FALSE(confirmed());
    EXPECT_EQ(paid(), 1);
    // The list holds exactly one entry, so the second tap did not open the page again.
    EXPECT_EQ(engine::UrlOpener::opened(),
              std::vector<std::string>{DeploymentSettings::current().socialPage});
    EXPECT_EQ(engine::Prefs::GetInt("FB_ALREADY_LIKED"), 1);

    // The popup opened again still shows the like as done.
    ASSERT_TRUE(tap("Canvas/FBFree/Panel/closeFbFree"));
    ASSERT_TRUE(tap("Canvas/FBFreeBtn"));
    EXPECT_EQ(text(label), engine::Localisation::translate("SocialLiked"));
}

TEST_F(SocialRewards, ALoginPaysOnceAndACancelledOnePaysNothing) {
    ASSERT_TRUE(press("Login", "LoginBtn")); // offline: the network cancels the login
    EXPECT_EQ(paid(), 0);
    // Asks for the key itself and not its value, since a cancelled login must not write the flag
    // at all.
    EXPECT_FALSE(engine::Prefs::HasKey("FB_ALREADY_LOGGED_IN"));
    EXPECT_TRUE(engine::Log::contains("User cancelled login"));
    EXPECT_EQ(message(), engine::Localisation::translate("SocialLoginFailed"));

    // From here on the network answers, so the same button that was refused above now logs in.
    sdk().setInitializedForTests(true);
    ASSERT_TRUE(press("Login", "LoginBtn"));
    EXPECT_TRUE(confirmed());
    EXPECT_EQ(paid(), 1);
    EXPECT_TRUE(engine::Log::contains("public_profile") && engine::Log::contains("email"));
    // One button serves both ways: after a login it reads as log out, and the next press does just
    // that.
    EXPECT_EQ(text("Canvas/FBFree/Panel/Login/LoginBtn/Text"),
              engine::Localisation::translate("SocialLogOut"));

    ASSERT_TRUE(press("Login", "LoginBtn")); // logs out
    EXPECT_FALSE(sdk().IsLoggedIn());
    ASSERT_TRUE(press("Login", "LoginBtn")); // and in again
    EXPECT_TRUE(sdk().IsLoggedIn());
    // The flag outlives the logout, so logging in again brings neither a confirmation nor coins.
    EXPECT_FALSE(confirmed());
    EXPECT_EQ(paid(), 1);
}

TEST_F(SocialRewards, OnlyACompletedSharePaysWithOrWithoutAPostId) {
    sdk().setInitializedForTests(true);
    // The order matters, because all cases share one profile. The two that must pay nothing come
    // before the first completed share, while no flag is set yet, and the last one pays nothing
    // because the flag is already there.
    const struct {
        const char* what;
        Share result;
        bool pays;
    } cases[] = {{"cancelled", {true, "", ""}, false},
                 {"failed", {false, "network down", ""}, false},
                 {"posted with an id", {false, "", "post-17"}, true},
                 {"posted again", {false, "", ""}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = paid();
        sdk().setNextShareResultForTests(c.result);
        ASSERT_TRUE(press("Share", "ShareBtn"));
        EXPECT_EQ(confirmed(), c.pays);
        EXPECT_EQ(paid() - before, c.pays ? 1 : 0);
        // Before the four cases, paid() is 0, 0, 0 and 1. The last case is left out here, since by
        // then the flag exists and the share itself did go through.
        if (!c.pays && before == 0) {
            EXPECT_FALSE(engine::Prefs::HasKey("FB_ALREADY_SHARED"))
                << "a share that did not happen sets no flag";
            EXPECT_EQ(message(), engine::Localisation::translate("SocialShareFailed"));
        }
    }
    EXPECT_TRUE(engine::Log::contains("ShareLink Error: network down"));
    EXPECT_TRUE(engine::Log::contains("ShareLink success!"));
    EXPECT_EQ(engine::Prefs::GetInt("FB_ALREADY_SHARED"), 1);
    // Four presses leave two links, one for each completed share. The cancelled and the failed one
    // are not recorded, while the repeated one is, though it pays nothing.
    EXPECT_EQ(sdk().sharedLinks(), std::vector<std::string>(2, DeploymentSettings::current().shareStorePage));
}

TEST_F(SocialRewards, AFailedInviteKeepsTheRewardForALaterOne) {
    ASSERT_TRUE(press("Invite", "InviteBtn")); // offline: no result
    EXPECT_EQ(paid(), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("FB_ALREADY_APP_REQUESTED"));
    EXPECT_EQ(message(), engine::Localisation::translate("SocialInviteFailed"));

    sdk().setInitializedForTests(true);
    // The failed try left no flag behind, so this first invite that succeeds still earns the
    // reward and only the next one does not.
    ASSERT_TRUE(press("Invite", "InviteBtn"));
    EXPECT_TRUE(confirmed());
    ASSERT_TRUE(press("Invite", "InviteBtn"));
    EXPECT_FALSE(confirmed());
    EXPECT_EQ(paid(), 1);
    EXPECT_EQ(engine::Prefs::GetInt("FB_ALREADY_APP_REQUESTED"), 1);
}

TEST_F(SocialRewards, ARewardAndItsFlagSurviveAKillTogether) {
    useProfileFile();
    sdk().setInitializedForTests(true);
    ASSERT_TRUE(press("Share", "ShareBtn"));
    // The game is killed with the confirmation still unanswered, so the payment cannot depend on
    // Ok being tapped.
    killAndReopen();
    EXPECT_EQ(engine::Prefs::GetInt("FB_ALREADY_SHARED"), 1);
    // paid() still measures from the balances taken in SetUp, so it also checks that both coins
    // and gems came back from the file along with the flag.
    EXPECT_EQ(paid(), 1);
}

TEST_F(SocialRewards, TheLoginLabelFollowsALanguageSwitchAndALongerTranslationIsNarrowed) {
    const std::string label = "Canvas/FBFree/Panel/Login/LoginBtn/Text";
    auto* text0 = world->find(label)->getComponent<engine::Text>();
    // The number is copied before the switch, as the label's size changes with the language.
    const float englishSize = text0->fontSize;
    ASSERT_TRUE(LeanLocPrefab::switchTo("French"));
    // Nobody is logged in here, so the button has to show the login term, which translate() now
    // gives in French.
    EXPECT_EQ(text(label), engine::Localisation::translate("SocialLogIn"));
    EXPECT_LT(world->find(label)->getComponent<engine::Text>()->fontSize, englishSize)
        << "\"" << text(label) << "\" is longer than the English label and would overflow its button";
    ASSERT_TRUE(LeanLocPrefab::switchTo("English"));
    EXPECT_EQ(text(label), engine::Localisation::translate("SocialLogIn"));
}
