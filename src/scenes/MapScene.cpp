// The world map: the eight restaurants on their plots over two pages (a town, then the seaside, each with
// its own picture), a few idling characters, and the wallet along the top.
#include "audio/SoundManager.h"
#include "audio/SoundMap.h"
#include "data/GameConstant.h"
#include "map/MapCharacterAnimator.h"
#include "map/MapRestaurantButton.h"
#include "map/NextWorldBtn.h"
#include "map/NoticeBoard.h"
#include "map/ShowWorld.h"
#include "map/TopMenuMap.h"
#include "profile/LivesCounter.h"
#include "map/TutorialControllerHome.h"
#include "platform/ProfileStore.h"
#include "meta/AchievementWarning.h"
#include "meta/ArrivalPopups.h"
#include "meta/DailyRewardWarning.h"
#include "meta/GiftBag.h"
#include "meta/GiftSkin.h"
#include "profile/InitialLoading.h"
#include "profile/LevelsSet.h"
#include "level/customers/CameraController.h"
#include "level/kitchen/TutorialChild.h"
#include "platform/Localisation.h"
#include "platform/SkeletonAnimation.h"
#include "scenes/CharacterRigs.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace {

// Plot centres of the page pictures, in their own pixels (origin top-left); tools/art_mappages.py draws
// the plots at the same places. The buildings' tap areas keep clear of the PLAY button, which stands in the
// lake between the second and the third, and the labels keep clear of each other: the seventh stands high
// enough for its name, and the fifth's name above the fourth's level label.
constexpr engine::Vec2 kPlots[8] = {{170, 560}, {430, 585}, {830, 560}, {1065, 585},
                                    {1085, 300}, {790, 295}, {495, 298}, {205, 290}};

// Restaurants up to this one are on the first page, the rest on the second.
constexpr int kFirstPageRestaurants = ShowWorld::kLastRestaurantOfFirstPage;

struct MapCharacter {
    int page;
    int look;
    engine::Vec2 at;
    const char* action;
    float fixed, min, max;
};
// The two on the town page chat in the square below PLAY, clear of the buildings and the gift bags.
const MapCharacter kCharacters[] = {{1, 1, {-55, -240}, "Hello", 0, 4, 7},
                                    {1, 3, {40, -225}, "Happy", 6, 0, 0},
                                    {2, 2, {-330, -215}, "Hello", 0, 5, 9}};

void restaurant(engine::Node* parent, int r) {
    engine::Vec2 p = kPlots[r - 1];
    engine::Node* b = kit::node(parent, "Restaurant" + std::to_string(r), {p.x - 640, 360 - p.y}, {220, 200});
    b->addComponent<engine::Image>("Map/Restaurant" + std::to_string(r));
    b->addComponent<MapRestaurantButton>()->restaurant = r;
    b->addComponent<LevelsSet>()->MapRestaurant = b;
    kit::text(b, "Name", GameConstant::RESTAURANT_NAME[static_cast<size_t>(r - 1)], {0, -112}, {300, 30}, 19,
              kit::kCream, kit::kBrown);
    kit::text(b, "LevelLabel", "", {0, 118}, {200, 34}, 26, kit::kGold, kit::kBrown);
    kit::image(b, "Lock", "Map/Lock", {0, 0}, {64, 76});
}

/// Each tap of b clicks and opens popup under the canvas; with once, not while a copy of it is open.
void opensPopup(engine::Button* b, const std::string& popup, bool once) {
    engine::Handle<engine::Node> self(b->node());
    b->addListener(b, [self, popup, once] {
        engine::Node* n = self.get();
        if (!n) return;
        if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
        engine::World& w = n->world();
        if (once && w.findByName(popup.substr(popup.find('/') + 1))) return; // already open
        if (engine::Node* opened = w.instantiate(popup, w.findWithTag("Canvas"))) opened->setActive(true);
    });
}

// The round gear on the right edge below the top bar; it opens the settings popup over the map.
void settingsButton(engine::Node* canvas) {
    opensPopup(kit::button(canvas, "SettingsBtn", "Settings/Gear", {1222 - 640, 360 - 150}, {84, 84}, "", {}),
               "Game/Settings", false);
}

void topBar(engine::Node* canvas) {
    engine::Node* bar = kit::node(canvas, "TopMenuMap", {0, 318}, {1280, 84});
    kit::image(bar, "Bar", "TopBar/Bar", {0, 0}, {1280, 96});
    struct Slot {
        const char* stem;
        const char* picture;
        float x;
    };
    // The wallet is packed to the left: experience is never shortened and needs the room before LEVELS.
    // The wallet, the lives and experience share the bar; the widest figures of a long game must fit.
    const Slot slots[] = {{"Coins", "UI/Coin", -480}, {"Gems", "UI/Gem", -287}, {"PinkGems", "UI/PinkGem", -94}};
    for (const Slot& s : slots) {
        engine::Node* c = kit::node(bar, std::string(s.stem) + "Container", {s.x, 0}, {190, 70});
        kit::image(c, std::string(s.stem) + "Img", s.picture, {-70, 0}, {60, 60});
        kit::text(c, std::string(s.stem) + "Text", "0", {30, 0}, {130, 56}, 30, kit::kCream, kit::kBrown);
    }
    // The lives: the number in the heart, the time to the next one beside it.
    engine::Node* lives = kit::node(bar, "LivesContainer", {68, 0}, {150, 70});
    kit::image(lives, "LivesImg", "UI/Heart", {-40, 0}, {54, 50});
    auto* counter = lives->addComponent<LivesCounter>();
    counter->count = kit::text(lives, "LivesText", "5", {-40, 2}, {44, 36}, 24, kit::kCream, kit::kBrown);
    engine::Text* timer = kit::text(lives, "LivesTimer", "", {41, 0}, {100, 40}, 22, kit::kCream, kit::kBrown);
    timer->alignment = engine::TextAlign::Left; // read from beside the heart
    counter->timer = timer;
    engine::Node* xp = kit::node(bar, "XpContainer", {340, 0}, {380, 70});
    kit::image(xp, "XpImg", "UI/XP", {-160, 0}, {64, 64});
    kit::text(xp, "XpLevel", "1", {-160, 0}, {50, 40}, 26, kit::kCream, kit::kBrown);
    // Read from the badge onwards, so that a long figure grows towards LEVELS and never over the badge.
    engine::Text* xpText = kit::text(xp, "XpText", "0/125", {25, 0}, {290, 50}, 28, kit::kCream, kit::kBrown);
    xpText->alignment = engine::TextAlign::Left;
    bar->addComponent<TopMenuMap>();
}

/// A round button on the map's canvas that opens a popup (once: a second tap while it is open does nothing).
engine::Node* achievementMapButton(engine::Node* canvas, const std::string& name, const std::string& picture,
                                   engine::Vec2 fromTopLeft, const std::string& popup) {
    const engine::Vec2 at{fromTopLeft.x - 640, 360 - fromTopLeft.y};
    engine::Button* b = kit::button(canvas, name, picture, at, {84, 84}, "", {});
    opensPopup(b, popup, true);
    return b->node();
}

/// The achievements and wheel buttons of the left column, with the achievements' warning sign.
void achievementButtons(engine::Node* canvas) {
    engine::Node* trophies = achievementMapButton(canvas, "AchievementsBtn", "Map/AchievementsButton",
                                                  {58, 150}, "Game/Achievements");
    engine::Image* badge =
        kit::image(trophies, "AchievementWarningSign", "Map/WarningBadge", {30, 30}, {30, 30});
    badge->node()->setActive(false);
    auto* warning = trophies->addComponent<AchievementWarning>();
    warning->achievementWarning = badge->node();
    engine::Handle<AchievementWarning> h(warning);
    if (auto* b = trophies->getComponent<engine::Button>())
        b->addListener(b, [h] {
            if (AchievementWarning* a = h.get()) a->hideWarningSign();
        });
    achievementMapButton(canvas, "WheelBtn", "Map/WheelButton", {58, 240}, "Game/Wheel");
}

// Gift bags beside the restaurant of their level, (dx, dy) from its plot centre in page pixels (y down):
// outside the building's tap area (220x200 round the plot centre), so that a tap on a bag never lands on
// the building, and clear of the PLAY button and the page's buttons. On the town page they stand by the
// road at the building's upper right; on the seaside in the gaps between the buildings.
constexpr engine::Vec2 kGiftBagSize{64, 64};
struct GiftBagPlace {
    int restaurant, level, coins, gems;
    float dx, dy;
};
constexpr GiftBagPlace kGiftBags[] = {{1, 5, 100, 2, 135, -138},
                                      {3, 10, 300, 4, 130, -138},
                                      {4, 10, 400, 4, -150, -45},
                                      {5, 10, 500, 5, -148, 30},
                                      {7, 10, 700, 7, 147, 32}};

/// A round map button at a point of the 1280x720 design (y from the top) that opens a popup.
engine::Button* rewardButton(engine::Node* canvas, const std::string& name, engine::Vec2 design,
                             const std::string& icon, const std::string& popup) {
    engine::Button* b = kit::button(canvas, name, "UI/ButtonRound", {design.x - 640, 360 - design.y}, {84, 84}, "", {});
    kit::image(b->node(), "Icon", icon, {0, 2}, {56, 56});
    opensPopup(b, popup, false);
    return b;
}

/// The gift bags on their pages, the skin announcement, and the buttons of the daily reward, the video
/// reward and the social rewards.
void addGifts(engine::Node* canvas, engine::Node* const pages[2]) {
    for (const GiftBagPlace& g : kGiftBags) {
        engine::Node* page = pages[g.restaurant <= kFirstPageRestaurants ? 0 : 1];
        engine::Vec2 p = kPlots[g.restaurant - 1];
        engine::Button* b = kit::button(page, "GiftBag_" + std::to_string(g.restaurant) + "_" + std::to_string(g.level),
                                        "Gifts/Bag", {p.x - 640 + g.dx, 360 - p.y - g.dy}, kGiftBagSize, "", {});
        auto* bag = b->node()->addComponent<GiftBag>();
        bag->RestaurantNbrToFinish = g.restaurant;
        bag->LevelToFinish = g.level;
        bag->RewardedCoins = g.coins;
        bag->RewardedGems = g.gems;
        kit::text(b->node(), "Level", std::to_string(bag->overallLevel()), {0, -38}, {70, 28}, 22, kit::kCream,
                  kit::kBrown);
        engine::Handle<GiftBag> h(bag);
        b->addListener(bag, [h] {
            if (GiftBag* live = h.get()) live->checkIfGiftAvailableOnClick();
        });
    }
    // The third outfit is worn from level 21 of the first restaurant on; the first two are owned from the start.
    auto* skin = kit::node(canvas, "SkinGift3")->addComponent<GiftSkin>();
    skin->RestaurantToUnlock = 1;
    skin->LvlToUnlock = 20;

    engine::Button* daily = rewardButton(canvas, "DailyRewardsBtn", {58, 330}, "Gifts/Calendar",
                                         "Game/Daily Rewards Landscape");
    engine::Image* sign = kit::image(daily->node(), "WarningSign", "Map/WarningBadge", {30, 30}, {34, 34});
    daily->node()->addComponent<DailyRewardWarning>()->warningSign = sign->node();
    rewardButton(canvas, "WatchVideoBtn", {58, 420}, "Unlock/Video", "Game/WatchVideo");
    rewardButton(canvas, "FBFreeBtn", {1222, 240}, "Gifts/Social", "Game/FBFree");
}

/// The dress-up button under the social rewards.
void addDressUp(engine::Node* canvas) {
    rewardButton(canvas, "DressUpBtn", {1222, 330}, "DressUp/Hanger", "Game/DressUp");
}

/// A picture that is only drawn: taps go through it to the object it points at.
void overlayImage(engine::Node* parent, const std::string& name, const std::string& picture, engine::Vec2 size) {
    kit::image(parent, name, picture, {0, 0}, size)->raycastTarget = false;
}

/// The first visit's lesson: PLAY on the map, then PLAY on the restaurant popup it opens. Closing the
/// popup points back at the map's PLAY; the last tap ends the lesson for good. The lesson opens no
/// popup itself, so it never comes between the arrival's popups: resumed at the popup's step with no
/// popup up, it points at PLAY again, and a restaurant popup the arrival opens is pointed into.
void mapTutorial(engine::Node* canvas) {
    engine::Node* root = kit::node(canvas, "TutorialControllerHome");
    auto* controller = root->addComponent<TutorialControllerHome>();
    controller->MapTutorial = true;
    HomeTutorialStep play;
    play.target = "PlayBtn/Play";
    play.showTutorialNumber = 1;
    HomeTutorialStep start;
    start.target = "PrePlay/Panel/PlayBtn";
    start.hideTutorial = true;
    start.showTutorialNumber = 1;
    start.backTo = 0;
    controller->steps = {play, start};
    const char* hints[] = {"MapTutPlay", "MapTutPrePlay"};
    for (size_t i = 0; i < controller->steps.size(); ++i) {
        engine::Node* step = kit::node(root, "Step" + std::to_string(i));
        overlayImage(step, "Ring", "Tutorial/Ring", {120, 120});
        engine::Node* bubble = kit::node(step, "Bubble", {0, 150}, {480, 124});
        overlayImage(bubble, "Back", "Tutorial/Bubble", {480, 124});
        kit::text(bubble, "Hint", engine::Localisation::translate(hints[i]), {0, 2}, {444, 110}, 25, kit::kBrown,
                  {0, 0, 0, 0})
            ->wrap = true;
        overlayImage(step, "Hand", "Tutorial/Hand", {74, 96});
        step->addComponent<TutorialChild>();
        step->setActive(false);
        controller->Tutorial.emplace_back(step);
    }
}

} // namespace

namespace scenes {

void registerMapScene(engine::World& w) {
    w.registerScene("Map", [](engine::World& world) {
        ensurePersistentObjects(world);
        world.createNode("Main Camera")->addComponent<CameraController>();
        engine::Node* c = kit::canvas(world);
        c->addComponent<ArrivalPopups>(); // before the objects that queue their popups on it
        engine::Node* pages[2];
        for (int i = 0; i < 2; ++i) {
            pages[i] = kit::node(c, "World" + std::to_string(i + 1), {0, 0}, {1280, 720});
            kit::image(pages[i], "Background", "Map/World" + std::to_string(i + 1), {0, 0}, {1280, 720});
            kit::node(pages[i], "Restaurants");
        }
        for (int r = 1; r <= GameConstant::RestaurantsNumber; ++r) {
            engine::Node* page = pages[r <= kFirstPageRestaurants ? 0 : 1];
            restaurant(page->find("Restaurants"), r);
        }
        for (const MapCharacter& m : kCharacters) {
            engine::Node* n = kit::node(pages[m.page - 1], "Character" + std::to_string(m.look), m.at, {150, 220});
            n->localScale = {0.6f, 0.6f};
            n->addComponent<engine::SkeletonAnimation>(scenes::customerRig(m.look));
            auto* a = n->addComponent<MapCharacterAnimator>();
            a->idleAnimName = "Idle";
            a->switchAnimName = m.action;
            a->switchAnimFixedInterval = m.fixed;
            a->switchAnimMinInterval = m.min;
            a->switchAnimMaxInterval = m.max;
        }
        // Page-turn arrows at the edge towards the other page; their pictures show the page dots too.
        const struct {
            int from;
            const char* name;
            engine::Vec2 at;
            const char* picture;
        } turns[] = {{0, "NextWorld", {578, -170}, "Map/PageNext"},
                     {1, "PreviousWorld", {-578, -170}, "Map/PagePrevious"}};
        for (const auto& t : turns) {
            engine::Button* b = kit::button(pages[t.from], t.name, t.picture, t.at, {110, 140}, "", {});
            auto* turn = b->node()->addComponent<NextWorldBtn>();
            turn->WorldToShow = pages[1 - t.from];
            turn->WorldToHide = pages[t.from];
        }
        auto* show = c->addComponent<ShowWorld>();
        show->World1 = pages[0];
        show->World2 = pages[1];
        topBar(c);
        addPlayButton(c);
        settingsButton(c);
        achievementButtons(c);
        addGifts(c, pages);
        addDressUp(c);
        mapTutorial(c);
        // The kitchen lesson comes with the first arrival that opens the kitchen shop, once the first
        // visit's lesson is over, and until it has been given.
        if (engine::Prefs::HasKey("TutMapHome") && !engine::Prefs::HasKey("TutMap1") &&
            engine::Prefs::GetInt("showKitchenUpgrade") == 1)
            buildMapTutorial(world);
        c->addComponent<NoticeBoard>();
        engine::Node* first = kit::node(c, "InitialLoading");
        first->addComponent<InitialLoading>();
        first->setActive(false);
        for (engine::Node* page : pages)
            for (auto& b : page->find("Restaurants")->children()) b->getComponent<LevelsSet>()->InitialLoading = first;
        world.createNode("MapMusic")->addComponent<SoundMap>();
    });
}

} // namespace scenes
