// The popups of the map's rewards: a gift bag's gift and its hint, the skin announcement, the video
// reward, the daily-reward calendar, and the free-coins popup of the social network with its confirmation.
#include "meta/DailyRewardsPopup.h"
#include "meta/FBFree.h"
#include "meta/GiftRewardPopup.h"
#include "meta/GiftSkinPopup.h"
#include "meta/WatchVideo.h"
#include "platform/Localisation.h"
#include "platform/SkeletonAnimation.h"
#include "scenes/CharacterRigs.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace {

using engine::Node;

std::string tr(const std::string& term) {
    return engine::Localisation::translate(term);
}

// Colour of the messages the popups leave empty at first; kNone below is fully transparent and,
// passed as a text's outline, leaves the letters without one.
constexpr engine::Color kWarn{0.75f, 0.1f, 0.05f, 1};
constexpr engine::Color kNone{0, 0, 0, 0};

// Sets the small scale at once and tweens it to full size in 0.35 s; OutBack runs slightly past 1
// before it settles. Only the given node and its children scale, so the dim, which hangs on the
// popup's root, covers the screen from the start. Unlike kit::popupShell, the tween isn't switched
// to real time.
void popIn(Node* n) {
    n->localScale = {0.6f, 0.6f};
    n->world().tweens().scale(n, {1, 1}, 0.35f).setEase(engine::Ease::OutBack);
}

/// A button that calls fn on the live component c.
template <class C, class Fn>
engine::Button* bound(Node* parent, const std::string& name, const std::string& picture, engine::Vec2 at,
                      engine::Vec2 size, const std::string& label, C* c, Fn fn) {
    // The listener holds a handle and not c itself: a press that comes after the component is gone
    // gets null and does nothing.
    engine::Handle<C> h(c);
    return kit::button(parent, name, picture, at, size, label, [h, fn] {
        if (C* live = h.get()) (live->*fn)();
    });
}

/// An icon with its amount beside it; the amount's text is named valueName.
engine::Text* amount(Node* parent, const std::string& name, const std::string& icon, engine::Vec2 at,
                     const std::string& valueName, float fontSize = 34) {
    // The result is parent / name / valueName, with the text two levels below parent. dailyRewards
    // relies on this depth when it steps from the returned text up to the group.
    Node* n = kit::node(parent, name, at, {170, 64});
    // The figure starts a little clear of its icon: its outline would otherwise touch it.
    kit::image(n, "Icon", icon, {-50, 0}, {58, 58});
    // With positions at the centres, the icon ends at -50 + 29 = -21 and the text's box begins at
    // 40 - 45 = -5, a gap of 16. Left alignment keeps the figure's start there however many digits
    // it has.
    engine::Text* t = kit::text(n, valueName, "0", {40, 0}, {90, 56}, fontSize, kit::kGold, kit::kBrown);
    t->alignment = engine::TextAlign::Left;
    return t;
}

// For a popup without a component that could close it: the button destroys root, and with it the
// panel the button sits on. The handle makes a further press harmless once root is gone.
void closeNode(Node* root, Node* panel, engine::Vec2 at) {
    engine::Handle<Node> self(root);
    kit::button(panel, "CloseBtn", "UI/Close", at, {72, 72}, "", [self] {
        if (Node* n = self.get()) n->destroy();
    });
}

// The level line starts empty and both amounts at "0"; they are placeholders for values set after
// the build. The component gets handles to the two amounts, but none to LevelFinished, which can
// be told apart only by its node name.
void giftRewardPopup(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", tr("GiftTitle"), {600, 440});
    kit::image(p, "Bag", "Gifts/Bag", {0, 85}, {140, 140});
    kit::text(p, "LevelFinished", "", {0, -10}, {480, 44}, 30, kit::kBrown, kNone);
    auto* gift = root.addComponent<GiftRewardPopup>();
    gift->coinsTxt = amount(p, "Coins", "UI/Coin", {-100, -80}, "CoinsTxt");
    gift->gemsTxt = amount(p, "Gems", "UI/Gem", {110, -80}, "GemsTxt");
    bound(p, "CloseBtn", "UI/ButtonGreen", {0, -170}, {240, 80}, tr("GiftCollect"), gift,
          &GiftRewardPopup::CloseBtn);
    popIn(p);
}

// This popup has no component of its own: its message is left empty for whoever opens it, and the
// OK button destroys the whole root directly.
void finishLevelPopupReward(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", tr("GiftLockedTitle"), {600, 340});
    kit::image(p, "Bag", "Gifts/Bag", {-190, 5}, {120, 120});
    engine::Text* m = kit::text(p, "Message", "", {60, 5}, {360, 120}, 28, kit::kBrown, kNone);
    m->wrap = true;
    engine::Handle<Node> self(&root);
    kit::button(p, "Ok", "UI/ButtonGreen", {0, -120}, {200, 76}, tr("GiftOk"), [self] {
        if (Node* n = self.get()) n->destroy();
    });
    popIn(p);
}

void giftSkin(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    // The French title is long: in a smaller size than the kit's it stays on the ribbon's band.
    const engine::Vec2 size{600, 520};
    // The panel gets an empty title because the ribbon and the title are laid out by hand below,
    // in this popup's own sizes.
    Node* p = kit::panel(&root, "Panel", "", size);
    // Width is 600 * 0.8 = 480 and height 480 * 120 / 560, about 103, which keeps the 560 : 120
    // proportion when the panel's width changes. The title's box, 360 wide, stays well within it.
    kit::image(p, "Ribbon", "UI/Ribbon", {0, size.y / 2 - 10}, {size.x * 0.8f, size.x * 0.8f * 120 / 560});
    kit::text(p, "Title", tr("SkinGiftTitle"), {0, size.y / 2 - 4}, {size.x * 0.6f, 60}, 32, kit::kCream, kit::kBrown);
    // The rays glow round the chef only: the ribbon above and the message below stay off them.
    kit::image(p, "Rays", "Unlock/Rays", {0, 52}, {290, 290});
    Node* chef = kit::node(p, "MainCharacter", {0, 50}, {170, 260});
    auto* popup = root.addComponent<GiftSkinPopup>();
    // The popup keeps the animation component and not its node. The idle clip is started here, but
    // no skin is chosen.
    popup->mainCharacter = chef->addComponent<engine::SkeletonAnimation>(scenes::chefRig());
    if (auto* s = popup->mainCharacter.get()) s->setAnimation(0, "Idle", true);
    // The box reaches up to -128 + 35 = -93, just where the rays end (52 - 145 = -93). Moving or
    // enlarging either one makes them overlap.
    engine::Text* t =
        kit::text(p, "Message", tr("SkinGiftText"), {0, -128}, {520, 70}, 26, kit::kBrown, kNone);
    t->wrap = true;
    bound(p, "closePopup", "UI/ButtonGreen", {0, -205}, {200, 76}, tr("GiftOk"), popup,
          &GiftSkinPopup::closePopup);
    popIn(p);
}

// Builds two layers under one root and one WatchVideo component: the offer with its amounts and
// the watch button, and a hidden thank-you panel with amounts of its own. The buttons of both
// layers call that component, so it decides when either of them closes.
void watchVideo(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", tr("VideoRewardTitle"), {640, 460});
    auto* video = root.addComponent<WatchVideo>();
    video->topTxt =
        kit::text(p, "TopTxt", tr("VideoRewardText"), {0, 135}, {540, 70}, 27, kit::kBrown, kNone);
    video->topTxt.get()->wrap = true;
    kit::image(p, "Video", "Unlock/Video", {0, 62}, {70, 70});
    video->coins = amount(p, "Coins", "UI/Coin", {-110, -8}, "CoinsValue");
    video->gems = amount(p, "Gems", "UI/Gem", {110, -8}, "GemsValue");
    // The button's own label stays empty; its caption is added as a separate text so that the
    // component can hold a handle to it and change it.
    engine::Button* watch = bound(p, "ShowRewardedVideo", "UI/ButtonGreen", {0, -88}, {260, 80}, "", video,
                                  &WatchVideo::ShowRewardedVideo);
    video->btnTxt = kit::text(watch->node(), "BtnTxt", tr("VideoRewardWatch"), {0, 4}, {240, 60}, 32);
    video->Message = kit::text(p, "Message", "", {0, -168}, {560, 50}, 22, kWarn, kNone);
    video->Message.get()->wrap = true;
    bound(p, "closePopup", "UI/Close", {290, 200}, {72, 72}, "", video, &WatchVideo::closePopup);

    // As large as the root and with its own dim, so that it covers the offer as well as the scene
    // behind it.
    Node* done = kit::node(&root, "RewardedPopup", {0, 0}, {1280, 720});
    kit::dim(done);
    Node* dp = kit::panel(done, "Panel", tr("VideoRewardThanks"), {520, 340});
    video->Rewardedcoins = amount(dp, "Coins", "UI/Coin", {-100, 20}, "Rewardedcoins");
    video->Rewardedgems = amount(dp, "Gems", "UI/Gem", {110, 20}, "Rewardedgems");
    bound(dp, "Ok", "UI/ButtonGreen", {0, -100}, {200, 76}, tr("GiftOk"), video,
          &WatchVideo::closeRewardedPopup);
    // Switched off only after its contents are built; the component gets the handle by which it
    // can show the layer again.
    done->setActive(false);
    video->RewardedPopup = done;
    popIn(p);
}

// Builds the calendar of seven day tiles and, over it, the panel that shows what was won. The
// builder makes every tile alike and fills the component's fields; it doesn't work out which day
// it is or what a day gives.
void dailyRewards(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", tr("DailyTitle"), {1040, 590});
    auto* popup = root.addComponent<DailyRewardsPopup>();
    popup->Calendar = p;
    // Four days above, three below, the last one the week's big prize.
    const engine::Vec2 at[7] = {{-375, 115}, {-125, 115}, {125, 115}, {375, 115},
                                {-250, -95}, {0, -95},    {250, -95}};
    // Days are numbered from 1 in the node names and labels but from 0 in the arrays: day 1 uses
    // at[0] and becomes Days[0]. The tiles must be pushed in this order for the index to match the
    // day.
    for (int d = 1; d <= 7; ++d) {
        Node* tile = kit::node(p, "Day" + std::to_string(d), at[d - 1], {200, 200});
        tile->addComponent<engine::Image>("Gifts/DayTile");
        // At 216 against the tile's 200 the frame shows 8 units on each side; neighbouring tiles
        // stand 250 apart, so it stays clear of them.
        kit::image(tile, "Today", "Gifts/Today", {0, 0}, {216, 216});
        kit::text(tile, "DayLabel", tr("DailyDay") + " " + std::to_string(d), {0, 72}, {180, 40}, 26,
                  kit::kCream, kit::kBrown);
        kit::image(tile, "Prize", "UI/Coin", {0, 5}, {84, 84});
        kit::text(tile, "Amount", "", {0, -66}, {180, 40}, 28, kit::kGold, kit::kBrown);
        kit::image(tile, "Tick", "Gifts/Tick", {62, -50}, {64, 64});
        popup->Days.push_back(tile);
    }
    // The claim button and the ComeBack text share the place at y -238, so they are alternatives:
    // only one can be read at a time. The component holds the nodes of both.
    popup->ClaimBtn = bound(p, "ClaimBtn", "UI/ButtonGreen", {0, -238}, {260, 80}, tr("DailyClaim"), popup,
                            &DailyRewardsPopup::claimToday)
                          ->node();
    popup->ComeBack =
        kit::text(p, "ComeBack", tr("DailyComeBack"), {0, -238}, {700, 44}, 26, kit::kBrown, kNone)->node();
    bound(p, "closePopup", "UI/Close", {480, 255}, {72, 72}, "", popup, &DailyRewardsPopup::closePopup);

    Node* won = kit::node(&root, "RewardPanel", {0, 0}, {1280, 720});
    kit::dim(won);
    Node* wp = kit::panel(won, "Panel", tr("DailyYouGot"), {700, 400});
    kit::image(wp, "Rays", "Unlock/Rays", {0, 60}, {240, 240});
    popup->RewardPicture = kit::image(wp, "RewardPicture", "UI/Coin", {0, 60}, {120, 120});
    // One row per kind of reward: node name, icon, name of the figure's text, and the component's
    // field that receives the group. A new kind needs a row here and a field in DailyRewardsPopup.
    const struct {
        const char* name;
        const char* icon;
        const char* value;
        engine::Handle<Node> DailyRewardsPopup::*field;
    } kinds[] = {{"Coins", "UI/Coin", "CoinsValue", &DailyRewardsPopup::Coins},
                 {"Gems", "UI/Gem", "GemsValue", &DailyRewardsPopup::Gems},
                 {"XP", "UI/XP", "XpValue", &DailyRewardsPopup::XP},
                 {"noBurnBooster", "UI/noBurn", "NoBurnValue", &DailyRewardsPopup::noBurnBooster},
                 {"profitBooster", "Game/BoosterProfit", "ProfitValue", &DailyRewardsPopup::profitBooster},
                 {"fastCookingBooster", "Game/BoosterFastCook", "FastCookingValue",
                  &DailyRewardsPopup::fastCookingBooster}};
    for (const auto& k : kinds) {
        // The text's parent is the group made by amount, so the stored handle moves or hides icon
        // and figure together. All the groups are created on the same spot, {0, -65}, so they have
        // to be spread out or hidden before several can be read.
        Node* n = amount(wp, k.name, k.icon, {0, -65}, k.value, 30)->node()->parent();
        popup->*k.field = n;
    }
    bound(wp, "Ok", "UI/ButtonGreen", {0, -150}, {200, 76}, tr("GiftOk"), popup,
          &DailyRewardsPopup::closeRewardPanel);
    popup->RewardPanel = won;
    popIn(p);
}

// Builds four rows, each with a caption, a coin and a gem amount and a button, and wires them to
// one FBFree component by a table.
void fbFree(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", tr("SocialTitle"), {820, 580});
    auto* fb = root.addComponent<FBFree>();
    // The caption is a term translated here, while the label is handed on as a term. The member
    // pointers tie a row to its two amount fields and to the operation its button calls, so a new
    // row needs no new code in the loop.
    const struct {
        const char* row;
        const char* caption;
        const char* button;
        const char* label;
        engine::Handle<engine::Text> FBFree::*coins;
        engine::Handle<engine::Text> FBFree::*gems;
        void (FBFree::*fn)();
    } rows[] = {{"Like", "SocialLike", "LikeBtn", "SocialLikeBtn", &FBFree::coinsLike, &FBFree::gemsLike,
                 &FBFree::fbLike},
                {"Login", "SocialLoginCaption", "LoginBtn", "SocialLogIn", &FBFree::coinsLogin,
                 &FBFree::gemsLogin, &FBFree::fbLogin},
                {"Share", "SocialShare", "ShareBtn", "SocialShareBtn", &FBFree::coinsShare,
                 &FBFree::gemsShare, &FBFree::fbShare},
                {"Invite", "SocialInvite", "InviteBtn", "SocialInviteBtn", &FBFree::coinsInvite,
                 &FBFree::gemsInvite, &FBFree::FbAppRequest}};
    // The rows go down from 150 in steps of 100: 150, 50, -50, -150. At a height of 90 they leave
    // 10 between them, and the last ends at -195, above the message at -245.
    float y = 150;
    for (const auto& r : rows) {
        Node* row = kit::node(p, r.row, {0, y}, {760, 90});
        row->addComponent<engine::Image>("Gifts/Row");
        engine::Text* c =
            kit::text(row, "Caption", tr(r.caption), {-215, 0}, {300, 80}, 26, kit::kBrown, kNone);
        c->alignment = engine::TextAlign::Left;
        c->wrap = true; // a long translation takes two lines rather than the coin's place
        // The caption's box ends at -215 + 150 = -65 and the coin's icon begins at 30 - 50 - 29 =
        // -49, so 16 units stay free between them.
        fb->*r.coins = amount(row, "Coins", "UI/Coin", {30, 0}, "CoinsValue", 28);
        fb->*r.gems = amount(row, "Gems", "UI/Gem", {172, 0}, "GemsValue", 28);
        // The label by its term: a translation longer than the English one is narrowed to fit the button.
        engine::Button* b = bound(row, r.button, "UI/ButtonBlue", {290, 0}, {160, 66}, r.label, fb, r.fn);
        // Only these two buttons are kept by the component. They are found by the name in the
        // table, so renaming one there without changing it here leaves its handle empty with no
        // error. The std::string makes this a comparison of text and not of pointers.
        if (std::string(r.button) == "LikeBtn") fb->LikeBtn = b->node();
        if (std::string(r.button) == "LoginBtn") fb->LoginBtn = b->node();
        y -= 100;
    }
    fb->Message = kit::text(p, "Message", "", {0, -245}, {720, 44}, 24, kWarn, kNone);
    bound(p, "closeFbFree", "UI/Close", {380, 260}, {72, 72}, "", fb, &FBFree::closeFbFree);
    popIn(p);
}

void fbFreeReward(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", tr("RewardTitle"), {520, 340});
    // The amounts sit at the popup's root, where the free-coins popup writes them.
    amount(&root, "Coins", "UI/Coin", {-100, 20}, "CoinsValue");
    // As children of the root and not of the panel, the amounts aren't scaled by popIn: they stand
    // at full size while the panel grows behind them.
    amount(&root, "Gems", "UI/Gem", {110, 20}, "GemsValue");
    closeNode(&root, p, {230, 140});
    engine::Handle<Node> self(&root);
    kit::button(p, "Ok", "UI/ButtonGreen", {0, -100}, {200, 76}, tr("GiftOk"), [self] {
        if (Node* n = self.get()) n->destroy();
    });
    popIn(p);
}

} // namespace

namespace scenes {

// Ties each template name to its builder. The names are the keys by which popups are requested,
// spaces included, so they must match the callers' strings exactly.
void registerGiftTemplates(engine::World& w) {
    w.registerTemplate("Game/GiftRewardPopup", giftRewardPopup);
    w.registerTemplate("Game/FinishLevelPopupReward", finishLevelPopupReward);
    w.registerTemplate("Game/GiftSkin", giftSkin);
    w.registerTemplate("Game/WatchVideo", watchVideo);
    w.registerTemplate("Game/Daily Rewards Landscape", dailyRewards);
    w.registerTemplate("Game/FBFree", fbFree);
    w.registerTemplate("Game/FBFreeReward", fbFreeReward);
}

} // namespace scenes
