/*
 * Follows a banner through the life of the screen that asked for it: requested when the screen is
 * enabled, hidden while the screen is closed, and removed when the screen is destroyed. The small
 * component below makes these calls as a real screen would, and the tests step the world before
 * counting the BannerView objects left in it.
 */
#include "ServicesFixture.h"

#include "platform/Text.h"
#include "scenes/SceneKit.h"
#include "services/BannerView.h"

namespace {

/// Asks for its banner each time it is shown and destroys it with itself, as the pause screen does.
class ScreenWithBanner : public engine::Component {
public:
    engine::Handle<engine::Node> banner;
    void onEnable() override { banner = BannerView::Request(node()); }
    void onDestroy() override { BannerView::Destroy(banner.get()); }
};

struct Banner : ServicesFixture {
    engine::Node* canvas = nullptr;
    void SetUp() override {
        ServicesFixture::SetUp();
        canvas = kit::canvas(*world);
    }
    engine::Node* screen(const std::string& name, bool withBanner) {
        engine::Node* n = kit::node(canvas, name, {0, 0}, {640, 440});
        if (withBanner) n->addComponent<ScreenWithBanner>();
        return n;
    }
    std::vector<BannerView*> banners() const { return world->findObjectsOfType<BannerView>(); }
};

TEST_F(Banner, AScreenShowsOneBannerAtTheBottomWhileItIsShown) {
    engine::Node* pause = screen("PopupPause", true);
    frame();
    ASSERT_EQ(banners().size(), 1u);
    engine::Node* banner = world->find("Canvas/Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(pause->getComponent<ScreenWithBanner>()->banner.get(), banner);
    EXPECT_TRUE(shown("Canvas/Banner/Strip"));
    // With the origin at mid-height the lower edge lies at -5, so the strip has to sit in the
    // lowest unit.
    EXPECT_LT(banner->find("Strip")->worldPosition().y, -4.f) << "at the bottom of a 10-unit screen";
    EXPECT_FALSE(banner->find("Strip/Caption")->getComponent<engine::Text>()->text.empty());

    pause->setActive(false);
    frame();
    EXPECT_FALSE(shown("Canvas/Banner/Strip")) << "no banner over the level while the screen is closed";
    // Enabling again calls Request a second time, which must not add a second banner.
    pause->setActive(true);
    frame();
    EXPECT_EQ(banners().size(), 1u) << "shown again, the screen keeps its one banner";
    EXPECT_TRUE(shown("Canvas/Banner/Strip"));

    pause->destroy();
    frame();
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(world->find("Canvas/Banner"), nullptr);
}

TEST_F(Banner, OnlyTheBannerOfTheDestroyedScreenGoes) {
    engine::Node* lose = screen("GameLose", true);
    engine::Node* skip = screen("SkipLevelPopup", true);
    engine::Node* plain = screen("GameWin", false);
    frame();
    ASSERT_EQ(banners().size(), 2u);
    plain->destroy(); // never asked for one
    // A null banner must be accepted and leave the other two in place.
    BannerView::Destroy(nullptr);
    frame();
    EXPECT_EQ(banners().size(), 2u);

    // Fetched before the other screen goes, so the last check proves which banner survived and not
    // just how many.
    engine::Node* skipBanner = skip->getComponent<ScreenWithBanner>()->banner.get();
    lose->destroy();
    frame();
    EXPECT_EQ(banners(), std::vector<BannerView*>{skipBanner->getComponent<BannerView>()});
}

TEST_F(Banner, ABannerWhoseScreenWentWithoutDestroyingItGoesToo) {
    engine::Node* bare = screen("Bare", false);
    ASSERT_NE(BannerView::Request(bare), nullptr);
    // This screen has no component that calls Destroy, so the banner has to go by itself; it gets
    // two frames for that.
    bare->destroy();
    frame();
    frame();
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(BannerView::Request(nullptr), nullptr);
}

} // namespace
