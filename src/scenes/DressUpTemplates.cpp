// The dress-up popup: a card per chef outfit with the outfit worn by a preview chef, its unlock point
// or gem price while locked, and the button to wear it.
#include "meta/DressUp.h"
#include "platform/Localisation.h"
#include "platform/SkeletonAnimation.h"
#include "scenes/CharacterRigs.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace {

using engine::Node;

std::string tr(const std::string& term) { return engine::Localisation::translate(term); }

constexpr engine::Color kNone{0, 0, 0, 0};

struct SkinCard {
    int skin, restaurant, level, gems;
};
// The first two outfits are owned from the start; the third is the one progress announces at level 21.
constexpr SkinCard kCards[] = {{1, 1, 1, 0}, {2, 1, 1, 0}, {3, 1, 20, 30}};

template <class Fn>
engine::Button* onCard(Node* parent, const std::string& name, const std::string& picture, engine::Vec2 at,
                       const std::string& label, CardSetPlayerSkin* c, Fn fn) {
    engine::Handle<CardSetPlayerSkin> h(c);
    return kit::button(parent, name, picture, at, {220, 72}, label, [h, fn] {
        if (CardSetPlayerSkin* live = h.get()) (live->*fn)();
    });
}

void dressUp(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", tr("DressUpTitle"), {1000, 600});
    Node* list = kit::node(p, "DressUpCards", {0, -20}, {960, 480});
    auto* cards = list->addComponent<DressUpCards>();
    int i = 0;
    for (const SkinCard& s : kCards) {
        const std::string n = std::to_string(s.skin);
        Node* card = kit::node(list, "Card" + n, {-310.f + 310.f * static_cast<float>(i++), 0}, {290, 460});
        kit::image(card, "Back", "UI/PanelSmall", {0, 0}, {290, 460});
        auto* c = card->addComponent<CardSetPlayerSkin>();
        c->GemsCost = s.gems;
        c->LvlToUnlock = s.level;
        c->RestaurantToUnlock = s.restaurant;
        c->DressUpCards = list;
        Node* chef = kit::node(card, "Character", {0, 5}, {170, 260});
        chef->localScale = {0.95f, 0.95f};
        auto* skeleton = chef->addComponent<engine::SkeletonAnimation>(scenes::chefRig());
        skeleton->setSkin("skin" + n);
        skeleton->setAnimation(0, "Idle", true);
        chef->addComponent<SetPlayerSkin>()->skeleton = skeleton;
        c->Character = chef;
        // Two lines between the card's top frame and the chef's head: the unlock point reads "level N,
        // restaurant R" in every language.
        engine::Text* title = kit::text(card, "Title", "", {0, 170}, {246, 52}, 18, kit::kBrown, kNone);
        title->wrap = true;
        c->Title = title->node();
        c->useBtn = onCard(card, "useBtn", "UI/ButtonGreen", {0, -170}, tr("DressUpUse"), c,
                           &CardSetPlayerSkin::SetSkin)->node();
        engine::Button* current = kit::button(card, "currentBtn", "UI/ButtonBlue", {0, -170}, {220, 72},
                                              tr("DressUpInUse"), {});
        current->interactable = false;
        c->currentBtn = current->node();
        engine::Button* buy = onCard(card, "buyBtn", "UI/ButtonOrange", {0, -170}, "", c, &CardSetPlayerSkin::buySkin);
        kit::image(buy->node(), "Gem", "UI/Gem", {-45, 0}, {48, 48});
        kit::text(buy->node(), "GemsPrice", std::to_string(s.gems), {30, 0}, {100, 50}, 32, kit::kCream, kit::kBrown);
        // The padlock sits on the preview and shows while the outfit can only be bought.
        kit::image(buy->node(), "Lock", "DressUp/Lock", {90, 120}, {70, 70});
        c->buyBtn = buy->node();
        cards->Cards.emplace_back(card);
    }
    engine::Handle<Node> self(&root);
    kit::button(p, "CloseBtn", "UI/Close", {470, 270}, {72, 72}, "", [self] {
        if (Node* n = self.get()) n->destroy();
    });
    p->localScale = {0.6f, 0.6f};
    p->world().tweens().scale(p, {1, 1}, 0.35f).setEase(engine::Ease::OutBack);
}

} // namespace

namespace scenes {

void registerDressUpTemplates(engine::World& w) { w.registerTemplate("Game/DressUp", dressUp); }

} // namespace scenes
