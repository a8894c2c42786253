// Popups and effects created by resource path under the canvas.
#include "audio/SoundManager.h"
#include "map/MissionPopup.h"
#include "map/PrePlayPopup.h"
#include "platform/Slider.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace {

using engine::Node;

// Plays the button sound when a SoundManager instance exists and does nothing otherwise, so the
// handlers below can call it without a check of their own. They call it first, before the node
// that holds the button is destroyed.
void click() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

/// Popups grow in from a little below full size.
void popIn(Node* n, bool realTime = false) {
    // The small scale is set before the tween is made, so the growth starts at 0.6 and not from
    // full size. OutBack runs slightly past 1 before it settles, so a popup is for a moment a
    // little larger than its final size.
    n->localScale = {0.6f, 0.6f};
    n->world().tweens().scale(n, {1, 1}, 0.35f).setEase(engine::Ease::OutBack).realTime(realTime);
}

// The parent carries the button and the popup is what the tap destroys. They are separate so that
// a button on the panel can take away the whole root, dimming included.
void closeButton(Node* parent, Node* popup, engine::Vec2 pos) {
    // The handler keeps a handle and not the raw pointer, because the popup may be gone by the
    // time it runs; get() then gives null and the tap does nothing.
    engine::Handle<Node> target(popup);
    kit::button(parent, "Close", "UI/Close", pos, {72, 72}, "", [target] {
        click();
        if (Node* p = target.get()) p->destroy();
    });
}

void loading(Node& root) {
    root.size = {1280, 720};
    root.sortingOrder = 1000; // above every popup of the scene it covers
    // The background takes the raycasts itself, so taps on the loading screen don't reach the
    // scene it covers.
    root.addComponent<engine::Image>("Loading/Background")->raycastTarget = true;
    kit::image(&root, "Logo", "Loading/Logo", {0, 90}, {720, 260});
    // Shares the logo's centre at (0, 90) and is made after it, so the text is drawn over the
    // picture.
    kit::text(&root, "Title", "SIZZLEMOOR", {0, 90}, {600, 90}, 72, kit::kCream, kit::kBrown);
    Node* slider = kit::node(&root, "Slider", {0, -170}, {520, 32});
    kit::image(slider, "Back", "UI/SliderBack", {0, 0}, {520, 32});
    kit::image(slider, "Fill", "UI/SliderFill", {0, 0}, {520, 32});
    slider->addComponent<engine::Slider>()->setEnabled(false); // shows progress; not for the player to drag
    kit::text(&root, "LoadingText", "", {0, -240}, {1100, 60}, 30, kit::kCream, kit::kBrown);
}

/// Pops a child of the popup in as if it sat on the centred panel: it grows out of the panel's centre.
void popInOnPanel(Node* n) {
    // The resting place is read before the node is moved, as it is the tween's goal. The factor
    // 0.6, the 0.35 seconds and the OutBack ease have to match popIn, or position and scale drift
    // apart while growing. The coins of the level-up popup, resting at (-110, -60), start at (-66,
    // -36); z is left alone.
    engine::Vec3 place = n->localPosition;
    n->localPosition = {place.x * 0.6f, place.y * 0.6f, place.z};
    n->world().tweens().moveLocal(n, place, 0.35f).setEase(engine::Ease::OutBack);
    popIn(n);
}

void levelUp(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", "LEVEL UP!", {560, 400}, 540, 36);
    // Refers to the root and not to the panel: collecting must also remove the dimming and the
    // rewards, which are not children of the panel.
    engine::Handle<Node> self(&root);
    kit::button(p, "Collect", "UI/ButtonGreen", {0, -150}, {220, 82}, "COLLECT", [self] {
        click();
        if (Node* n = self.get()) n->destroy();
    });
    // Only the panel is scaled, and its button with it. The dimming hangs on the root and keeps
    // its full size from the first frame; scaling the root would shrink it too.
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
    // These three are siblings of the panel, so its growth does not carry them. Each gets its own
    // scale and move, started in the same call as the panel's so that they run together.
    for (Node* n : {level, coins, gems}) popInOnPanel(n);
}

/// One booster's panel: its picture, the lock it wears until its level, its count with the use
/// button, and the buy button with its gem price. The popup shows what applies when it opens.
void boosterPanel(Node* boosters, engine::Handle<MissionPopup> h, const char* name, const char* key,
                  const char* picture, const char* label, float x) {
    // The name is what the node is found by, while the key is what UseBooster and BuyBooster
    // receive. The two may differ: the third booster's node is "fastCooking" and its key
    // "fastCookBoost".
    Node* b = kit::node(boosters, name, {x, 0}, {220, 190});
    b->addComponent<engine::Image>("UI/Slot");
    kit::image(b, "Icon", picture, {0, 40}, {84, 84});
    kit::text(b, "Name", label, {0, -17}, {196, 30}, 20, kit::kBrown, {0, 0, 0, 0});
    kit::text(b, "currentNumber", "X0", {70, 74}, {80, 36}, 28, kit::kCream, kit::kBrown)->node()->setActive(false);
    // A string of its own, copied into both handlers, so they don't depend on the caller's pointer
    // after this function returns.
    std::string type = key;
    kit::button(b, "btn-use", "UI/ButtonGreen", {0, -62}, {150, 56}, "USE", [h, type] {
        if (MissionPopup* m = h.get()) m->UseBooster(type);
    })->node()->setActive(false);
    // Takes the same place as the use button, (0, -62) at 150 by 56, so at most one of the two
    // should be active. Both start hidden. The label is empty because the gem and the price are
    // added as children.
    Node* buy = kit::button(b, "btn-buy", "UI/ButtonBlue", {0, -62}, {150, 56}, "", [h, type] {
                    if (MissionPopup* m = h.get()) m->BuyBooster(type);
                })->node();
    kit::image(buy, "Gem", "UI/Gem", {-38, 2}, {34, 34});
    kit::text(buy, "cost", "0", {18, 2}, {70, 40}, 28, kit::kCream, kit::kBrown);
    buy->setActive(false);
    // Made last and as large as the slot, so it lies over the buttons and catches their taps.
    // Unlike the count and the two buttons it starts active: until something hides it, the booster
    // appears locked.
    Node* locker = kit::node(b, "Locker", {0, 0}, {220, 190});
    // A locked booster shows darkened under its lock and takes no tap.
    locker->addComponent<engine::Image>("", engine::Color{0, 0, 0, 0.45f})->raycastTarget = true;
    // The lock hangs on the booster's picture and leaves its name readable.
    kit::image(locker, "Lock", "Map/Lock", {0, 40}, {56, 66});
}

void missionPopup(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", "Level", {900, 620});
    // Between the goal's icon and the frame, under the ribbon; the longest goals take two lines.
    kit::text(p, "Goal", "", {50, 192}, {660, 70}, 26, kit::kBrown, {0, 0, 0, 0})->wrap = true;
    // The four icons share one spot and start hidden, so only one should be shown at a time. Their
    // offset puts them at (-330, 200) on the panel, with the right edge at -298, just left of the
    // goal text that begins at -280.
    Node* types = kit::node(p, "LevelType", {0, 270}, {72, 72});
    for (const char* icon : {"coinsIcon", "timerIcon", "noBurn", "noRun"})
        kit::image(types, icon, std::string("UI/") + icon, {-330, -70}, {64, 64})->node()->setActive(false);
    Node* stars = kit::node(p, "Stars", {0, 110}, {560, 110});
    for (int i = 1; i <= 3; ++i) {
        // The columns stand at -170, 0 and 170, and column i holds i star icons centred on it. For
        // i = 3 they sit at -34, 0 and 34, for i = 2 at -17 and 17. The division by 2.f matters:
        // in whole numbers the pair would land at 0 and 34, off centre.
        Node* s = kit::node(stars, "Star" + std::to_string(i), {(i - 2) * 170.f, 0}, {150, 110});
        for (int k = 0; k < i; ++k)
            kit::image(s, "Icon" + std::to_string(k + 1), "UI/Star", {(k - (i - 1) / 2.f) * 34, 20}, {40, 38});
        kit::text(s, "Value", "0", {0, -28}, {140, 44}, 30, kit::kGold, kit::kBrown);
    }
    // Added before the boosters because their handlers need a handle to it. At this point the
    // boosters, the message and the start button don't exist yet, so a lookup made while it is
    // being added would not find them.
    auto* popup = root.addComponent<MissionPopup>();
    engine::Handle<MissionPopup> h(popup);
    Node* boosters = kit::node(p, "Boosters", {0, -70}, {720, 190});
    // Slots 220 wide at steps of 240 leave gaps of 20 and span -350 to 350, inside the row's 720.
    // A fourth one would need a new layout.
    boosterPanel(boosters, h, "noBurnBoost", "noBurnBoost", "UI/noBurn", "NO BURN", -240);
    boosterPanel(boosters, h, "profitBoost", "profitBoost", "Game/BoosterProfit", "PROFIT x2", 0);
    boosterPanel(boosters, h, "fastCooking", "fastCookBoost", "Game/BoosterFastCook", "FAST COOK", 240);
    kit::text(p, "Message", "", {0, -185}, {760, 36}, 24, kit::kBrown, {0, 0, 0, 0})->node()->setActive(false);
    kit::button(p, "StartLevel", "UI/ButtonGreen", {0, -250}, {240, 90}, "PLAY", [h] {
        if (MissionPopup* m = h.get()) m->hideMissionPopup();
    });
    popIn(p);
}

// Shared by the won and the lost level, which differ in picture and title. It has neither a button
// nor a timer, so it stays until something else removes it.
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
        // The bursts stand at (-260, -380), (0, -290) and (260, -380): i % 2 lifts the middle one
        // by 90.
        Node* burst = kit::node(&root, "Burst" + std::to_string(i + 1), {(i - 1) * 260.f, (i % 2) * 90.f - 380}, {200, 200});
        burst->addComponent<engine::Image>("Game/Firework")->raycastTarget = false;
        burst->localScale = {0.1f, 0.1f};
        // The delays are 0, 0.25 and 0.5 seconds, so the last burst is full-grown at 0.5 + 0.9 =
        // 1.4 seconds. Until its turn comes, a burst stays at a tenth of its size.
        root.world().tweens().scale(burst, {1.2f, 1.2f}, 0.9f).setEase(engine::Ease::OutQuart).setDelay(i * 0.25f);
    }
    engine::Handle<Node> self(&root);
    // A value tween used as a timer: the effect removes itself 0.2 seconds after the last burst
    // has grown. A fourth burst would end at 1.65 seconds and be cut off, so this time has to grow
    // with the count.
    root.world().tweens().value(1.6f, &root).onComplete([self] {
        if (Node* n = self.get()) n->destroy();
    });
}

void notice(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", "YOUR PROFILE", {1000, 360});
    // Starts empty and wraps, because the text is set after creation. Its box reaches down to -60,
    // clear of the button, whose top edge is at -80.
    kit::text(p, "Message", "", {0, 20}, {900, 160}, 22, kit::kBrown, {0, 0, 0, 0})->wrap = true;
    engine::Handle<Node> self(&root);
    kit::button(p, "Ok", "UI/ButtonGreen", {0, -120}, {200, 80}, "OK", [self] {
        click();
        if (Node* n = self.get()) n->destroy();
    });
    popIn(p);
}

/// A completion bar of the restaurant popup: caption, filled bar and its percentage.
void completionBar(Node* p, const char* name, const char* caption, engine::Vec2 at) {
    Node* loader = kit::node(p, name, at, {400, 30});
    kit::text(loader, "Caption", caption, {0, 34}, {400, 30}, 22, kit::kBrown, {0, 0, 0, 0});
    kit::image(loader, "Back", "UI/BarBack", {0, 0}, {400, 30});
    auto* fill = kit::image(loader, "Fill", "UI/BarFill", {0, 0}, {400, 30});
    fill->fillMethod = engine::FillMethod::Horizontal;
    // An empty fill agrees with the "0%" caption below. The two are independent, so whoever
    // updates the bar has to set both.
    fill->fillAmount = 0;
    kit::text(loader, "Percentage", "0%", {0, 2}, {200, 26}, 20, kit::kCream, kit::kBrown);
}

/// An interior bonus: its item's picture, what it adds and a slider that shows the item's level.
void bonusSlider(Node* bonuses, const char* name, const char* picture, const char* caption, float y) {
    Node* row = kit::node(bonuses, name, {0, y}, {420, 50});
    kit::image(row, "Icon", picture, {-185, 0}, {46, 46});
    // Left-aligned from the icon, with the room the longest translation needs before the bar.
    engine::Text* label = kit::text(row, "Caption", caption, {-57, 0}, {196, 30}, 18, kit::kBrown, {0, 0, 0, 0});
    // The box runs from -155 to 41, between the icon's right edge at -162 and the slider's left
    // edge at 50. A wider caption or a longer slider would make them overlap.
    label->alignment = engine::TextAlign::Left;
    Node* slider = kit::node(row, "Slider", {130, 0}, {160, 22});
    kit::image(slider, "Back", "UI/SliderBack", {0, 0}, {160, 22});
    kit::image(slider, "Fill", "UI/SliderFill", {0, 0}, {160, 22});
    auto* s = slider->addComponent<engine::Slider>();
    s->setValue(0, false);
    s->setEnabled(false); // shows the bonus; not for the player to drag
}

void prePlay(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    // The panel gets no title of its own, since the ribbon and the title are placed by hand below.
    Node* p = kit::panel(&root, "Panel", "", {1000, 640});
    // The title, a restaurant's name and its level, stays on the ribbon's face in every language.
    kit::image(p, "Ribbon", "UI/Ribbon", {0, 300}, {660, 134});
    kit::text(p, "Title", "", {0, 306}, {660 * kit::kRibbonFace, 60}, 30, kit::kCream, kit::kBrown);
    kit::text(p, "LevelText", "", {0, 210}, {400, 56}, 42, kit::kGold, kit::kBrown); // clear of the ribbon
    // The bars are 80 apart because each caption sits 34 above its bar: the second caption's top
    // is at 109, under the first bar's lower edge at 125.
    completionBar(p, "RestaurantLoader", "LEVELS", {-230, 140});
    completionBar(p, "KitchenUpgradesLoader", "KITCHEN", {-230, 60});
    completionBar(p, "interiorUpgradesLoader", "INTERIOR", {-230, -20});
    Node* bonuses = kit::node(p, "Bonuses", {225, 60}, {420, 240});
    bonusSlider(bonuses, "BoostDishPriceSlider", "Game/PrePlayAquarium", "DISH PRICE", 90);
    bonusSlider(bonuses, "BoostCookingTimeSlider", "Game/PrePlayTables", "COOKING", 30);
    bonusSlider(bonuses, "TipsIncreaseSlider", "Game/PrePlayTV", "TIPS", -30);
    bonusSlider(bonuses, "ClientsWaitingTimeSlider", "Game/PrePlayPlants", "PATIENCE", -90);
    Node* stats = kit::node(p, "Statistics", {0, -95}, {900, 60});
    struct Stat {
        const char* name;
        // Also selects the picture: with 0 the levels icon is drawn and the star loop doesn't run.
        int stars; ///< stars drawn beside it; 0 for the completed levels
        float x;
    };
    for (const Stat& st : {Stat{"nbrCompletedLevels", 0, -330}, Stat{"nbr3StarsLevels", 3, -110},
                           Stat{"nbr2StarsLevels", 2, 110}, Stat{"nbr1StarsLevels", 1, 330}}) {
        Node* stat = kit::node(stats, st.name, {st.x, 0}, {200, 60});
        if (st.stars == 0) kit::image(stat, "Icon", "Game/PrePlayLevels", {-45, 6}, {40, 40});
        // The stars are centred on x = -45, 24 apart: three stand at -69, -45 and -21, two at -57
        // and -33, one at -45. They are 30 wide, so neighbours overlap a little.
        for (int k = 0; k < st.stars; ++k)
            kit::image(stat, "Star" + std::to_string(k + 1), "UI/Star", {-45 + (k - (st.stars - 1) / 2.f) * 24, 6},
                       {30, 29});
        kit::text(stat, "LvlNumber", "0", {40, 6}, {70, 40}, 30, kit::kBrown, {0, 0, 0, 0});
        kit::image(stat, "Back", "UI/BarBack", {0, -24}, {160, 12});
        auto* fill = kit::image(stat, "Fill", "UI/BarFill", {0, -24}, {160, 12});
        fill->fillMethod = engine::FillMethod::Horizontal;
        fill->fillAmount = 0;
    }
    struct Total {
        const char* name;
        const char* picture;
        float x;
    };
    // The columns use the same x as the statistics above, so they line up. Icon and number are
    // direct children of the panel, the icon 50 left of the column and the number 20 right: -380
    // and -310 for the coins.
    for (const Total& t : {Total{"totalCoins", "UI/Coin", -330}, Total{"totalGems", "UI/Gem", -110},
                           Total{"totalCustomerServed", "UI/CustomerIcon", 110}, Total{"totalDishServed", "UI/DishIcon", 330}}) {
        kit::image(p, std::string(t.name) + "Icon", t.picture, {t.x - 50, -165}, {44, 44});
        kit::text(p, t.name, "0", {t.x + 20, -165}, {110, 40}, 28, kit::kBrown, {0, 0, 0, 0});
    }
    auto* popup = root.addComponent<PrePlayPopup>();
    engine::Handle<PrePlayPopup> h(popup);
    // The shines sit behind their buttons, so they are made first.
    kit::image(p, "upgradeKitchenBtnShine", "Game/PrePlayShine", {-320, -250}, {300, 130})->raycastTarget = false;
    // At 300 by 130 the shine is larger than its 240 by 84 button, so it must not take taps around
    // the button's edge.
    kit::image(p, "upgradeInteriorBtnShine", "Game/PrePlayShine", {320, -250}, {300, 130})->raycastTarget = false;
    engine::Button* kitchen = kit::button(p, "upgradeKitchenBtn", "UI/ButtonOrange", {-320, -250}, {240, 84}, "KITCHEN", [h] {
        if (PrePlayPopup* pp = h.get()) pp->openKitchenUpgrades();
    });
    engine::Button* interior = kit::button(p, "upgradeInteriorBtn", "UI/ButtonBlue", {320, -250}, {240, 84}, "INTERIOR", [h] {
        if (PrePlayPopup* pp = h.get()) pp->loadInteriorUpgradeScene();
    });
    // A size at which the longest translation ("DECORACIÓN") keeps a margin to the button's ends.
    for (engine::Button* b : {kitchen, interior})
        if (Node* label = b->node()->childByName("Text"))
            if (auto* t = label->getComponent<engine::Text>()) t->fontSize = 26;
    kit::button(p, "PlayBtn", "UI/ButtonGreen", {0, -250}, {260, 96}, "PLAY", [h] {
        if (PrePlayPopup* pp = h.get()) pp->PlayGame();
    });
    // Goes through the component, not closeButton, so that PrePlayPopup decides what closing
    // involves.
    kit::button(p, "ClosePreplay", "UI/Close", {460, 280}, {72, 72}, "", [h] {
        if (PrePlayPopup* pp = h.get()) pp->ClosePreplay();
    });
    popIn(p);
}

void lifeRefillMap(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", "NO LIVES", {520, 340});
    kit::image(p, "Heart", "UI/Heart", {0, 60}, {96, 90});
    kit::nextLifeTimer(p, {0, -2});
    kit::text(p, "Message", "Wait for a life to come back, then play on.", {0, -70}, {460, 80}, 24, kit::kBrown,
              {0, 0, 0, 0})->wrap = true;
    // The button sits on the panel and grows in with it, but destroys the root.
    closeButton(p, &root, {230, 140});
    popIn(p);
}

/// Asked by the back key on the map: leave the game or stay.
void quitGame(Node& root) {
    root.size = {1280, 720};
    kit::dim(&root);
    Node* p = kit::panel(&root, "Panel", "QuitTitle", {560, 320}, 540, 36);
    kit::text(p, "Message", "QuitMessage", {0, 30}, {480, 80}, 26, kit::kBrown, {0, 0, 0, 0})->wrap = true;
    engine::Handle<Node> self(&root);
    kit::button(p, "closePopup", "UI/ButtonGreen", {-125, -90}, {220, 84}, "QuitStay", [self] {
        click();
        if (Node* n = self.get()) n->destroy();
    });
    // Leaving doesn't destroy the popup; it only asks the world to quit. The world is reached
    // through the node, so the handle is checked here as well.
    kit::button(p, "Quit", "UI/ButtonRed", {125, -90}, {220, 84}, "QuitLeave", [self] {
        click();
        if (Node* n = self.get()) n->world().requestQuit();
    });
    popIn(p);
}

} // namespace

namespace scenes {

// Ties each resource path to the function that fills the new root node. The path is the only link
// between a popup and the code that creates it, so it must be changed in both places together.
void registerPopupTemplates(engine::World& w) {
    w.registerTemplate("Game/QuitGame", quitGame);
    registerEffectTemplates(w);
    w.registerTemplate("Game/Loading", loading);
    w.registerTemplate("Game/LevelUp", levelUp);
    w.registerTemplate("Game/MissionPopup", missionPopup);
    // The lambdas fit banner, with its picture and title, to the single-node form a template
    // takes.
    w.registerTemplate("Game/PreWin", [](Node& root) { banner(root, "Game/PreWinBanner", "WELL DONE!"); });
    w.registerTemplate("Game/PreLose", [](Node& root) { banner(root, "Game/PreLoseBanner", "OH NO!"); });
    w.registerTemplate("Game/fireworks", fireworks);
    w.registerTemplate("Game/Notice", notice);
    w.registerTemplate("Game/PrePlay", prePlay);
    w.registerTemplate("Game/LifeRefillMap", lifeRefillMap);
}

} // namespace scenes
