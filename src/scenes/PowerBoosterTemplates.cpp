// The power boosters of a level: the three buttons on the top bar, their purchase popup
// "Game/PowerBoosterPopup" and the candy's sparkle over a refilled patience bar "Game/CandyRefill".
#include "level/customers/SparkleBurst.h"
#include "level/kitchen/AutoDestroy.h"
#include "level/kitchen/PowerBooster.h"
#include "level/kitchen/PowerBoosterPopup.h"
#include "platform/Localisation.h"
#include "scenes/EndScreenKit.h"
#include "scenes/Scenes.h"

#include <cmath>

namespace {

using engine::Node;

std::string tr(const std::string& term) {
    return engine::Localisation::translate(term);
}

constexpr float kButton = 54;  ///< reference pixels; three fit between the experience and the pause button
constexpr float kSpacing = 56; ///< between button centres
constexpr float kBadge = 28;

/// A small round badge on the button's lower right corner, with a text child "Text".
Node* badge(Node* button, const std::string& name, const std::string& picture, const std::string& label) {
    engine::Image* back =
        kit::image(button, name, picture, {kButton / 2 - 8, -kButton / 2 + 8}, {kBadge, kBadge});
    back->raycastTarget = false;
    kit::text(back->node(), "Text", label, {0, 1}, {kBadge, kBadge - 4}, 20, kit::kCream, kit::kBrown);
    return back->node();
}

void popup(Node& root) {
    Node* p = kit::popupShell(root, tr("PowerBoosterPopupTitle"), {600, 470}, true, 520, 36);
    auto* shop = root.addComponent<PowerBoosterPopup>();
    if (Node* title = p->childByName("Title")) shop->Title = title->getComponent<engine::Text>();

    Node* row = kit::node(p, "Boosters", {0, 92}, {420, 120});
    // The shine reaches just past the outer candies, leaving the count beside it clear.
    kit::image(row, "Shine", "Game/PowerBoosterShine", {0, 0}, {380, 130});
    for (int i = 0; i < 3; ++i) {
        engine::Image* icon = kit::image(row, "Booster" + std::to_string(i + 1), "Game/PowerBoosterCandy",
                                         {(i - 1) * 112.f, i == 1 ? 8.f : 0.f}, {96, 96});
        shop->PowerBoosterPopupImages.emplace_back(icon);
    }
    shop->PowerBoosterValue =
        kit::text(p, "PowerBoosterValue", "x3", {236, 70}, {72, 56}, 38, kit::kGold, kit::kBrown);

    engine::Text* info = kit::text(p, "Description", "", {0, -8}, {500, 64}, 24, kit::kBrown, {0, 0, 0, 0});
    info->wrap = true;
    shop->Description = info;
    engine::Text* message =
        kit::text(p, "Message", "", {0, -66}, {520, 36}, 21, {0.78f, 0.16f, 0.1f, 1}, {0, 0, 0, 0});
    message->wrap = true;
    message->node()->setActive(false);
    shop->Message = message->node();

    engine::Button* buy = kit::button(p, "buyPowerBooster", "UI/ButtonGreen", {0, -148}, {300, 96},
                                      tr("PowerBoosterBuy"), nullptr);
    // The label has the room left of the gem and its price, at a size the longest translation fits.
    if (Node* label = buy->node()->childByName("Text")) {
        label->localPosition.x = -62;
        label->size.x = 150;
        if (auto* t = label->getComponent<engine::Text>()) t->fontSize = 28;
    }
    kit::image(buy->node(), "Gem", "UI/Gem", {50, 4}, {50, 50});
    shop->PowerBoosterGemPrice = kit::text(buy->node(), "PowerBoosterGemPrice", "20", {105, 4}, {60, 44}, 32,
                                           kit::kCream, kit::kBrown);
    kit::bind(buy, shop, &PowerBoosterPopup::buyPowerBooster);
    kit::bind(kit::button(p, "ContinueGame", "UI/Close", {272, 206}, {72, 72}, "", nullptr), shop,
              &PowerBoosterPopup::ContinueGame);
}

/// Candies and stars thrown out of a patience bar that was just filled again; the root sits on the bar.
void candyRefill(Node& root) {
    root.size = {160, 120};
    constexpr int kPieces = 6;
    for (int i = 0; i < kPieces; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kPieces + 0.2617994f;
        const bool candy = i % 2 == 0;
        engine::Image* piece = kit::image(
            &root, "Piece" + std::to_string(i + 1), candy ? "Game/PowerBoosterCandy" : "UI/Star",
            {78 * std::cos(a), 30 * std::sin(a)}, candy ? engine::Vec2{34, 34} : engine::Vec2{20, 19});
        piece->color.a = 0; // unseen until the burst starts from the centre
        piece->raycastTarget = false;
    }
    auto* burst = root.addComponent<SparkleBurst>();
    burst->playOnStart = true;
    burst->duration = 0.7f;
    root.addComponent<AutoDestroy>()->AutoDestroyTime = 0.8f;
}

} // namespace

namespace scenes {

void addPowerBoosters(engine::Node* placement) {
    if (!placement) return;
    struct Kind {
        int type;
        const char* name;
        const char* picture;
    };
    const Kind kinds[] = {{PowerBooster::Candy, "Candy", "Game/PowerBoosterCandy"},
                          {PowerBooster::UniversalFood, "UniversalFood", "Game/PowerBoosterUniversalFood"},
                          {PowerBooster::FastBoots, "FastBoots", "Game/PowerBoosterFastBoots"}};
    // Below the bar, over the hall: the hint is read while the level goes on.
    Node* hint = kit::node(placement, "BoosterHint", {-180, -86}, {460, 60});
    kit::image(hint, "Bubble", "Game/PowerBoosterHint", {0, 0}, {460, 60})->raycastTarget = false;
    engine::Text* hintText = kit::text(hint, "Text", "", {0, -4}, {430, 44}, 19, kit::kBrown, {0, 0, 0, 0});
    hintText->wrap = true;
    hint->setActive(false);
    for (int i = 0; i < 3; ++i) {
        const Kind& k = kinds[i];
        engine::Button* b = kit::button(placement, k.name, "Game/PowerBoosterButton", {(i - 1) * kSpacing, 2},
                                        {kButton, kButton}, "", nullptr);
        kit::image(b->node(), "Icon", k.picture, {0, 0}, {kButton - 10, kButton - 10})->raycastTarget = false;
        auto* booster = b->node()->addComponent<PowerBooster>();
        booster->PowerBoosterType = k.type;
        booster->PowerBoosterNbr = badge(b->node(), "PowerBoosterNbr", "Game/PowerBoosterCount", "0");
        booster->PowerBoosterPlus = badge(b->node(), "PowerBoosterPlus", "Game/PowerBoosterPlus", "");
        booster->Hint = hint;
    }
}

void registerPowerBoosterTemplates(engine::World& w) {
    w.registerTemplate("Game/PowerBoosterPopup", popup);
    w.registerTemplate("Game/CandyRefill", candyRefill);
}

} // namespace scenes
