#include "app/LayoutCheck.h"

#include "data/GameSetting.h"
#include "level/customers/RestaurantManager.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/LivesService.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/sdl/SdlRenderer.h"
#include "services/HouseAdvert.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace layout {

namespace {

using engine::Node;
using engine::RectF;
using engine::World;

constexpr double kFrame = 1.0 / 60;

void run(World& w, double seconds) {
    for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) w.step(kFrame);
}

/// Templates that are no screen of their own: effects drawn over a screen, and the services' holders.
const std::set<std::string> kNotScreens = {
    "Game/burnSmoke",  "Game/FireBall",     "Game/AdsManager",  "Game/Banner",     "Game/XpEffect",
    "Game/Loading",    "Game/fireworks",    "Game/CoinEffect",  "Game/GemsEffect", "Game/StarParticles",
    "Game/CandyRefill", "Customers/Customer", "Game/Expressions", "Game/Combo",     "Game/SoundManager",
    "Game/HouseAdvert", "Game/MissionPopup", "Game/PreWin",      "Game/PreLose",    "Game/CusBuyTime",
};
/// Popups of a level, shown over a level being played; the others open on the map.
const std::set<std::string> kLevelPopups = {"Game/LifeInGame", "Game/LoseLifeMessage", "Game/SkipLevelPopup",
                                            "Game/PowerBoosterPopup"};

void endInfiniteLives() {
    engine::LivesService& lives = engine::Services::lives();
    if (lives.hasInfiniteLives())
        if (auto* clock = dynamic_cast<engine::ManualClock*>(&engine::Services::clock()))
            clock->advance(lives.infiniteSecondsLeft() + 1);
}

void loadAt(World& w, const std::string& scene, int restaurant, int level) {
    engine::Prefs::SetInt("currentRestaurant", restaurant);
    engine::Prefs::SetInt("currentRestaurantLevel", level);
    w.loadScene(scene);
    run(w, 1.5);
}

/// Restaurant r at level l, started from its mission card and played for a few seconds.
void playing(World& w, int r, int l, double seconds) {
    endInfiniteLives();
    loadAt(w, "Restaurant" + std::to_string(r), r, l);
    if (Node* start = w.find("Canvas/MissionPopup/Panel/StartLevel"))
        if (start->activeInHierarchy()) w.tapNode(start);
    run(w, seconds);
}

void popupOn(World& w, const std::string& path) {
    if (Node* p = w.instantiate(path, w.findWithTag("Canvas"))) p->setActive(true);
    run(w, 1.5);
}

RectF rectOf(const World& w, const Node* n) {
    engine::Affine m = n->worldMatrix();
    engine::Vec2 c = w.worldToScreen(m.apply({0, 0}));
    engine::Vec2 s = m.scale();
    RectF v = w.viewport(w.outputWidth(), w.outputHeight());
    float ppu = v.h / World::kUnitsHigh;
    float rw = n->size.x * s.x * ppu, rh = n->size.y * s.y * ppu;
    return {c.x - rw / 2, c.y - rh / 2, rw, rh};
}

bool contains(const RectF& outer, const RectF& inner, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

RectF intersection(const RectF& a, const RectF& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

std::string px(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", v);
    return b;
}

/// How far inner sticks out of outer on each side, "left 12px, top 3px".
std::string overhang(const RectF& outer, const RectF& inner) {
    std::string out;
    auto add = [&](const char* side, float by) {
        if (by < 0.5f) return;
        out += (out.empty() ? "" : ", ") + std::string(side) + " " + px(by) + "px";
    };
    add("left", outer.x - inner.x);
    add("right", inner.x + inner.w - outer.x - outer.w);
    add("top", outer.y - inner.y);
    add("bottom", inner.y + inner.h - outer.y - outer.h);
    return out;
}

/// Pictures drawn as a field inside a frame: a text on one belongs on the field, not on the frame. Each
/// side's frame as a share of the picture's width or height, read off the picture's own drawing (the
/// pictures stretch with their node, so does the frame).
struct Frame {
    float left, right, top, bottom;
};
const std::map<std::string, Frame> kFramed = {
    {"UI/Panel", {22.f / 640, 26.f / 640, 22.f / 440, 30.f / 440}},
    {"UI/PanelSmall", {22.f / 480, 26.f / 480, 22.f / 300, 30.f / 300}},
    // A title ribbon: its red face runs from x 70 to 490 of 560, the folded tails outside it. Its top edge
    // bows from y 14 at the ends to 9 in the middle and its bottom from 94 to 89: the field is the rectangle
    // inside the face everywhere, y 14 to 89 of 120.
    {"UI/Ribbon", {70.f / 560, 70.f / 560, 14.f / 120, 31.f / 120}},
};

/// The part of n's rectangle a text on it may cover: inside the frame of a framed picture, else all of it.
RectF fieldOf(const World& w, const Node* n) {
    RectF r = rectOf(w, n);
    auto* img = n->getComponent<engine::Image>();
    auto f = img ? kFramed.find(img->picture) : kFramed.end();
    if (f == kFramed.end()) return r;
    const Frame& fr = f->second;
    return {r.x + r.w * fr.left, r.y + r.h * fr.top, r.w * (1 - fr.left - fr.right), r.h * (1 - fr.top - fr.bottom)};
}

bool drawnPicture(const Node* n) {
    auto* img = n->getComponent<engine::Image>();
    return img && img->isActiveAndEnabled() && img->color.a > 0 && !img->picture.empty() && n->size.x > 0 &&
           n->size.y > 0;
}

bool tappable(const Node* n) {
    if (n->size.x <= 0 || n->size.y <= 0) return false;
    for (auto& c : n->components())
        if (c->alive() && c->isActiveAndEnabled() && c->handlesTap()) return true;
    return false;
}

bool related(const Node* a, const Node* b) {
    for (const Node* p = a; p; p = p->parent())
        if (p == b) return true;
    for (const Node* p = b; p; p = p->parent())
        if (p == a) return true;
    return false;
}

/// Keeps the text draws of one label: what the label hands the renderer, wrapped as it would be.
class TextCatcher final : public engine::Renderer {
public:
    TextCatcher(int w, int h, const engine::TextMeasure& m) : w_(w), h_(h), measure_(m) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void beginFrame(engine::Color) override {}
    void drawPicture(const engine::PictureDraw&) override {}
    void drawRect(const RectF&, engine::Color) override {}
    void drawText(const engine::TextDraw& d) override { texts.push_back(d); }
    void endFrame() override {}
    bool saveFrame(const std::string&, std::string* error) override {
        if (error) *error = "a layout check draws nothing";
        return false;
    }
    bool hasPicture(const std::string&) const override { return true; }
    const engine::TextMeasure* textMeasure() const override { return &measure_; }
    std::vector<engine::TextDraw> texts;

private:
    int w_, h_;
    const engine::TextMeasure& measure_;
};

/// The drawn extent of a text draw, placed in its box as the renderer places it.
RectF extentOf(const engine::TextDraw& d, const engine::TextMeasure& m) {
    engine::TextExtent e = m.measure(d.text, d.sizePx, d.bold);
    float o = d.outline.a > 0 ? d.outlinePx : 0;
    float x = d.align == engine::TextAlign::Left    ? d.box.x
              : d.align == engine::TextAlign::Right ? d.box.x + d.box.w - e.w
                                                    : d.box.x + (d.box.w - e.w) / 2;
    // The renderer centres the lines in the box; what shows is the glyphs' ink within them.
    float y = d.box.y + (d.box.h - e.h) / 2;
    return {x - o, y + e.inkTop - o, e.w + 2 * o, e.inkBottom - e.inkTop + 2 * o};
}

void collect(Node* n, std::vector<Node*>& out) {
    if (!n->alive() || !n->activeSelf()) return;
    out.push_back(n);
    for (auto& c : n->children()) collect(c.get(), out);
}

void checkTexts(World& world, const std::vector<Node*>& shown, const engine::TextMeasure& measure,
                std::vector<Finding>& out) {
    const RectF screen = world.viewport(world.outputWidth(), world.outputHeight());
    for (Node* n : shown) {
        auto* t = n->getComponent<engine::Text>();
        if (!t || !t->isActiveAndEnabled() || t->text.empty() || t->color.a <= 0) continue;
        const RectF box = rectOf(world, n);
        if (box.w <= 0 || box.h <= 0) continue;
        TextCatcher catcher(world.outputWidth(), world.outputHeight(), measure);
        t->draw(catcher, box, 0);
        if (catcher.texts.empty()) continue;
        const RectF ext = extentOf(catcher.texts.front(), measure);
        // A wrapped block is laid out for its own box: it must stay in it.
        if (t->wrap && !contains(box, ext, 0.5f))
            out.push_back({"leaves-box", n->path(), n->path(), overhang(box, ext)});
        // Its panel is the picture it is drawn on: a sibling drawn before it under its centre (a ribbon under
        // a title, a badge under a number), else the nearest picture among its ancestors.
        const Node* panel = nullptr;
        const engine::Vec2 mid{box.x + box.w / 2, box.y + box.h / 2};
        if (n->parent())
            for (auto& sib : n->parent()->children()) {
                if (sib.get() == n) break;
                if (!sib->alive() || !sib->activeSelf() || !drawnPicture(sib.get())) continue;
                const RectF sr = rectOf(world, sib.get());
                if (mid.x >= sr.x && mid.x <= sr.x + sr.w && mid.y >= sr.y && mid.y <= sr.y + sr.h) panel = sib.get();
            }
        // A caption laid out beside its parent's picture (a name under a building) is not in that panel; a
        // text further down, in a group of the panel, is.
        auto under = [&](const Node* p) {
            const RectF r = rectOf(world, p);
            return mid.x >= r.x && mid.x <= r.x + r.w && mid.y >= r.y && mid.y <= r.y + r.h;
        };
        if (!panel)
            for (panel = n->parent(); panel; panel = panel->parent())
                if (drawnPicture(panel) && (panel != n->parent() || under(panel))) break;
        if (panel) {
            const RectF pr = fieldOf(world, panel);
            if (!contains(pr, ext, 0.5f)) out.push_back({"leaves-panel", n->path(), panel->path(), overhang(pr, ext)});
        } else if (!contains(screen, ext, 0.5f)) {
            out.push_back({"off-screen", n->path(), "screen", overhang(screen, ext)});
        }
        // Every picture of the panel the text is in may collide with it, also one in a neighbouring group
        // (a gem beside a row's coin figure), but not the pictures it lies on.
        // Out of any panel, only its siblings.
        Node* scope = n->parent();
        while (scope && !drawnPicture(scope)) scope = scope->parent();
        std::vector<Node*> inScope;
        if (scope) collect(scope, inScope);
        else if (n->parent())
            for (auto& sib : n->parent()->children()) inScope.push_back(sib.get());
        for (Node* s : inScope) {
            if (s == n || s == panel || related(s, n) || !s->alive() || !s->activeSelf() || !drawnPicture(s)) continue;
            const RectF sr = rectOf(world, s);
            const RectF cut = intersection(sr, ext);
            // A picture the text sits wholly on is its backing; one it runs partly into is a collision.
            if (cut.w >= 1 && cut.h >= 1 && !contains(sr, ext, 0.5f))
                out.push_back({"overlaps-picture", n->path(), s->path(), px(cut.w) + "x" + px(cut.h) + "px"});
        }
    }
}

/// The nodes in the order they are drawn, as the world draws them: by sorting order, then tree order.
std::vector<Node*> drawOrder(World& world) {
    std::vector<std::pair<int, Node*>> items;
    std::function<void(Node*, int)> walk = [&](Node* n, int layer) {
        if (!n->alive() || !n->activeSelf()) return;
        const int own = n->sortingOrder.value_or(layer);
        items.push_back({own, n});
        for (auto& c : n->children()) walk(c.get(), own);
    };
    for (Node* r : world.roots()) walk(r, 0);
    std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Node*> out;
    for (auto& [layer, n] : items) out.push_back(n);
    return out;
}

void checkTaps(World& world, std::vector<Finding>& out) {
    constexpr int grid = 5;
    const RectF screen = world.viewport(world.outputWidth(), world.outputHeight());
    const std::vector<Node*> order = drawOrder(world);
    // What lies under a full-screen cover (a popup's dim) is out of play until the popup goes.
    size_t lastCover = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        Node* n = order[i];
        bool blocks = false;
        for (auto& c : n->components())
            if (c->alive() && c->isActiveAndEnabled() && c->blocksTaps()) blocks = true;
        const RectF r = rectOf(world, n);
        if (blocks && contains(r, screen, 0.5f)) lastCover = i;
    }
    for (size_t i = 0; i < order.size(); ++i) {
        Node* n = order[i];
        if (i < lastCover || !tappable(n)) continue;
        engine::Affine m = n->worldMatrix();
        // A figure drawn by its parts (a customer) has no picture of its own: where a tappable picture is
        // drawn over it (the table it stands behind), the player sees that picture, and the tap is its.
        const bool figure = !drawnPicture(n);
        std::map<Node*, int> covering;
        for (int i = 0; i < grid; ++i)
            for (int j = 0; j < grid; ++j) {
                engine::Vec2 local{n->size.x * ((i + 0.5f) / grid - 0.5f), n->size.y * ((j + 0.5f) / grid - 0.5f)};
                Node* hit = world.hitTest(world.worldToScreen(m.apply(local)));
                // Behind a popup's dim the object is out of play, not covered.
                if (hit && !related(hit, n) && tappable(hit) && !(figure && drawnPicture(hit))) ++covering[hit];
            }
        for (auto& [by, count] : covering)
            out.push_back({"tap-covered", n->path(), by->path(), std::to_string(count * 100 / (grid * grid)) + "% of it"});
    }
}

} // namespace

std::vector<std::string> shownPopups(World& world) {
    std::vector<Node*> shown;
    for (Node* r : world.roots()) collect(r, shown);
    std::vector<std::string> out;
    for (Node* n : shown) {
        auto* img = n->getComponent<engine::Image>();
        // A scene's own title ribbon sits on its canvas; a popup's on the popup's panel.
        if (img && img->isActiveAndEnabled() && img->picture == "UI/Ribbon" && n->parent()->tag != "Canvas")
            out.push_back(n->parent()->path());
    }
    return out;
}

std::vector<std::string> reachableButtons(World& world) {
    std::vector<Node*> shown;
    for (Node* r : world.roots()) collect(r, shown);
    std::vector<std::string> out;
    for (Node* n : shown)
        if (tappable(n) && world.hitTest(world.worldToScreen(n->worldPosition().xy())) == n) out.push_back(n->path());
    return out;
}

std::vector<Finding> check(World& world, int w, int h, const engine::TextMeasure& measure) {
    const int keepW = world.outputWidth(), keepH = world.outputHeight();
    world.setOutputSize(w, h);
    std::vector<Node*> shown;
    for (Node* r : world.roots()) collect(r, shown);
    std::vector<Finding> out;
    checkTexts(world, shown, measure, out);
    checkTaps(world, out);
    std::vector<std::string> popups = shownPopups(world);
    for (size_t i = 1; i < popups.size(); ++i) out.push_back({"popups-stacked", popups[i], popups[0], ""});
    world.setOutputSize(keepW, keepH);
    return out;
}

std::vector<Screen> screens(const World& world) {
    std::vector<Screen> out;
    out.push_back({"Start", [](World& w) {
                       w.loadScene("Start");
                       run(w, 0.5);
                   }});
    out.push_back({"Map", [](World& w) { loadAt(w, "Map", 1, 1); }});
    out.push_back({"Map seaside", [](World& w) {
                       loadAt(w, "Map", 1, 1);
                       if (Node* turn = w.find("Canvas/World1/NextWorld")) w.tapNode(turn);
                       run(w, 1);
                   }});
    out.push_back({"Map no lives", [](World& w) {
                       endInfiniteLives();
                       engine::Services::lives().setLives(0);
                       loadAt(w, "Map", 1, 1);
                   }});
    // Back from the first restaurant's last level: a gift bag, an outfit and the next restaurant are owed
    // at once, and come one at a time.
    out.push_back({"Map arrival after restaurant 1", [](World& w) {
                       for (int l = 1; l <= 25; ++l)
                           engine::Prefs::SetIntArray("Restaurant1_level_" + std::to_string(l), {1, 1, 1, 1, 1, 1, 1});
                       engine::Prefs::SetInt("NewRestaurantUnlockedPopup", 1);
                       loadAt(w, "Map", 1, 25);
                   }});
    out.push_back({"InteriorUpgrade", [](World& w) { loadAt(w, "InteriorUpgrade", 1, 1); }});
    for (int r = 1; r <= 8; ++r)
        out.push_back({"Restaurant" + std::to_string(r) + " mission level 1",
                       [r](World& w) { loadAt(w, "Restaurant" + std::to_string(r), r, 1); }});
    out.push_back({"Restaurant1 mission level 25", [](World& w) { loadAt(w, "Restaurant1", 1, 25); }});
    // A level where nobody may leave: the longest goal a mission card states.
    out.push_back({"Restaurant1 mission level 13", [](World& w) { loadAt(w, "Restaurant1", 1, 13); }});
    for (int r = 1; r <= 8; ++r)
        out.push_back({"Restaurant" + std::to_string(r) + " playing level 6",
                       [r](World& w) { playing(w, r, 6, 12); }});
    out.push_back({"Restaurant1 pause", [](World& w) {
                       playing(w, 1, 6, 2);
                       if (RestaurantManager* m = RestaurantManager::instance.get()) m->PauseGame();
                       run(w, 1);
                   }});
    // Every fifth level's win screen first asks for a rating in its place; once answered, it shows itself.
    for (auto [level, rated] : {std::pair{7, false}, {25, false}, {25, true}})
        out.push_back({"Restaurant1 win level " + std::to_string(level) + (rated ? " rated" : ""),
                       [level, rated](World& w) {
                           playing(w, 1, level, 2);
                           if (rated) engine::Prefs::SetInt("Rating", 1);
                           GS.Current_Coins = 311;
                           GS.Current_XP = 40;
                           GS.customersServed = 21;
                           GS.dishesServed = 30;
                           if (RestaurantManager* m = RestaurantManager::instance.get()) m->showGameWinPopup();
                           run(w, 6);
                       }});
    // The extra-time offer for each way of losing, each on a level that loses that way (its text and icon
    // change with it), and the lose screen once no chance is left.
    struct Loss {
        std::string name;
        int level, type;
        bool final;
    };
    for (const Loss& l : {Loss{"Restaurant1 lose", 6, 0, false}, Loss{"Restaurant1 lose customers out", 6, 1, false},
                          Loss{"Restaurant1 lose time out", 16, 2, false}, Loss{"Restaurant1 lose burned", 15, 3, false},
                          Loss{"Restaurant1 lose customer left", 13, 4, false},
                          Loss{"Restaurant1 lost level 25", 25, 1, true}})
        out.push_back({l.name, [l](World& w) {
                           playing(w, 1, l.level, 2);
                           GS.gameLoseType = l.type;
                           GS.NoMoreChances = l.final;
                           if (RestaurantManager* m = RestaurantManager::instance.get()) m->showGameLosePopup();
                           run(w, 6);
                       }});
    // The pre-play popup of a restaurant the player has opened shows its play and upgrade buttons too.
    out.push_back({"Map+Game/PrePlay of an open restaurant", [](World& w) {
                       engine::Prefs::SetInt("UnlockedRestaurant", 1);
                       loadAt(w, "Map", 1, 1);
                       popupOn(w, "Game/PrePlay");
                   }});
    // The lock popup of every locked restaurant as a tap on it opens it, each with its own name as the title,
    // and with its longest message (the one a tap on the gem button without the gems writes).
    for (int r = 2; r <= 8; ++r)
        out.push_back({"Map lock restaurant " + std::to_string(r), [r](World& w) {
                           engine::Prefs::SetInt("UnlockedRestaurant", 1);
                           engine::Prefs::SetInt("TemporaryCurrentRestaurant", r);
                           loadAt(w, "Map", 1, 1);
                           popupOn(w, "Game/UnlockRestaurant");
                           if (Node* gems = w.find("Canvas/UnlockRestaurant/Panel/OpenNewRestaurantBtn"))
                               w.tapNode(gems);
                           run(w, 0.5);
                       }});
    for (const std::string& path : world.templatePaths()) {
        if (kNotScreens.count(path) || path.rfind("Customers/", 0) == 0) continue;
        if (kLevelPopups.count(path))
            out.push_back({"Restaurant1+" + path, [path](World& w) {
                               playing(w, 1, 6, 2);
                               popupOn(w, path);
                           }});
        else if (path == "Game/InteriorUpgradePopup")
            out.push_back({"InteriorUpgrade+" + path, [path](World& w) {
                               loadAt(w, "InteriorUpgrade", 1, 1);
                               popupOn(w, path);
                           }});
        else
            out.push_back({"Map+" + path, [path](World& w) {
                               loadAt(w, "Map", 1, 1);
                               popupOn(w, path);
                           }});
    }
    return out;
}

void show(World& w, const Screen& s) {
    // An advert a screen before called up outlives its scene: it would cover every screen after it.
    std::vector<HouseAdvert*> adverts;
    for (Node* r : w.roots()) r->getComponentsInChildren<HouseAdvert>(adverts, true);
    for (HouseAdvert* a : adverts) a->node()->destroy();
    // Each screen from a fresh profile, so that what one screen stores shows on none after it.
    engine::Prefs::DeleteAll();
    engine::Random::seed(1);
    engine::Services::lives().setLives(5);
    s.show(w);
}

bool writeGallery(GameApp& app, const std::string& dir, int w, int h, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot make " + dir + ": " + ec.message();
        return false;
    }
    auto renderer = engine::createSoftwareRenderer(w, h, app.paths().assets);
    std::string html = "<!doctype html>\n<meta charset=\"utf-8\">\n<title>Sizzlemoor: every screen</title>\n"
                       "<style>body{font-family:sans-serif;background:#222;color:#eee}figure{display:inline-block;"
                       "margin:8px}img{width:480px;border:1px solid #555}</style>\n<h1>Every screen</h1>\n";
    int i = 0;
    for (const Screen& s : screens(app.world())) {
        show(app.world(), s);
        app.world().render(*renderer);
        std::string file;
        for (char c : s.name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
        char num[16];
        std::snprintf(num, sizeof num, "%02d-", ++i);
        file = num + file + ".png";
        if (!renderer->saveFrame(dir + "/" + file, &error)) return false;
        html += "<figure><a href=\"" + file + "\"><img src=\"" + file + "\" alt=\"" + s.name + "\"></a><figcaption>" +
                s.name + "</figcaption></figure>\n";
    }
    std::ofstream(dir + "/index.html") << html;
    return true;
}

} // namespace layout
