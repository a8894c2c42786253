// The level list popup "Game/Levels" and the map's play button, which opens it or the restaurant popup.
#include "data/GameConstant.h"
#include "map/LevelSelect.h"
#include "map/PlayBtn.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace {

using engine::Node;

constexpr int kLevels = GameConstant::RESTAURANT_MAX_LEVELS_OVERALL;

/// One level button, authored as playable: its number showing, no lock, no shine, no stars.
void levelButton(Node* page, int restaurant, int level, engine::Vec2 pos) {
    // Counts on across the restaurants: level 3 of restaurant 1 gives 3, level 3 of restaurant 2
    // gives kLevels + 3. That keeps the node names unique, while the text shows the level within
    // its restaurant. LevelSelect itself is given only the restaurant.
    int running = level + kLevels * (restaurant - 1);
    engine::Button* b = kit::button(page, "Level" + std::to_string(running), "Levels/Button", pos, {80, 80}, "", {});
    Node* n = b->node();
    auto* select = n->addComponent<LevelSelect>();
    select->currentRestaurant = restaurant;
    engine::Handle<LevelSelect> h(select);
    b->addListener(select, [h] {
        if (LevelSelect* s = h.get()) s->startLevel();
    });
    kit::image(n, "LevelShine", "Levels/Shine", {0, 0}, {108, 108})->node()->setActive(false);
    kit::text(n, "leveltext", std::to_string(level), {0, 10}, {70, 46}, 32, kit::kCream, kit::kBrown);
    kit::image(n, "levelLocker", "Levels/Lock", {0, 8}, {40, 48})->node()->setActive(false);
    Node* stars = kit::node(n, "stars", {0, -25}, {70, 24});
    // Each star lies exactly on its empty slot, at x = -21, 0 and 21, and starts hidden, so
    // showing star2 covers slot2.
    for (int i = 1; i <= 3; ++i) {
        kit::image(stars, "slot" + std::to_string(i), "UI/StarEmpty", {(i - 2) * 21.f, i == 2 ? 3.f : 0.f}, {21, 21});
        kit::image(stars, "star" + std::to_string(i), "UI/Star", {(i - 2) * 21.f, i == 2 ? 3.f : 0.f}, {21, 21})
            ->node()
            ->setActive(false);
    }
}

void levels(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    auto* controller = root.addComponent<LevelsController>();
    Node* p = kit::panel(&root, "Panel", "LEVELS", {980, 660});
    engine::Handle<LevelsController> h(controller);
    kit::button(p, "Close", "UI/Close", {460, 300}, {72, 72}, "", [h] {
        if (LevelsController* c = h.get()) c->closeLevelPopup();
    });
    // The restaurant tabs: the locked ones show their lock but still show their (locked) levels.
    Node* tabs = kit::node(p, "Tabs", {0, 232}, {900, 74});
    // 4.5 is the middle of 1 to 8: the first tab lands at -378 and the eighth at 378. Another
    // number of restaurants needs another middle.
    for (int r = 1; r <= GameConstant::RestaurantsNumber; ++r) {
        engine::Button* tab = kit::button(tabs, "Tab" + std::to_string(r), "Levels/Tab",
                                          {(r - 4.5f) * 108.f, 0}, {100, 70}, "", [h, r] {
                                              // r is captured by value, so each tab keeps its own
                                              // number after the loop has moved on.
                                              if (LevelsController* c = h.get()) c->showRestaurant(r);
                                          });
        Node* t = tab->node();
        auto* set = t->addComponent<SetPlayBtn>();
        Node* on = kit::text(t, "BtnOn", std::to_string(r), {0, 2}, {80, 54}, 36, kit::kCream, kit::kBrown)->node();
        Node* off = kit::image(t, "BtnOff", "Levels/Lock", {0, 2}, {40, 48})->node();
        // The number and the lock share one spot and are both left active; they are handed to
        // SetPlayBtn, as this builder does not decide which is seen.
        set->BtnOn = on;
        set->BtnOff = off;
    }
    Node* pages = kit::node(p, "Pages", {0, -40}, {600, 460});
    for (int r = 1; r <= GameConstant::RestaurantsNumber; ++r) {
        Node* page = kit::node(pages, "Restaurant" + std::to_string(r), {0, 0}, {600, 460});
        kit::text(page, "Name", GameConstant::RESTAURANT_NAME[static_cast<size_t>(r - 1)], {0, 206}, {700, 40}, 28,
                  kit::kBrown, {0, 0, 0, 0});
        for (int l = 1; l <= kLevels; ++l) {
            // Levels count from 1, so 1 is taken off before the split into five columns: level 7
            // gives col 1 and row 1, at x = -100 and y = 140 - 84 = 56.
            int col = (l - 1) % 5, row = (l - 1) / 5;
            levelButton(page, r, l, {(col - 2) * 100.f, 140.f - row * 84.f});
        }
        // The pages lie on top of one another, so just the first is left showing; the tabs ask for
        // another through showRestaurant.
        page->setActive(r == 1);
    }
}

} // namespace

namespace scenes {

void registerLevelListTemplates(engine::World& w) { w.registerTemplate("Game/Levels", levels); }

void addPlayButton(Node* canvas) {
    // In the lake between the two rows of restaurants, clear of every building and name.
    Node* holder = kit::node(canvas, "PlayBtn", {-10, -110}, {170, 72});
    // The button is a child of the holder, which carries PlayBtn. The map's lesson points at the
    // path "PlayBtn/Play", so both names must stay.
    engine::Button* b = kit::button(holder, "Play", "UI/ButtonGreen", {0, 0}, {170, 72}, "", {});
    auto* play = holder->addComponent<PlayBtn>();
    kit::text(b->node(), "Caption", "PLAY", {-30, 2}, {96, 50}, 30, kit::kCream, kit::kBrown);
    play->BtnLevelNumber = kit::text(b->node(), "BtnLevelNumber", "1", {44, 2}, {70, 50}, 30, kit::kGold, kit::kBrown)->node();
    engine::Handle<PlayBtn> h(play);
    b->addListener(play, [h] {
        if (PlayBtn* p = h.get()) p->startLevel();
    });
    // The level list of any restaurant stays one tap away, so that every reached level can be replayed.
    Node* list = kit::button(canvas, "LevelsBtn", "UI/ButtonBlue", {568, 318}, {110, 60}, "LEVELS", {})->node();
    engine::Handle<Node> self(list);
    // With no component of its own here, the button itself is passed where the other listeners
    // pass theirs. The canvas is found by its tag at the moment of the tap, and nothing happens if
    // no popup is made.
    list->getComponent<engine::Button>()->addListener(list->getComponent<engine::Button>(), [self] {
        if (Node* n = self.get()) {
            engine::World& w = n->world();
            if (Node* popup = w.instantiate("Game/Levels", w.findWithTag("Canvas"))) popup->setActive(true);
        }
    });
}

} // namespace scenes
