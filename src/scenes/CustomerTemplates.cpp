// The customer characters a restaurant releases, with their order banners, and the popups they show:
// the reaction to a quick service ("Game/Expressions") and the combo ("Game/Combo").
#include "level/customers/CountTimeOrder.h"
#include "level/customers/DishItemStage.h"
#include "level/customers/PlayerController.h"
#include "level/kitchen/AutoDestroy.h"
#include "platform/SkeletonAnimation.h"
#include "scenes/CharacterRigs.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace {

using engine::Node;

constexpr engine::Vec2 kIconSize{64, 64};
constexpr float kIconSpacing = 74;
constexpr float kIconRaise = 10; ///< the icons sit in the bubble, above its tail
constexpr float kSmallestBubble = 110;

/// The customer rig under the names the customer plays.
std::shared_ptr<const engine::SkeletonData> customerRig(int look) {
    static std::array<std::shared_ptr<const engine::SkeletonData>, 4> rigs;
    auto& rig = rigs[static_cast<size_t>(look - 1)];
    if (rig) return rig;
    auto data = std::make_shared<engine::SkeletonData>(*scenes::customerRig(look));
    const std::pair<const char*, const char*> names[] = {
        {"walking", "Moving"}, {"idleHello", "Hello"}, {"idle", "Idle"}, {"angry", "Angry"}};
    for (const auto& [name, from] : names) {
        engine::Animation clip = *data->findAnimation(from);
        engine::Animation& named = data->addAnimation(name, clip.duration, clip.loopable);
        clip.name = name;
        named = std::move(clip);
    }
    rig = data;
    return rig;
}

constexpr engine::Vec2 kBannerAt{110, 120}; ///< right of the head, where the bubble's tail points
constexpr float kScreenMargin = 6;          ///< output pixels kept between a bubble and the screen's edge

/// Keeps a customer's order banner on the screen: at the right-hand table a long order's bubble would run
/// past the edge, so the banner moves left by as much as that, towards the head its tail points at.
class BannerOnScreen : public engine::Component {
public:
    void onEnable() override { fit(); }
    void update() override { fit(); }

private:
    void fit() {
        Node* banner = node();
        Node* customer = banner->parent();
        if (!customer) return;
        // Looked up once: every shown customer fits its banner every frame, and the bubbles stay put.
        if (!bubblesFound_) {
            for (int n = 1; n <= 3; ++n)
                bubbles_[n - 1] = banner->childByName("Food" + std::to_string(n));
            bubblesFound_ = true;
        }
        float right = 0; // the shown bubble's right edge, in the customer's units from the banner's place
        for (const engine::Handle<Node>& h : bubbles_)
            if (Node* c = h.get(); c && c->activeSelf())
                right = std::max(right, c->localPosition.x + c->size.x / 2);
        float shift = 0;
        if (right > 0) {
            engine::World& w = world();
            const engine::Affine m = customer->worldMatrix();
            // A seated customer asks the same every frame: the shift is worked out again only when
            // something it is made of changed.
            const Inputs in{m.a, m.c, m.tx, right, w.outputWidth(), w.outputHeight(), w.cameraRect};
            if (!lastShift_ || std::memcmp(&in, &last_, sizeof in) != 0) {
                const float edge = w.worldToScreen(m.apply({kBannerAt.x + right, kBannerAt.y})).x;
                const float perUnit = w.worldToScreen(m.apply({1, 0})).x - w.worldToScreen(m.apply({0, 0})).x;
                const float over = edge - (static_cast<float>(w.outputWidth()) - kScreenMargin);
                last_ = in;
                lastShift_ = over > 0 && perUnit > 0 ? over / perUnit : 0.f;
            }
            shift = *lastShift_;
        }
        banner->localPosition.x = kBannerAt.x - shift;
    }

    /// What the shift depends on: the screen x of a point of the customer's reads only a, c and tx.
    struct Inputs {
        float a, c, tx, right;
        int outputW, outputH;
        engine::RectF camera;
    };
    static_assert(sizeof(Inputs) == 4 * sizeof(float) + 2 * sizeof(int) + sizeof(engine::RectF),
                  "no padding");

    engine::Handle<Node> bubbles_[3];
    bool bubblesFound_ = false;
    Inputs last_{};
    std::optional<float> lastShift_;
};

/// A patience bar: its fill carries the CountTimeOrder.
void patienceBar(Node* banner, engine::Vec2 at, engine::Vec2 size) {
    Node* bar = kit::node(banner, "Patience", at, size);
    kit::image(bar, "Back", "Customers/PatienceBack", {0, 0}, size);
    engine::Image* fill = kit::image(bar, "Fill", "Customers/PatienceFill", {0, 0}, size);
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->node()->addComponent<CountTimeOrder>()->img = fill;
}

/// An order container "Food" + n on its bubble, with the hidden order icons "Dish1".."Dish" + n. The
/// bubbles share their left edge, where the tail points at the customer's head.
void orderContainer(Node* banner, int n, const std::string& bubble, engine::Vec2 bubbleSize) {
    const float x = (bubbleSize.x - kSmallestBubble) / 2;
    engine::Image* c = kit::image(banner, "Food" + std::to_string(n), bubble, {x, 0}, bubbleSize);
    for (int i = 1; i <= n; ++i) {
        float iconX = (static_cast<float>(i) - (static_cast<float>(n) + 1) / 2) * kIconSpacing;
        engine::Image* icon =
            kit::image(c->node(), "Dish" + std::to_string(i), "", {iconX, kIconRaise}, kIconSize);
        icon->node()->addComponent<DishItemStage>();
        icon->node()->setActive(false);
    }
    c->node()->setActive(false);
}

void customer(Node& root, int look) {
    root.size = {150, 220};
    root.tag = "Player";
    root.addComponent<engine::SkeletonAnimation>(customerRig(look));

    Node* banner = kit::node(&root, "OrderBanner", kBannerAt, {110, 116});
    orderContainer(banner, 1, "Customers/OrderBanner1", {110, 116});
    orderContainer(banner, 2, "Customers/OrderBanner2", {184, 116});
    orderContainer(banner, 3, "Customers/OrderBanner3", {258, 116});
    patienceBar(banner, {0, 72}, {140, 18});
    banner->addComponent<BannerOnScreen>();
    banner->setActive(false);

    Node* side = kit::node(&root, "SmallOrderBanner", {-110, 130}, {100, 100});
    engine::Image* bubble = kit::image(side, "Food1", "Customers/SideOrderBubble", {0, 0}, {100, 100});
    engine::Image* icon = kit::image(bubble->node(), "Dish1", "", {0, 6}, {56, 56});
    icon->node()->addComponent<DishItemStage>();
    icon->node()->setActive(false);
    bubble->node()->setActive(false);
    patienceBar(side, {0, 60}, {90, 14});
    side->setActive(false);

    auto* pc = root.addComponent<PlayerController>();
    pc->_OrderBanner = banner;
    pc->smallOrderBanner = side;
}

/// "+" tip coins and a thumbs-up or yum face; gone after a moment.
void expressions(Node& root) {
    root.size = {160, 120};
    kit::image(&root, "Reaction", "Graphics/CharacterExpressions/good", {-34, 0}, {80, 80});
    Node* gold = kit::node(&root, "GoldBonus", {44, 0}, {90, 50});
    kit::image(gold, "Coin", "UI/Coin", {-24, 0}, {40, 40});
    kit::text(gold, "Coins", "+1", {18, 0}, {60, 44}, 32, kit::kGold);
    root.addComponent<AutoDestroy>()->AutoDestroyTime = 1.5f;
}

/// "X3 COMBO" and "+2" over the combo badge; the customer colours the texts by the count.
void combo(Node& root) {
    root.size = {220, 110};
    kit::image(&root, "Badge", "Game/ComboBadge", {0, 0}, {220, 110});
    kit::text(&root, "Combo", "X3 COMBO", {0, 16}, {200, 44}, 34);
    Node* gold = kit::node(&root, "GoldBonus", {0, -28}, {120, 40});
    kit::image(gold, "Coin", "UI/Coin", {-26, 0}, {34, 34});
    kit::text(gold, "Coins", "+2", {16, 0}, {60, 38}, 28);
    root.addComponent<AutoDestroy>()->AutoDestroyTime = 1.2f;
}

} // namespace

namespace scenes {

void registerCustomerTemplates(engine::World& w) {
    for (int i = 1; i <= 4; ++i)
        w.registerTemplate("Customers/Customer" + std::to_string(i), [i](Node& root) { customer(root, i); });
    w.registerTemplate("Game/Expressions", expressions);
    w.registerTemplate("Game/Combo", combo);
}

} // namespace scenes
