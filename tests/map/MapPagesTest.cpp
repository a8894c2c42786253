// The map's two pages (which one opens, the page turn, and a layout whose labels stay readable) and the
// characters idling on it, with their action animation on its schedule.
#include "MapFixture.h"

#include "map/MapCharacterAnimator.h"
#include "platform/Button.h"
#include "platform/SkeletonAnimation.h"
#include "platform/Text.h"
#include "scenes/CharacterRigs.h"

#include <cctype>
#include <vector>

using engine::Prefs;

namespace {

struct MapPages : MapFixture {
    // Must run before loadMap, since the opening page follows from these values. Restaurant r
    // becomes both the current and the highest unlocked one, so standAt(8) opens everything while
    // standAt(1) leaves the rest locked.
    void standAt(int r) {
        Prefs::SetInt("currentRestaurant", r);
        Prefs::SetInt("currentRestaurantLevel", 1);
        Prefs::SetInt("UnlockedRestaurant", r);
        Prefs::SetInt("AlreadyStarted", 1);
    }
    // A node under a hidden parent counts as hidden, and so does a path that does not exist. A
    // check that something is not shown therefore proves little unless the same path is expected
    // to be shown elsewhere.
    bool shown(const std::string& page) const {
        engine::Node* n = canvas->find(page);
        return n && n->activeInHierarchy();
    }
};

// Restaurants 3 and 4 are the two sides of the page boundary; 1 and 8 are the far ends.
TEST_F(MapPages, TheCurrentRestaurantChoosesThePageThatOpens) {
    const struct {
        int restaurant;
        bool second;
    } cases[] = {{1, false}, {3, false}, {4, true}, {8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restaurant);
        standAt(c.restaurant);
        loadMap();
        EXPECT_EQ(shown("World1"), !c.second);
        EXPECT_EQ(shown("World2"), c.second);
        // A restaurant on the hidden page would be inactive through its parent, so this also
        // proves that the restaurant belongs to the page that opened.
        std::string path = std::string(c.second ? "World2" : "World1") + "/Restaurants/Restaurant" +
                           std::to_string(c.restaurant);
        EXPECT_TRUE(shown(path)) << "the current restaurant is on the page shown";
    }
}

// The handlers are called directly, without hit testing, so this covers what the arrows do and not
// whether they can be reached. Restaurant6 is expected to show although only restaurant 1 is
// unlocked: turning the page does not depend on progress.
TEST_F(MapPages, TheArrowsTurnToTheOtherPageAndBack) {
    standAt(1);
    loadMap();
    engine::Button* next = canvas->find("World1/NextWorld")->getComponent<engine::Button>();
    ASSERT_NE(next, nullptr);
    next->onTap();
    frames(1);
    EXPECT_FALSE(shown("World1"));
    EXPECT_TRUE(shown("World2"));
    EXPECT_TRUE(shown("World2/Restaurants/Restaurant6"));
    canvas->find("World2/PreviousWorld")->getComponent<engine::Button>()->onTap();
    frames(1);
    EXPECT_TRUE(shown("World1"));
    EXPECT_FALSE(shown("World2"));
}

/// A rectangle of the canvas in reference pixels (origin at the centre, y up).
struct Box {
    std::string what;
    float left, right, bottom, top;
    // The comparisons are strict, so boxes that merely touch do not overlap: one ending at 10 and
    // another starting at 10 are clear of each other.
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

/// A generous width for a bold label: capitals and digits wider than the font's own, so that a box
/// that clears its neighbours here clears them on screen too.
float labelWidth(const engine::Text& t) {
    // Widths add up in units of the font size. "Level 25" gives 0.78 for the L, 2.48 for four
    // small letters, 0.35 for the space and 1.56 for two digits, 5.17 in all; with the outline it
    // is 5.33, or about 107 pixels at font size 20.
    float em = 0;
    // Read as unsigned char because isupper and isdigit are undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    for (unsigned char ch : t.text) {
        if (ch == ' ')
            em += 0.35f;
        else if (std::isupper(ch) || std::isdigit(ch))
            em += 0.78f;
        else
            em += 0.62f;
    }
    return (em + 0.16f) * t.fontSize; // and the outline on both sides
}

/// What a player reads or taps on the shown page: every label, the PLAY button, the page arrow and the
/// characters, each where it is drawn.
/// Where a node is drawn under the canvas: its rectangle, or for a text the part its letters cover.
Box boxOf(engine::Node* canvas, engine::Node* n, const std::string& what) {
    // Climbs from the node to just below the canvas, applying each ancestor's scale and then its
    // offset. A node at x 10 under a parent at x 100 with scale 2 ends at 100 + 10 * 2 = 120. The
    // node's own scale affects only its size, because x and y are still zero on the first turn.
    float x = 0, y = 0, sx = 1, sy = 1;
    for (engine::Node* a = n; a && a != canvas; a = a->parent()) {
        x = a->localPosition.x + x * a->localScale.x;
        y = a->localPosition.y + y * a->localScale.y;
        sx *= a->localScale.x;
        sy *= a->localScale.y;
    }
    float w = n->size.x * sx, h = n->size.y * sy;
    // The node's position is taken as the centre of its rectangle. This left edge also serves
    // left-aligned text, which is why only the other two alignments are handled below.
    float left = x - w / 2;
    if (const auto* t = n->getComponent<engine::Text>()) {
        // The letters replace the node's width, wherever the alignment puts them. In a rectangle
        // from -100 to 100, letters 80 wide cover -100 to -20 when left-aligned, -40 to 40 when
        // centred and 20 to 100 when right-aligned. Text wider than its rectangle spills out, and
        // the box shows it.
        float letters = labelWidth(*t) * sx;
        if (t->alignment == engine::TextAlign::Center) left = x - letters / 2;
        if (t->alignment == engine::TextAlign::Right) left = x + w / 2 - letters;
        w = letters;
        // One line of text is assumed, 1.2 font sizes high and centred on the node; a wrapped
        // label would be measured too low.
        h = t->fontSize * 1.2f * sy;
    }
    return {what, left, left + w, y - h / 2, y + h / 2};
}

/// What a player reads or taps on the shown page: every label, the PLAY button, the page arrow and the
/// characters.
std::vector<Box> readableBoxes(engine::Node* canvas, engine::Node* page) {
    std::vector<Box> out;
    // Hidden labels are left out, so a caller that wants every level label measured must first
    // unlock every restaurant. Each child here needs both a Name and a LevelLabel, as the lookup
    // is used without a null check.
    for (auto& r : page->find("Restaurants")->children())
        for (const char* label : {"Name", "LevelLabel"})
            if (engine::Node* n = r->find(label); n->activeInHierarchy())
                out.push_back(boxOf(canvas, n, r->name + "/" + label));
    // Picks direct children by name: a "Character" prefix for the figures, "World" anywhere in the
    // name for the arrow, as in NextWorld. A new tappable item with another name is not measured
    // until it is added here.
    for (auto& c : page->children())
        if (c->name.rfind("Character", 0) == 0 || c->name.find("World") != std::string::npos)
            out.push_back(boxOf(canvas, c.get(), c->name));
    // The PLAY button hangs on the canvas and not on a page, so it is added for whichever page is
    // measured.
    out.push_back(boxOf(canvas, canvas->find("PlayBtn"), "PlayBtn"));
    return out;
}

// Compares each pair once, so seven boxes make 21 checks. EXPECT rather than ASSERT lets one run
// report every collision.
void expectNoOverlap(const std::vector<Box>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << boxes[i].what << " overlaps " << boxes[j].what;
}

TEST_F(MapPages, OnBothPagesTheLabelsStayOnScreenAndClearOfEachOtherTheButtonsAndCharacters) {
    standAt(8); // every restaurant open, so that every level label shows
    loadMap();
    // World2 comes first because standing at restaurant 8 opens it. World1 is then reached by its
    // arrow, without a second load.
    for (const char* name : {"World2", "World1"}) {
        SCOPED_TRACE(name);
        if (!shown(name)) {
            canvas->find("World2/PreviousWorld")->getComponent<engine::Button>()->onTap();
            frames(1);
        }
        ASSERT_TRUE(shown(name));
        engine::Node* page = canvas->find(name);
        // Written straight into the text components, with no frame between this and the measuring,
        // so the map has no chance to put the real level back.
        for (auto& r : page->find("Restaurants")->children())
            r->find("LevelLabel")->getComponent<engine::Text>()->text = "Level 25"; // the widest it reads
        std::vector<Box> boxes = readableBoxes(canvas, page);
        // Guards against an empty pass: if renamed nodes dropped out of the collection, the checks
        // below would have little left to compare.
        ASSERT_GE(boxes.size(), 7u);
        const engine::Node* wallet = bar->node();
        // The upper limit is the bottom edge of the wallet bar, not of the canvas: a bar centred
        // at y 500 and 80 high would put it at 460. This reads the bar's local position directly,
        // so it relies on the bar being an unscaled child of the canvas.
        const Box screen{"screen", -canvas->size.x / 2, canvas->size.x / 2, -canvas->size.y / 2,
                         wallet->localPosition.y - wallet->size.y / 2};
        for (const Box& a : boxes)
            EXPECT_TRUE(a.left >= screen.left && a.right <= screen.right && a.bottom >= screen.bottom &&
                        a.top <= screen.top)
                << a.what << " leaves the screen or runs under the wallet bar";
        expectNoOverlap(boxes);
    }
}

TEST_F(MapPages, TheWalletBarHasRoomForTheWidestFiguresOfALongGame) {
    loadMap();
    // The wallet shows amounts of up to five characters ("2147M"); experience is not shortened.
    const struct {
        const char* path;
        const char* widest;
    } figures[] = {{"CoinsContainer/CoinsText", "2147M"},
                   {"GemsContainer/GemsText", "2147M"},
                   {"PinkGemsContainer/PinkGemsText", "2147M"},
                   {"LivesContainer/LivesTimer", "59:59"},
                   {"XpContainer/XpText", "123456/420500"}};
    std::vector<Box> boxes;
    for (const auto& f : figures) {
        engine::Node* n = bar->node()->find(f.path);
        ASSERT_NE(n, nullptr) << f.path;
        // The widest text is set directly and measured without running a frame, so no wallet
        // refresh can replace it.
        n->getComponent<engine::Text>()->text = f.widest;
        boxes.push_back(boxOf(canvas, n, f.path));
    }
    for (const char* icon : {"CoinsContainer/CoinsImg", "GemsContainer/GemsImg",
                             "PinkGemsContainer/PinkGemsImg", "LivesContainer/LivesImg", "XpContainer/XpImg"})
        boxes.push_back(boxOf(canvas, bar->node()->find(icon), icon));
    // The levels button lies outside the bar, directly on the canvas, but must stay clear of the
    // figures too.
    boxes.push_back(boxOf(canvas, canvas->find("LevelsBtn"), "LevelsBtn"));
    // Only the left and right edges are tested against the screen; vertical clashes show up only
    // as overlaps between boxes.
    for (const Box& b : boxes)
        EXPECT_TRUE(b.left >= -canvas->size.x / 2 && b.right <= canvas->size.x / 2)
            << b.what << " leaves the screen";
    expectNoOverlap(boxes);
}

// Puts one character with a chosen schedule into a loaded map and follows it by its own clock.
// Both pointers belong to the last placed node and are dead once it is destroyed.
struct MapCharacters : MapFixture {
    engine::SkeletonAnimation* skel = nullptr;
    MapCharacterAnimator* anim = nullptr;
    float clock = 0;

    void SetUp() override {
        MapFixture::SetUp();
        loadMap();
    }
    // All settings are made before a frame runs, so the animator's first step already sees them.
    // Pass either a fixed interval or a lo to hi range, with zeros for the other. The clock
    // restarts here, so times given to runTo count from this call.
    void place(const std::string& action, float fixed, float lo, float hi) {
        engine::Node* n = world.createNode("Guest");
        skel = n->addComponent<engine::SkeletonAnimation>(scenes::customerRig(1));
        anim = n->addComponent<MapCharacterAnimator>();
        anim->idleAnimName = "Idle";
        anim->switchAnimName = action;
        anim->switchAnimFixedInterval = fixed;
        anim->switchAnimMinInterval = lo;
        anim->switchAnimMaxInterval = hi;
        clock = 0;
    }
    /// Runs frames until the clock of the character reaches t seconds.
    void runTo(float t) {
        // t is an absolute time, not a duration, and a time already passed runs nothing. The clock
        // can overshoot by up to a frame, about 0.017 s, which is why the tests look 0.05 to 0.1 s
        // away from an expected change.
        while (clock < t) {
            frames(1);
            clock += kFrame;
        }
    }
    std::string playing() const { return skel->currentAnimation(0); }
};

TEST_F(MapCharacters, AFixedIntervalPlaysTheActionOnEachPeriodAndReturnsToIdle) {
    place("Hello", 3, 0, 0);
    runTo(0.05f);
    EXPECT_GE(anim->idleDelay(), 0.f);
    EXPECT_LT(anim->idleDelay(), 1.f);
    // Idle may start up to one second late, so 1.05 s is the earliest point at which it must be
    // playing whatever delay was drawn.
    runTo(1.05f);
    EXPECT_EQ(playing(), "Idle");
    EXPECT_TRUE(skel->current(0)->loop);
    runTo(2.9f);
    EXPECT_EQ(playing(), "Idle") << "the first action waits one whole period";
    runTo(3.1f);
    EXPECT_EQ(playing(), "Hello");
    EXPECT_FALSE(skel->current(0)->loop);
    float length = skel->current(0)->duration();
    // The action has to end well before the next one is due: with a length just under 2.5 s the
    // idle check falls before 5.7 s, and the second action starts at 6 s.
    ASSERT_LT(length, 2.5f);
    runTo(3.1f + length + 0.1f);
    EXPECT_EQ(playing(), "Idle");
    EXPECT_TRUE(skel->current(0)->loop);
    runTo(6.1f);
    EXPECT_EQ(playing(), "Hello") << "and again one period later";
}

// The delays are random, so the test reads them once and derives its times from them. With a first
// delay of 4.5 and a period of 5, the action is due at 4.5 and 9.5 s and is looked for 0.1 s
// either side. A period drawn again after each action would miss the second check.
TEST_F(MapCharacters, ADrawnScheduleStaysInItsRangeAndIsKept) {
    place("Happy", 0, 4, 6);
    runTo(0.05f);
    float first = anim->firstActionDelay();
    float period = anim->actionPeriod();
    EXPECT_GE(first, 4.f);
    EXPECT_LE(first, 6.f);
    EXPECT_GE(period, 4.f);
    EXPECT_LE(period, 6.f);
    runTo(first - 0.1f);
    EXPECT_EQ(playing(), "Idle");
    runTo(first + 0.1f);
    EXPECT_EQ(playing(), "Happy");
    runTo(first + period - 0.1f);
    EXPECT_NE(playing(), "Happy") << "the one-shot gave way to idle before the next turn";
    runTo(first + period + 0.1f);
    EXPECT_EQ(playing(), "Happy");
}

// The first case has a valid interval but no animation name; the other two have a name but only
// one end of the range. A period of 0 is how the animator reports that it has no schedule.
TEST_F(MapCharacters, WithoutAnActionOrAFullRangeTheCharacterOnlyIdles) {
    const struct {
        const char* what;
        const char* action;
        float fixed, lo, hi;
    } cases[] = {{"no action", "", 2, 0, 0}, {"no maximum", "Hello", 0, 2, 0}, {"no minimum", "Hello", 0, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.action, c.fixed, c.lo, c.hi);
        runTo(1.1f);
        EXPECT_EQ(playing(), "Idle");
        EXPECT_EQ(anim->actionPeriod(), 0.f);
        // Twelve seconds is six times the longest interval given, so an action scheduled by
        // mistake would have had several turns by then.
        runTo(12);
        EXPECT_EQ(playing(), "Idle");
        anim->node()->destroy();
        // Lets the destroyed guest go before the next case creates another node of the same name.
        frames(1);
    }
}

} // namespace
