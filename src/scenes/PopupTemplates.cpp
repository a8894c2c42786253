// Popups and effects created by resource path under the canvas.
#include "audio/SoundManager.h"
#include "map/MissionPopup.h"
#include "map/PrePlayPopup.h"
#include "platform/Slider.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace {

using engine::Node;

void click() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

/// Popups grow in from a little below full size.
void popIn(Node* n, bool realTime = false) {
    n->localScale = {0.6f, 0.6f};
    n->world().tweens().scale(n, {1, 1}, 0.35f).setEase(engine::Ease::OutBack).realTime(realTime);
}

void closeButton(Node* parent, Node* popup, engine::Vec2 pos) {
    engine::Handle<Node> target(popup);
    kit::button(parent, "Close", "UI/Close", pos, {72, 72}, "", [target] {
        click();
        if (Node* p = target.get()) p->destroy();
    });
}

void loading(Node& root) {
    root.size = {1280, 720};
    root.sortingOrder = 1000; // above every popup of the scene it covers
    root.addComponent<engine::Image>("Loading/Background")->raycastTarget = true;
    kit::image(&root, "Logo", "Loading/Logo", {0, 90}, {720, 260});
    kit::text(&root, "Title", "SIZZLEMOOR", {0, 90}, {600, 90}, 72, kit::kCream, kit::kBrown);
    Node* slider = kit::node(&root, "Slider", {0, -170}, {520, 32});
    kit::image(slider, "Back", "UI/SliderBack", {0, 0}, {520, 32});
    kit::image(slider, "Fill", "UI/SliderFill", {0, 0}, {520, 32});
    slider->addComponent<engine::Slider>()->setEnabled(false); // shows progress; not for the player to drag
    kit::text(&root, "LoadingText", "", {0, -240}, {1100, 60}, 30, kit::kCream, kit::kBrown);
}

/// Pops a child of the popup in as if it sat on the centred panel: it grows out of the panel's centre.
void popInOnPanel(Node* n) {
    engine::Vec3 place = n->localPosition;
    n->localPosition = {place.x * 0.6f, place.y * 0.6f, place.z};
    n->world().tweens().moveLocal(n, place, 0.35f).setEase(engine::Ease::OutBack);
    popIn(n);
}

void levelUp(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", "LEVEL UP!", {560, 400});
    engine::Handle<Node> self(&root);
    kit::button(p, "Collect", "UI/ButtonGreen", {0, -150}, {220, 82}, "COLLECT", [self] {
        click();
        if (Node* n = self.get()) n->destroy();
    });
    popIn(p);
    // The level and the rewards are children of the popup itself, where the game fills them in.
    Node* level = kit::node(&root, "Level", {0, 70}, {160, 140});
    kit::image(level, "Badge", "UI/XP", {0, 0}, {140, 140});
    kit::text(level, "LevelNbr", "1", {0, 0}, {120, 80}, 60, kit::kCream, kit::kBrown);
    Node* coins = kit::node(&root, "Coins", {-110, -60}, {200, 70});
    kit::image(coins, "Icon", "UI/Coin", {-60, 0}, {60, 60});
    kit::text(coins, "CoinsValue", "0", {30, 0}, {120, 56}, 36, kit::kGold, kit::kBrown);
    Node* gems = kit::node(&root, "Gems", {110, -60}, {200, 70});
    kit::image(gems, "Icon", "UI/Gem", {-60, 0}, {60, 60});
    kit::text(gems, "GemsValue", "0", {30, 0}, {120, 56}, 36, kit::kCream, kit::kBrown);
    for (Node* n : {level, coins, gems}) popInOnPanel(n);
}

void missionPopup(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", "Level", {640, 440});
    kit::text(p, "Goal", "", {30, 80}, {480, 60}, 28, kit::kBrown, {0, 0, 0, 0});
    Node* types = kit::node(p, "LevelType", {0, 150}, {72, 72});
    for (const char* icon : {"coinsIcon", "timerIcon", "noBurn", "noRun"})
        kit::image(types, icon, std::string("UI/") + icon, {-250, -70}, {72, 72})->node()->setActive(false);
    Node* stars = kit::node(p, "Stars", {0, -10}, {560, 120});
    for (int i = 1; i <= 3; ++i) {
        Node* s = kit::node(stars, "Star" + std::to_string(i), {(i - 2) * 170.f, 0}, {150, 120});
        for (int k = 0; k < i; ++k)
            kit::image(s, "Icon" + std::to_string(k + 1), "UI/Star", {(k - (i - 1) / 2.f) * 34, 20}, {40, 38});
        kit::text(s, "Value", "0", {0, -30}, {140, 44}, 30, kit::kGold, kit::kBrown);
    }
    auto* popup = root.addComponent<MissionPopup>();
    engine::Handle<MissionPopup> h(popup);
    kit::button(p, "StartLevel", "UI/ButtonGreen", {0, -150}, {240, 90}, "PLAY", [h] {
        if (MissionPopup* m = h.get()) m->StartLevel();
    });
    popIn(p);
}

void banner(Node& root, const std::string& picture, const std::string& title) {
    root.size = {1280, 720};
    kit::dim(&root, 0.35f);
    Node* b = kit::node(&root, "Banner", {0, 40}, {700, 220});
    b->addComponent<engine::Image>(picture);
    kit::text(b, "Text", title, {0, 10}, {600, 90}, 58, kit::kCream, kit::kBrown);
    popIn(b);
}

void fireworks(Node& root) {
    for (int i = 0; i < 3; ++i) {
        Node* burst = kit::node(&root, "Burst" + std::to_string(i + 1), {(i - 1) * 260.f, (i % 2) * 90.f - 380}, {200, 200});
        burst->addComponent<engine::Image>("Game/Firework")->raycastTarget = false;
        burst->localScale = {0.1f, 0.1f};
        root.world().tweens().scale(burst, {1.2f, 1.2f}, 0.9f).setEase(engine::Ease::OutQuart).setDelay(i * 0.25f);
    }
    engine::Handle<Node> self(&root);
    root.world().tweens().value(1.6f, &root).onComplete([self] {
        if (Node* n = self.get()) n->destroy();
    });
}

void notice(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", "YOUR PROFILE", {1000, 360});
    kit::text(p, "Message", "", {0, 20}, {900, 160}, 22, kit::kBrown, {0, 0, 0, 0})->wrap = true;
    engine::Handle<Node> self(&root);
    kit::button(p, "Ok", "UI/ButtonGreen", {0, -120}, {200, 80}, "OK", [self] {
        click();
        if (Node* n = self.get()) n->destroy();
    });
    popIn(p);
}

void prePlay(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", "", {720, 480});
    kit::image(p, "Ribbon", "UI/Ribbon", {0, 230}, {620, 134});
    kit::text(p, "Title", "", {0, 236}, {540, 60}, 32, kit::kCream, kit::kBrown);
    kit::text(p, "LevelText", "", {0, 150}, {400, 60}, 44, kit::kGold, kit::kBrown);
    Node* loader = kit::node(p, "RestaurantLoader", {0, 85}, {420, 32});
    kit::image(loader, "Back", "UI/BarBack", {0, 0}, {420, 32});
    auto* fill = kit::image(loader, "Fill", "UI/BarFill", {0, 0}, {420, 32});
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0;
    kit::text(loader, "Percentage", "0%", {0, 2}, {200, 28}, 22, kit::kCream, kit::kBrown);
    for (int n = 1; n <= 3; ++n) {
        Node* stat = kit::node(p, "Stars" + std::to_string(n), {(n - 2) * 180.f, 10}, {160, 60});
        for (int k = 0; k < n; ++k)
            kit::image(stat, "Star" + std::to_string(k + 1), "UI/Star", {-40 + (k - (n - 1) / 2.f) * 24, 0}, {30, 29});
        kit::text(stat, "LvlNumber", "0", {45, 0}, {60, 40}, 30, kit::kBrown, {0, 0, 0, 0});
    }
    struct Total {
        const char* name;
        const char* picture;
        float x;
    };
    for (const Total& t : {Total{"totalCoins", "UI/Coin", -240}, Total{"totalGems", "UI/Gem", -80},
                           Total{"totalCustomerServed", "UI/CustomerIcon", 80}, Total{"totalDishServed", "UI/Star", 240}}) {
        kit::image(p, std::string(t.name) + "Icon", t.picture, {t.x - 40, -70}, {44, 44});
        kit::text(p, t.name, "0", {t.x + 20, -70}, {90, 40}, 28, kit::kBrown, {0, 0, 0, 0});
    }
    auto* popup = root.addComponent<PrePlayPopup>();
    engine::Handle<PrePlayPopup> h(popup);
    kit::button(p, "PlayBtn", "UI/ButtonGreen", {0, -170}, {260, 96}, "PLAY", [h] {
        if (PrePlayPopup* pp = h.get()) pp->PlayGame();
    });
    kit::button(p, "ClosePreplay", "UI/Close", {330, 210}, {72, 72}, "", [h] {
        if (PrePlayPopup* pp = h.get()) pp->ClosePreplay();
    });
    popIn(p);
}

void lifeRefillMap(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", "NO LIVES", {520, 340});
    kit::image(p, "Heart", "UI/Heart", {0, 40}, {96, 90});
    kit::text(p, "Message", "Wait for a life to come back, then play on.", {0, -60}, {460, 80}, 24, kit::kBrown,
              {0, 0, 0, 0})->wrap = true;
    closeButton(p, &root, {230, 140});
    popIn(p);
}

} // namespace

namespace scenes {

void registerPopupTemplates(engine::World& w) {
    registerEffectTemplates(w);
    w.registerTemplate("Game/Loading", loading);
    w.registerTemplate("Game/LevelUp", levelUp);
    w.registerTemplate("Game/MissionPopup", missionPopup);
    w.registerTemplate("Game/PreWin", [](Node& root) { banner(root, "Game/PreWinBanner", "WELL DONE!"); });
    w.registerTemplate("Game/PreLose", [](Node& root) { banner(root, "Game/PreLoseBanner", "OH NO!"); });
    w.registerTemplate("Game/fireworks", fireworks);
    w.registerTemplate("Game/Notice", notice);
    w.registerTemplate("Game/PrePlay", prePlay);
    w.registerTemplate("Game/LifeRefillMap", lifeRefillMap);
}

} // namespace scenes
