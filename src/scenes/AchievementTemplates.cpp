// The achievements screen "Game/Achievements", the fortune wheel "Game/Wheel", the experience flight
// "Game/XpEffect".
#include "data/GameConstant.h"
#include "level/customers/StarEffect.h"
#include "meta/AchievementWarning.h"
#include "meta/Achievements.h"
#include "meta/Needle.h"
#include "meta/Spinner.h"
#include "platform/Localisation.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

#include <cmath>

namespace {

using engine::Node;
using engine::Vec2;

std::string tr(const std::string& term) {
    return engine::Localisation::translate(term);
}

// The small scale is set before the tween starts, so the node is not first seen at full size.
// OutBack overshoots the final scale a little before it settles there.
void popIn(Node* n) {
    n->localScale = {0.6f, 0.6f};
    n->world().tweens().scale(n, {1, 1}, 0.35f).setEase(engine::Ease::OutBack);
}

/// A panel with a ribbon of a fixed size, for panels wider than the kit's ribbon suits.
Node* widePanel(Node* root, const std::string& title, Vec2 size) {
    // The kit gets an empty title because the ribbon and the title are added below at their own
    // size.
    Node* p = kit::panel(root, "Panel", "", size);
    // The longest title of every language stays on the ribbon's face.
    kit::image(p, "Ribbon", "UI/Ribbon", {0, size.y / 2 - 6}, {560, 107});
    kit::text(p, "Title", title, {0, size.y / 2}, {560 * kit::kRibbonFace, 56}, 30, kit::kCream, kit::kBrown);
    return p;
}

/// An icon with its figure to the right, as a node named name holding the text textName.
void amount(Node* parent, const std::string& name, const std::string& icon, const std::string& textName,
            Vec2 at) {
    Node* n = kit::node(parent, name, at, {90, 34});
    kit::image(n, "Icon", icon, {-26, 0}, {30, 30});
    kit::text(n, textName, "", {20, 0}, {60, 30}, 22, kit::kCream, kit::kBrown);
}

// Two columns of four. Rows are 120 apart from y = 190, so the last line is centred at -170 and
// still fits the 500 high list; a larger number would run out of it.
constexpr int kRowsPerPage = 8;

void achievementRow(Node* list, int i, Achievements* screen) {
    // Achievement 11 gets slot 3: odd, so it goes to the right column, and 3 / 2 = 1 puts it on
    // the second line, at y = 190 - 120 = 70.
    const int slot = i % kRowsPerPage;
    const Vec2 at{slot % 2 == 0 ? -285.f : 285.f, 190.f - 120.f * static_cast<float>(slot / 2)};
    Node* row = kit::node(list, AchievementWarning::key(i), at, {550, 112});
    kit::image(row, "Card", "Achievements/Row", {0, 0}, {550, 112});
    kit::image(row, "Trophy", "Achievements/Trophy", {-218, 2}, {68, 68});
    engine::Text* title = kit::text(row, "Title", tr("AchievementTitle" + std::to_string(i)), {-20, 30},
                                    {300, 30}, 20, kit::kBrown, {0, 0, 0, 0});
    title->alignment = engine::TextAlign::Left;
    Node* bar = kit::node(row, "Progress", {-40, -2}, {260, 24});
    kit::image(bar, "Back", "UI/SliderBack", {0, 0}, {260, 24});
    engine::Image* fill = kit::image(bar, "Fill", "UI/SliderFill", {0, 0}, {260, 24});
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0;
    kit::text(bar, "Value", "", {0, 0}, {250, 22}, 17, kit::kCream, kit::kBrown);
    amount(row, "Coins", "UI/Coin", "CoinsTxt", {-120, -36});
    amount(row, "Gems", "UI/Gem", "GemsTxt", {-30, -36});
    // The progress bar also holds a text named Value, so the two can be told apart only through
    // their parents.
    amount(row, "badgeXp", "UI/XP", "Value", {60, -36});
    // Listeners hold handles instead of pointers, so a tap that arrives after the screen is gone
    // does nothing.
    engine::Handle<Achievements> h(screen);
    // The three states of the claim button lie on the same spot and all start hidden, so one at
    // most should be shown at a time. Only the entry with claims set gets a listener; the other
    // two are there to be seen.
    struct Button {
        const char* name;
        const char* picture;
        Vec2 size;
        const char* label;
        bool claims;
    } buttons[] = {{"btn-claim", "UI/ButtonGreen", {150, 64}, "AchievementClaim", true},
                   {"btn-claim-off", "Achievements/ClaimOff", {150, 64}, "AchievementClaim", false},
                   {"btn-ok", "Achievements/Claimed", {66, 66}, "", false}};
    for (const Button& b : buttons) {
        engine::Button* button =
            kit::button(row, b.name, b.picture, {192, 0}, b.size, b.label[0] ? tr(b.label) : "", {});
        // The listener hands over the button's own node, which does not exist yet when kit::button
        // takes its callback, so it is added afterwards.
        if (b.claims) {
            engine::Handle<Node> self(button->node());
            button->addListener(button, [h, self] {
                if (Achievements* a = h.get()) a->processClaim(self.get());
            });
        }
        button->node()->setActive(false);
    }
    // Rows are appended in the order they are built, from 0 up, so the index in this array is the
    // achievement's number.
    screen->AchievementsArray.push_back(row);
}

// The screen component is created before the rows because each row adds itself to it and its claim
// button calls it. The pages come before the rows too, since a row is built as a child of its
// page.
void achievements(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = widePanel(&root, tr("AchievementsTitle"), {1200, 660});
    Node* list = kit::node(p, "List", {0, 0}, {1160, 500});
    auto* screen = root.addComponent<Achievements>();
    // Rounds up, so a part-filled page still counts: 17 achievements give (17 + 7) / 8 = 3 pages,
    // and 16 give 2.
    const int pages = (AchievementWarning::count + kRowsPerPage - 1) / kRowsPerPage;
    std::vector<Node*> pageNodes;
    for (int i = 0; i < pages; ++i)
        pageNodes.push_back(kit::node(list, "Page" + std::to_string(i + 1), {0, 0}, {1160, 500}));
    // Integer division picks the page: achievement 7 is the last row of the first page and 8 opens
    // the second.
    for (int i = 0; i < AchievementWarning::count; ++i)
        achievementRow(pageNodes[static_cast<size_t>(i / kRowsPerPage)], i, screen);
    engine::Handle<Achievements> h(screen);
    kit::text(p, "PageLabel", "", {0, -264}, {160, 36}, 26, kit::kBrown, {0, 0, 0, 0});
    kit::button(p, "PreviousPage", "Map/PagePrevious", {-130, -266}, {55, 70}, "", [h] {
        if (Achievements* a = h.get()) a->turnPage(-1);
    });
    kit::button(p, "NextPage", "Map/PageNext", {130, -266}, {55, 70}, "", [h] {
        if (Achievements* a = h.get()) a->turnPage(1);
    });
    // The pages share one position, so the screen gets them in order to turn between them; two
    // shown at once would overlap.
    for (Node* page : pageNodes)
        screen->Pages.push_back(page);
    kit::button(p, "CloseBtn", "UI/Close", {566, 300}, {72, 72}, "", [h] {
        if (Achievements* a = h.get()) a->closePopup();
    });
    popIn(p);
}

// Up to three pictures and a figure. Icons left out of an entry are null, and the counting loops
// stop at the first null or at three, so an entry must fill its icons from the front.
struct SectorLook {
    const char* icons[3];
    const char* label;
};
// Sector "1" to "7", as the wheel's prizes are.
const SectorLook kSectors[spinner::sectors] = {
    {{"UI/Gem"}, "3"},
    {{"UI/Coin"}, "200"},
    {{"Kitchen/NoBurnShield", "Game/BoosterProfit", "Game/BoosterFastCook"}, "+1"},
    {{"UI/Gem", "UI/Coin"}, "3 + 100"},
    {{"Game/BoosterFastCook"}, "+1"},
    {{"UI/Gem"}, "5"},
    {{"UI/Coin"}, "100"},
};

/// One prize's look: its icons side by side over its figure.
void prizeLook(Node* n, const SectorLook& s, float icon, float font) {
    int count = 0;
    while (count < 3 && s.icons[count])
        ++count;
    for (int k = 0; k < count; ++k) {
        // Centres the row on x = 0. Two icons of size 80 get factors -0.5 and 0.5 and a step of
        // 72, so they stand at -36 and 36; a single icon stands at 0.
        const float x = (static_cast<float>(k) - (count - 1) / 2.f) * icon * 0.9f;
        kit::image(n, "Icon" + std::to_string(k + 1), s.icons[k], {x, icon * 0.3f}, {icon, icon});
    }
    kit::text(n, "Amount", s.label, {0, -icon * 0.55f}, {icon * 3, font * 1.3f}, font, kit::kCream,
              kit::kBrown);
}

/// A prize on the wheel at angle a (radians clockwise from the top): icons towards the rim, side by side
/// across the sector, and the figure towards the hub, so each reads the same wherever the wheel stops.
void prizeOnWheel(Node* n, const SectorLook& s, float a, float radius) {
    // Two unit vectors: one from the hub to the rim, the other a quarter turn clockwise from it.
    // At the top (a = 0) they are (0, 1) and (1, 0), so the icons spread from left to right there.
    const Vec2 out{std::sin(a), std::cos(a)}, across{std::cos(a), -std::sin(a)};
    int count = 0;
    while (count < 3 && s.icons[count])
        ++count;
    // Three icons of size 34 span about 99 units across the sector; at 42 they would need about
    // 122.
    const float icon = count > 2 ? 34.f : 42.f;
    for (int k = 0; k < count; ++k) {
        const float t = (static_cast<float>(k) - (count - 1) / 2.f) * icon * 0.95f;
        kit::image(n, "Icon" + std::to_string(k + 1), s.icons[k],
                   {out.x * radius * 0.16f + across.x * t, out.y * radius * 0.16f + across.y * t},
                   {icon, icon});
    }
    kit::text(n, "Amount", s.label, {-out.x * radius * 0.14f, -out.y * radius * 0.14f}, {110, 30}, 23,
              kit::kCream, kit::kBrown);
}

// Builds the wheel's nodes, then hands the spinner those it has to control: the pointer, the
// sound, both buttons, the message and the prize popup. A part that is built but not assigned to
// its field stays out of the spinner's reach.
void wheel(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = widePanel(&root, tr("WheelTitle"), {940, 620});
    constexpr float kRadius = 200;
    Node* disc = kit::node(p, "Wheel", {-190, -50}, {2 * kRadius, 2 * kRadius});
    disc->addComponent<engine::Image>("Wheel/Wheel")->raycastTarget = false;
    // Sectors are named from 1 while the table is indexed from 0, hence the s - 1. They are
    // children of the disc, so they turn with it.
    for (int s = 1; s <= spinner::sectors; ++s) {
        // Sector s is centred at (s - 0.5) sevenths of a turn clockwise from the top.
        const float a = (static_cast<float>(s) - 0.5f) * 6.2831853f / spinner::sectors;
        // With seven sectors, the first has a = 0.449, and its node lies 0.6 * 200 = 120 from the
        // hub, at about (52, 108).
        Node* sector = kit::node(disc, std::to_string(s),
                                 {0.6f * kRadius * std::sin(a), 0.6f * kRadius * std::cos(a)}, {90, 90});
        prizeOnWheel(sector, kSectors[s - 1], a, kRadius);
    }
    kit::image(disc, "Hub", "Wheel/Hub", {0, 0}, {80, 80});
    // The pointer belongs to the panel, not to the disc, so a turn of the disc does not carry it
    // along. Its centre is at y = -50 + 200 + 12 = 162, just above the rim at 150.
    Node* pointer = kit::node(p, "NeedleObj", {-190, -50 + kRadius + 12}, {50, 68});
    pointer->addComponent<engine::Image>("Wheel/Needle")->raycastTarget = false;
    auto* spin = disc->addComponent<spinner>();
    auto* nd = pointer->addComponent<needle>();
    // The spinner and the needle refer to each other, so both components are created before either
    // link is set.
    nd->_spinner = spin;
    spin->needleObj = pointer;
    auto* sound = disc->addComponent<engine::AudioSource>();
    sound->clip = "Sound/sound_clickCoin";
    sound->loop = true;
    spin->sound = sound;

    engine::Text* info =
        kit::text(p, "Info", tr("WheelInfo"), {230, 120}, {360, 110}, 24, kit::kBrown, {0, 0, 0, 0});
    info->wrap = true;
    engine::Handle<spinner> h(spin);
    engine::Button* buy = kit::button(p, "SpinWheel", "UI/ButtonGreen", {230, -20}, {250, 94}, "", [h] {
        if (spinner* s = h.get()) s->SpinWheel();
    });
    kit::image(buy->node(), "Video", "Unlock/Video", {-84, 2}, {50, 50});
    kit::text(buy->node(), "Text", tr("WheelSpin"), {30, 4}, {160, 60}, 30);
    buy->node()->setActive(false); // shown once the opening spin has stopped
    spin->buyBtn = buy->node();
    engine::Text* message =
        kit::text(p, "Message", "", {230, -130}, {380, 80}, 22, {0.75f, 0.1f, 0.05f, 1}, {0, 0, 0, 0});
    message->wrap = true;
    spin->Message = message->node();
    engine::Handle<Node> self(&root);
    engine::Button* close = kit::button(p, "CloseBtn", "UI/Close", {440, 280}, {72, 72}, "", [self] {
        if (Node* n = self.get()) n->destroy();
    });
    // Nothing in this builder shows the button again; the spinner receives its node for that.
    close->node()->setActive(false);
    spin->closeBtn = close->node();

    // Hangs from the root beside the wheel's panel, so the opening pop does not scale it. Collect
    // hides the popup without destroying it, which lets the same one serve another spin.
    Node* congrats = kit::node(&root, "CongratsPopup", {0, 0}, {1280, 720});
    kit::dim(congrats, 0.4f);
    Node* cp = kit::panel(congrats, "Panel", tr("WheelWon"), {480, 340});
    Node* rewards = kit::node(congrats, "Rewards", {0, 10}, {300, 160});
    // Every prize look is stacked on the same spot under the number its sector has on the wheel,
    // so the won one can be found by name.
    for (int s = 1; s <= spinner::sectors; ++s)
        prizeLook(kit::node(rewards, std::to_string(s), {0, 0}, {300, 160}), kSectors[s - 1], 80, 40);
    engine::Handle<Node> popup(congrats);
    kit::button(cp, "Collect", "UI/ButtonGreen", {0, -120}, {220, 80}, tr("WheelCollect"), [popup] {
        if (Node* n = popup.get()) n->setActive(false);
    });
    congrats->setActive(false);
    spin->CongratsPopup = congrats;
    popIn(p);
}

} // namespace

namespace scenes {

// Each name is tied to a function that fills a given root node. For the experience flight,
// StarEffect sits on the picture's own node and not on the root.
void registerAchievementTemplates(engine::World& w) {
    w.registerTemplate("Game/Achievements", achievements);
    w.registerTemplate("Game/Wheel", wheel);
    w.registerTemplate("Game/XpEffect", [](Node& root) {
        kit::image(&root, "Xp", "UI/XP", {0, 0}, {48, 48})->node()->addComponent<StarEffect>();
    });
}

} // namespace scenes
