// Popups of the level's end: lives, leaving, skipping, the advert reward, the purchase and the rating.
#include "level/end/LifeInGame.h"
#include "level/end/LoseLifeMessage.h"
#include "level/end/SkipLevelPopup.h"
#include "meta/RatingPopup.h"
#include "scenes/EndScreenKit.h"
#include "scenes/Scenes.h"

namespace {

using engine::Node;

/// The loading overlay's drawing order: a popup that must be seen while the level reloads goes above it.
constexpr int kAboveLoading = 1001;

// The sentence of each popup below comes from here, in one size and colour, wrapped so that a long
// translation breaks into lines within its box instead of running past the panel.
engine::Text* message(Node* panel, const std::string& s, engine::Vec2 pos, engine::Vec2 size = {460, 80}) {
    engine::Text* t = kit::text(panel, "Message", s, pos, size, 26, kit::kBrown, {0, 0, 0, 0});
    t->wrap = true;
    return t;
}

/// A button that closes the popup at root.
void okButton(Node* panel, Node& root, engine::Vec2 pos) {
    // The handler keeps a handle, since a reference to root would dangle if something else
    // destroyed the popup first; get() then gives null and the tap does nothing.
    engine::Handle<Node> self(&root);
    kit::button(panel, "Ok", "UI/ButtonGreen", pos, {200, 80}, "OK", [self] {
        if (Node* n = self.get()) n->destroy();
    });
}

// The component goes on root and the visible parts on the panel p, as in the other popups that
// have a component. It has to exist before the buttons are bound to its methods.
void lifeInGame(Node& root) {
    Node* p = kit::popupShell(root, "NO LIVES LEFT", {560, 420}, true, 540, 35);
    auto* popup = root.addComponent<LifeInGame>();
    Node* hearts = kit::node(p, "Hearts", {0, 95}, {300, 100});
    // For i = 0, 1, 2 the hearts stand at x = -84, 0, 84, the middle one 8 higher. The last colour
    // darkens them, as these lives are spent.
    for (int i = 0; i < 3; ++i)
        kit::image(hearts, "Heart" + std::to_string(i + 1), "UI/Heart", {(i - 1) * 84.f, i == 1 ? 8.f : 0.f},
                   {76, 71}, {0.55f, 0.5f, 0.5f, 1});
    message(p, "Refill your lives and play again!", {0, 5});
    kit::nextLifeTimer(p, {0, -46});
    engine::Button* buy = kit::button(p, "buyLivesAndResetLevel", "UI/ButtonGreen", {0, -120}, {300, 96}, "REFILL",
                                      nullptr);
    // The label has the room left of the gem and its price, so a long translation is drawn smaller.
    if (Node* label = buy->node()->childByName("Text")) {
        // Positions are centres, so the label covers -138 to 22 of a button reaching from -150 to
        // 150. The gem follows from 36 to 80 and the price from 84 to 140; widening one means
        // moving the others.
        label->localPosition.x = -58;
        label->size.x = 160;
    }
    // Two figures keep a gap to the gem before them.
    kit::image(buy->node(), "Gem", "UI/Gem", {58, 4}, {44, 44});
    popup->coins = kit::text(buy->node(), "Price", "", {112, 4}, {56, 44}, 32, kit::kCream, kit::kBrown);
    kit::bind(buy, popup, &LifeInGame::buyLivesAndResetLevel);
    kit::bind(kit::button(p, "closePopup", "UI/Close", {250, 180}, {72, 72}, "", nullptr), popup,
              &LifeInGame::closePopup);
}

// Nothing is deducted while this is built. The "-1" and the sentence are fixed text, so a change
// in the cost of leaving has to be repeated here.
void loseLifeMessage(Node& root) {
    Node* p = kit::popupShell(root, "LEAVE LEVEL?", {560, 380}, true, 540, 36);
    auto* popup = root.addComponent<LoseLifeMessage>();
    kit::image(p, "Heart", "UI/Heart", {0, 80}, {90, 84});
    kit::text(p, "Cost", "-1", {0, 84}, {70, 44}, 32, kit::kCream, kit::kBrown);
    message(p, "Leaving now costs you a life.", {0, -5});
    kit::bind(kit::button(p, "closePopup", "UI/ButtonGreen", {-125, -115}, {220, 84}, "STAY", nullptr), popup,
              &LoseLifeMessage::closePopup);
    kit::bind(kit::button(p, "goToMap", "UI/ButtonRed", {125, -115}, {220, 84}, "LEAVE", nullptr), popup,
              &LoseLifeMessage::goToMap);
}

// Unlike the popups that offer a choice, this one needs no component: its single button only
// destroys root.
void iapSuccess(Node& root) {
    root.sortingOrder = kAboveLoading;
    Node* p = kit::popupShell(root, "SUCCESS!", {520, 340});
    Node* hearts = kit::node(p, "Hearts", {0, 60}, {300, 90});
    for (int i = 0; i < 3; ++i)
        kit::image(hearts, "Heart" + std::to_string(i + 1), "UI/Heart", {(i - 1) * 80.f, i == 1 ? 8.f : 0.f},
                   {70, 66});
    message(p, "Your lives are full again!", {0, -30});
    okButton(p, root, {0, -110});
}

// Announces the reward without granting it: no balance is touched here, and "x2" is plain text,
// not a figure read from the reward.
void rewardedCongrats(Node& root) {
    Node* p = kit::popupShell(root, "CONGRATULATIONS!", {640, 360}, true, 620, 37);
    Node* reward = kit::node(p, "Reward", {0, 60}, {360, 100});
    kit::image(reward, "Coin", "UI/Coin", {-95, 0}, {80, 80});
    kit::image(reward, "Gem", "UI/Gem", {-20, 0}, {80, 80});
    kit::text(reward, "Times", "x2", {80, 0}, {110, 80}, 60, kit::kGold, kit::kBrown);
    message(p, "Your coins and gems are doubled!", {0, -35});
    okButton(p, root, {0, -120});
}

void skipLevelPopup(Node& root) {
    Node* p = kit::popupShell(root, "SKIP LEVEL?", {580, 400}, false, 560, 34);
    auto* popup = root.addComponent<SkipLevelPopup>();
    popup->Window = p;
    kit::image(p, "Skip", "UI/Skip", {0, 85}, {96, 96});
    message(p, "Watch a video to finish this level with the coins you have earned.", {0, -10}, {500, 90});
    kit::bind(kit::button(p, "ContinueGame", "UI/ButtonBlue", {-135, -130}, {240, 84}, "PLAY ON", nullptr), popup,
              &SkipLevelPopup::ContinueGame);
    engine::Button* watch =
        kit::button(p, "ShowRewardedVideo", "UI/ButtonGreen", {135, -130}, {240, 84}, "SKIP", nullptr);
    kit::image(watch->node(), "Video", "UI/Play", {-70, 4}, {50, 50});
    // The label has the room right of the play sign.
    if (Node* label = watch->node()->childByName("Text")) {
        label->localPosition.x = 36;
        label->size.x = 148;
    }
    kit::bind(watch, popup, &SkipLevelPopup::ShowRewardedVideo);
    // Empty at first, in the strip between the sentence, which ends at -55, and the buttons, which
    // start at -88: 26 high around -72 gives -59 to -85. A taller line would run into one of them.
    popup->Message = kit::text(p, "AdvertMessage", "", {0, -72}, {520, 26}, 19, {0.75f, 0.1f, 0.05f, 1}, {0, 0, 0, 0});
}

void rateUs(Node& root) {
    Node* p = kit::popupShell(root, "ENJOYING THE GAME?", {620, 440}, true, 590, 34);
    auto* popup = root.addComponent<RatingPopup>();
    Node* stars = kit::node(p, "Stars", {0, 110}, {460, 90});
    // x runs -172, -86, 0, 86, 172, and i % 2 lifts the second and fourth star by 6. The 2 taken
    // off i is the middle index, so another number of stars needs another offset.
    for (int i = 0; i < 5; ++i)
        kit::image(stars, "Star" + std::to_string(i + 1), "UI/Star", {(i - 2) * 86.f, i % 2 ? 6.f : 0.f}, {76, 73});
    message(p, "Tell us how you like cooking with us!", {0, 30});
    kit::bind(kit::button(p, "rateApp", "UI/ButtonGreen", {0, -50}, {300, 84}, "RATE US", nullptr), popup,
              &RatingPopup::rateApp);
    kit::bind(kit::button(p, "FakeReviewAndClose", "UI/ButtonOrange", {-145, -150}, {250, 78}, "I LIKE IT", nullptr),
              popup, &RatingPopup::FakeReviewAndClose);
    kit::bind(kit::button(p, "hateApp", "UI/ButtonBlue", {145, -150}, {250, 78}, "NOT REALLY", nullptr), popup,
              &RatingPopup::hateApp);
    kit::bind(kit::button(p, "closePopup", "UI/Close", {280, 190}, {72, 72}, "", nullptr), popup,
              &RatingPopup::closePopup);
}

void feedbackThanks(Node& root) {
    Node* p = kit::popupShell(root, "THANK YOU!", {520, 340});
    kit::image(p, "Heart", "UI/Heart", {0, 60}, {96, 90});
    message(p, "We are glad you enjoy the game!", {0, -30});
    okButton(p, root, {0, -110});
}

} // namespace

namespace scenes {

// The builders are private to this file, so other code reaches them by these names. A name has to
// match the text passed to instantiate exactly.
void registerLevelEndPopups(engine::World& w) {
    w.registerTemplate("Game/LifeInGame", lifeInGame);
    w.registerTemplate("Game/LoseLifeMessage", loseLifeMessage);
    w.registerTemplate("Game/IapSuccess", iapSuccess);
    w.registerTemplate("Game/RewardedCongrats", rewardedCongrats);
    w.registerTemplate("Game/SkipLevelPopup", skipLevelPopup);
    w.registerTemplate("Game/RateUs", rateUs);
    w.registerTemplate("Game/FeedbackThanks", feedbackThanks);
}

} // namespace scenes
