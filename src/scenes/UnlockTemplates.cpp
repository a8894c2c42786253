// The lock popup of a restaurant with its three ways in, and the greeting of a newly opened one.
#include "map/UnlockRestaurant.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace {

using engine::Node;

void popIn(Node* n) {
    n->localScale = {0.6f, 0.6f};
    n->world().tweens().scale(n, {1, 1}, 0.35f).setEase(engine::Ease::OutBack);
}

/// A wide button of the lock popup: its picture, a caption on the left and a value with its icon on the right.
Node* way(Node* panel, const std::string& name, const std::string& picture, float y, const std::string& caption,
          const std::string& valueName, const std::string& icon, std::function<void()> fn) {
    engine::Button* b = kit::button(panel, name, picture, {150, y}, {360, 86}, "", std::move(fn));
    Node* n = b->node();
    kit::text(n, "Caption", caption, {-60, 0}, {210, 50}, 26, kit::kCream, kit::kBrown);
    // The price sits between its icon and the button's rounded end, clear of both.
    if (!icon.empty()) kit::image(n, "Icon", icon, {88, 0}, {46, 46});
    kit::text(n, valueName, "", {icon.empty() ? 105.f : 140.f, 0}, {icon.empty() ? 130.f : 64.f, 46}, 26, kit::kGold,
              kit::kBrown);
    return n;
}

void unlockRestaurant(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    // The title is the restaurant's name, longer than a popup's usual title in every language: in a smaller
    // size than the kit's, it stays on the ribbon's band, off its folded tails.
    const engine::Vec2 size{800, 500};
    Node* p = kit::panel(&root, "Panel", "", size);
    kit::image(p, "Ribbon", "UI/Ribbon", {0, size.y / 2 - 10}, {size.x * 0.8f, size.x * 0.8f * 120 / 560});
    kit::text(p, "Title", "LOCKED", {0, size.y / 2 - 4}, {size.x * 0.6f, 60}, 28, kit::kCream, kit::kBrown);
    kit::text(p, "Subtitle", "Open this restaurant", {0, 160}, {600, 40}, 26, kit::kBrown, {0, 0, 0, 0});
    kit::image(p, "RestaurantImage", "Map/Restaurant2", {-210, 20}, {250, 228});
    kit::image(p, "Lock", "Map/Lock", {-210, 20}, {64, 76});
    auto* popup = root.addComponent<UnlockRestaurant>();
    engine::Handle<UnlockRestaurant> h(popup);
    way(p, "finishLevelBtn", "UI/ButtonGreen", 100, "WIN LEVELS", "LevelsCost", "", [h] {
        if (UnlockRestaurant* u = h.get()) u->finishPreviousLevels();
    });
    way(p, "adsToWatchBtn", "UI/ButtonGreen", 0, "WATCH VIDEOS", "AdsLeftToWatchTxt", "Unlock/Video", [h] {
        if (UnlockRestaurant* u = h.get()) u->AdsWatch();
    });
    way(p, "OpenNewRestaurantBtn", "UI/ButtonGreen", -100, "OPEN NOW", "GemsCostTxt", "UI/Gem", [h] {
        if (UnlockRestaurant* u = h.get()) u->UnlockWithGems();
    });
    kit::text(p, "Message", "", {0, -190}, {680, 60}, 24, {0.75f, 0.1f, 0.05f, 1}, {0, 0, 0, 0})->wrap = true;
    engine::Handle<Node> self(&root);
    kit::button(p, "CloseBtn", "UI/Close", {370, 220}, {72, 72}, "", [self] {
        if (Node* n = self.get()) n->destroy();
    });
    popIn(p);
}

void unlockRestaurantComplete(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    // The rays glow round the building only, between the ribbon's title and the name below.
    // Its title is long in French and Spanish: in a smaller size it stays on the ribbon's band.
    const engine::Vec2 size{760, 560};
    Node* p = kit::panel(&root, "Panel", "", size);
    kit::image(p, "Ribbon", "UI/Ribbon", {0, size.y / 2 - 10}, {size.x * 0.8f, size.x * 0.8f * 120 / 560});
    kit::text(p, "Title", "NEW RESTAURANT!", {0, size.y / 2 - 4}, {size.x * 0.6f, 60}, 30, kit::kCream, kit::kBrown);
    kit::image(p, "Rays", "Unlock/Rays", {0, 50}, {340, 340});
    kit::image(p, "RestaurantImage", "Map/Restaurant2", {0, 50}, {280, 254});
    kit::text(p, "Name", "", {0, -140}, {560, 44}, 32, kit::kGold, kit::kBrown);
    auto* popup = root.addComponent<UnlockRestaurantComplete>();
    engine::Handle<UnlockRestaurantComplete> h(popup);
    engine::Button* open = kit::button(p, "btnOpenRestaurant", "UI/ButtonGreen", {0, -206}, {260, 84}, "OPEN", [h] {
        if (UnlockRestaurantComplete* u = h.get()) u->OpenRestaurant();
    });
    open->node()->setActive(false); // shown once the popup has made the restaurant current
    popIn(p);
}

} // namespace

namespace scenes {

void registerUnlockTemplates(engine::World& w) {
    w.registerTemplate("Game/UnlockRestaurant", unlockRestaurant);
    w.registerTemplate("Game/UnlockRestaurantComplete", unlockRestaurantComplete);
}

} // namespace scenes
