// The extra-time offer of a lost level, "Game/CusBuyTime": the goal so far, what the offer gives for this
// loss, and its three answers (gems, a video, no).
#include "data/GameConstant.h"
#include "level/end/CustomerBuyTime.h"
#include "platform/Localisation.h"
#include "scenes/EndScreenKit.h"
#include "scenes/Scenes.h"

namespace {

using engine::Node;

std::string tr(const std::string& term) { return engine::Localisation::translate(term); }

/// A label moved off the centre of its button to make room for an icon, in a box of the given width; it
/// takes two lines where a translation is longer than one.
void shiftLabel(engine::Button* b, float x, float width, float fontSize) {
    if (Node* label = b->node()->childByName("Text")) {
        label->localPosition.x = x;
        label->size.x = width;
        if (auto* t = label->getComponent<engine::Text>()) {
            t->fontSize = fontSize;
            t->wrap = true;
        }
    }
}

void customerBuyTime(Node& root) {
    // The longest translation of the title stays on the ribbon's face and clear of the close button.
    Node* p = kit::popupShell(root, tr("ExtraTimeTitle"), {680, 500}, false, 640, 30);
    auto* offer = root.addComponent<CustomerBuyTime>();
    offer->Window = p;

    Node* types = kit::node(p, "LevelTypeContainer", {-250, 135}, {72, 72});
    for (const char* icon : {"coinsIcon", "timerIcon", "noBurn", "noRun"})
        kit::image(types, icon, std::string("UI/") + icon, {0, 0}, {72, 72})->node()->setActive(false);
    offer->LevelTypeContainer = types;

    Node* goal = kit::node(p, "GoalRow", {30, 135}, {360, 80});
    kit::image(goal, "Back", "UI/Slot", {40, 0}, {230, 80});
    // Between the goal's icon and the slot, wide enough for the longest translation.
    kit::text(goal, "Caption", tr("ExtraTimeGoal"), {-159, 2}, {150, 40}, 24, kit::kBrown, {0, 0, 0, 0});
    kit::image(goal, "Coin", "UI/Coin", {-40, 2}, {56, 56});
    engine::Text* goalText = kit::text(goal, "Goal", "0/0", {70, 0}, {150, 50}, 34, kit::kGold, kit::kBrown);
    offer->Goal = goalText;

    offer->OfferIcon = kit::image(p, "OfferIcon", "BuyTime/MoreCustomers", {-235, 25}, {96, 96});
    engine::Text* what = kit::text(p, "Offer", "", {50, 25}, {440, 100}, 28, kit::kBrown, {0, 0, 0, 0});
    what->wrap = true;
    offer->Offer = what;

    engine::Button* buy =
        kit::button(p, "BuyTime", "UI/ButtonGreen", {-145, -100}, {270, 92}, tr("ExtraTimeContinue"), nullptr);
    shiftLabel(buy, -50, 150, 24);
    kit::image(buy->node(), "Gem", "UI/Gem", {50, 4}, {40, 40});
    kit::text(buy->node(), "CustomerCostGems", std::to_string(GameConstant::customerBuyTimeGems), {102, 4},
              {52, 44}, 30, kit::kCream, kit::kBrown);
    kit::bind(buy, offer, &CustomerBuyTime::BuyGemAndContinue);
    offer->BuyTime = buy->node();

    engine::Button* video =
        kit::button(p, "WatchVideo", "UI/ButtonOrange", {145, -100}, {270, 92}, tr("ExtraTimeWatchVideo"), nullptr);
    kit::image(video->node(), "Video", "UI/Play", {-100, 4}, {44, 44});
    shiftLabel(video, 25, 190, 24);
    kit::bind(video, offer, &CustomerBuyTime::ShowRewardedVideo);
    offer->WatchVideo = video->node();

    engine::Button* refuse =
        kit::button(p, "LoseGame", "UI/ButtonRed", {0, -195}, {230, 70}, tr("ExtraTimeNoThanks"), nullptr);
    kit::bind(refuse, offer, &CustomerBuyTime::LoseAndHide);
    offer->LoseGame = refuse->node();

    // The close button is no way back to a frozen level: it refuses as "No thanks" does.
    engine::Button* close = kit::button(p, "CloseBtn", "UI/Close", {300, 215}, {72, 72}, "", nullptr);
    kit::bind(close, offer, &CustomerBuyTime::LoseAndHide);
    offer->CloseBtn = close->node();
    close->node()->setActive(false);
}

} // namespace

namespace scenes {

void registerCustomerBuyTimeTemplates(engine::World& w) { w.registerTemplate("Game/CusBuyTime", customerBuyTime); }

} // namespace scenes
