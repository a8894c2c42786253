// The level's end screens, its pause popup and its skip button: the screens are hidden until the level
// shows them.
#include "level/customers/RestaurantManager.h"
#include "level/end/GameLost.h"
#include "level/end/GameWin.h"
#include "level/end/PauseGame.h"
#include "level/end/SkipLevelBtn.h"
#include "profile/LevelsSet.h"
#include "scenes/EndScreenKit.h"
#include "scenes/Scenes.h"
#include "platform/Localisation.h"

namespace {

using engine::Node;

const engine::Color kLightBrown{0.55f, 0.33f, 0.15f, 1};

/// The goal icons of a level, one shown by the screen as it opens.
Node* levelTypes(Node* parent, engine::Vec2 pos) {
    // All four icons lie on the same spot and start hidden, so showing two at once would draw one
    // over the other. Each string serves as the node's name and as the picture's name under UI/.
    Node* types = kit::node(parent, "LevelType", pos, {72, 72});
    for (const char* icon : {"coinsIcon", "timerIcon", "noBurn", "noRun"})
        kit::image(types, icon, std::string("UI/") + icon, {0, 0}, {72, 72})->node()->setActive(false);
    return types;
}

std::string levelLabel() {
    // Read once while a screen is built: the label does not follow a later change of the current
    // level.
    return engine::Localisation::format("LevelLabelUpper", {std::to_string(LevelsSet::getCurrentLevelRestaurant())}, "LEVEL {n}");
}

/// A heart with "-1" on a button whose press costs a life.
void costsALife(Node* button, float x) {
    // This only draws the mark; the label moves to -22 to make room for it. With x = 96 the heart
    // covers 73 to 119 of a button that ends at 140.
    kit::image(button, "Heart", "UI/Heart", {x, 2}, {46, 43});
    kit::text(button, "Cost", "-1", {x, 2}, {40, 30}, 20, kit::kCream, kit::kBrown);
    if (Node* label = button->childByName("Text")) label->localPosition.x = -22;
}

// The texts and stars created here are handed to GameWin through its fields. The root's name
// matters too: buildLevelEndScreens looks the finished tree up as "GameWin".
void winScreen(Node* canvas) {
    Node* root = kit::node(canvas, "GameWin", {0, 0}, {1280, 720});
    kit::dim(root, 0.6f);
    Node* p = kit::panel(root, "Panel", "LEVEL COMPLETE!", {800, 560});
    p->localPosition.y = -20;
    auto* win = root->addComponent<GameWin>();

    Node* stars = kit::node(p, "Stars", {0, 140}, {420, 140});
    const struct {
        float x, y, size;
    } places[3] = {{-140, -6, 100}, {0, 12, 132}, {140, -6, 100}};
    for (int i = 0; i < 3; ++i) {
        const auto& s = places[i];
        // Added from left to right, so Star[0] is the left one. The height is 92/96 of the width,
        // 95.8 for a width of 100. The product is taken first, in float; 92 / 96 on its own would
        // be an integer division giving 0.
        win->Star.emplace_back(kit::image(stars, "Star" + std::to_string(i + 1), "UI/StarEmpty", {s.x, s.y},
                                          {s.size, s.size * 92 / 96}));
    }
    win->LevelType = levelTypes(p, {-320, 140});
    // "LEVEL 25" and its longer translations end before the panel's frame.
    kit::text(p, "LevelNumber", levelLabel(), {280, 140}, {160, 40}, 24, kit::kBrown, {0, 0, 0, 0});

    Node* rewards = kit::node(p, "Rewards", {0, 10}, {700, 110});
    win->txtCoins = kit::rewardSlot(rewards, "Coins", {-255, 0}, "UI/Coin", "TxtCoins", kit::kGold);
    win->txtGems = kit::rewardSlot(rewards, "Gems", {-85, 0}, "UI/Gem", "TxtGems", kit::kCream);
    win->txtPinkGems = kit::rewardSlot(rewards, "PinkGems", {85, 0}, "UI/PinkGem", "TxtPinkGems", kit::kCream);
    win->txtXP = kit::rewardSlot(rewards, "XP", {255, 0}, "UI/XP", "TxtXP", kit::kCream);

    Node* stats = kit::node(p, "Stats", {0, -100}, {720, 70});
    win->clientServed = kit::stat(stats, "Served", {-270, 0}, "UI/CustomerIcon", "SERVED", "ClientServed");
    win->coinTips = kit::stat(stats, "Tips", {-90, 0}, "UI/Coin", "TIPS", "CoinTips");
    win->coinsLevel = kit::stat(stats, "Earned", {90, 0}, "UI/Coin", "EARNED", "CoinsLevel");
    win->coinsGlobal = kit::stat(stats, "Wallet", {270, 0}, "UI/Coin", "WALLET", "CoinsGlobal");

    kit::bind(kit::button(p, "Replay", "UI/ButtonBlue", {-250, -205}, {220, 84}, "REPLAY", nullptr), win,
              &GameWin::Replay);
    engine::Button* doubleCoins =
        kit::button(p, "DoubleCoinsBtn", "UI/ButtonOrange", {0, -205}, {220, 84}, "x2", nullptr);
    kit::image(doubleCoins->node(), "Video", "UI/Play", {-60, 4}, {52, 52});
    if (Node* label = doubleCoins->node()->childByName("Text")) {
        label->localPosition.x = 26;
        label->getComponent<engine::Text>()->fontSize = 40;
    }
    // The one bind result that is kept, so that GameWin can reach this button later.
    win->DoubleCoinsBtn = kit::bind(doubleCoins, win, &GameWin::DoubleCoins);
    // Lies in the gap between the stats, which end at -135, and the buttons, which start at -163:
    // 26 high around -148 gives -135 to -161.
    win->Message = kit::text(p, "AdvertMessage", "", {0, -148}, {700, 26}, 19, {0.75f, 0.1f, 0.05f, 1}, {0, 0, 0, 0});
    kit::bind(kit::button(p, "GoNext", "UI/ButtonGreen", {250, -205}, {220, 84}, "NEXT", nullptr), win,
              &GameWin::GoNext);

    root->setActive(false);
}

void loseScreen(Node* canvas) {
    Node* root = kit::node(canvas, "GameLose", {0, 0}, {1280, 720});
    kit::dim(root, 0.6f);
    Node* p = kit::panel(root, "Panel", "LEVEL FAILED", {720, 500});
    p->localPosition.y = -20;
    auto* audio = root->addComponent<engine::AudioSource>();
    audio->clip = "Sound/level_lose";
    audio->playOnAwake = true;
    audio->setVolume(0); // the screen gives it the effect volume as it opens
    auto* lost = root->addComponent<GameLost>();
    // GameLost needs the source to raise the volume from the 0 set above; left at that, the clip
    // would play unheard.
    lost->audio = audio;

    Node* heart = kit::node(p, "LifeLost", {0, 128}, {96, 90});
    kit::image(heart, "Heart", "UI/Heart", {0, 0}, {96, 90});
    kit::text(heart, "Cost", "-1", {0, 4}, {70, 44}, 34, kit::kCream, kit::kBrown);
    lost->LevelType = levelTypes(p, {-280, 128});
    kit::text(p, "LevelNumber", levelLabel(), {250, 128}, {150, 40}, 24, kit::kBrown, {0, 0, 0, 0});
    lost->txtReason = kit::text(p, "Reason", "", {0, 58}, {640, 40}, 28, kLightBrown, {0, 0, 0, 0});

    Node* earned = kit::node(p, "Rewards", {0, -30}, {520, 110});
    // There is no pink gem slot here, so three slots are centred on 0, at the same distance of 170
    // as on the win screen.
    lost->txtCoins = kit::rewardSlot(earned, "Coins", {-170, 0}, "UI/Coin", "TxtCoins", kit::kGold);
    lost->txtGems = kit::rewardSlot(earned, "Gems", {0, 0}, "UI/Gem", "TxtGems", kit::kCream);
    lost->txtXP = kit::rewardSlot(earned, "XP", {170, 0}, "UI/XP", "TxtXP", kit::kCream);

    // Four columns of 170 fill the 680 of this row, as four of 180 fill the 720 on the wider win
    // panel.
    Node* stats = kit::node(p, "Stats", {0, -122}, {680, 70});
    lost->clientServed = kit::stat(stats, "Served", {-255, 0}, "UI/CustomerIcon", "SERVED", "ClientServed");
    lost->coinTips = kit::stat(stats, "Tips", {-85, 0}, "UI/Coin", "TIPS", "CoinTips");
    lost->coinsLevel = kit::stat(stats, "Earned", {85, 0}, "UI/Coin", "EARNED", "CoinsLevel");
    lost->coinsGlobal = kit::stat(stats, "Wallet", {255, 0}, "UI/Coin", "WALLET", "CoinsGlobal");

    kit::bind(kit::button(p, "BackMap", "UI/ButtonBlue", {-140, -200}, {220, 84}, "MAP", nullptr), lost,
              &GameLost::BackMap);
    kit::bind(kit::button(p, "Replay", "UI/ButtonGreen", {140, -200}, {220, 84}, "REPLAY", nullptr), lost,
              &GameLost::Replay);
    root->setActive(false);
}

void pausePopup(Node* canvas) {
    Node* root = kit::node(canvas, "PopupPause", {0, 0}, {1280, 720});
    kit::dim(root);
    Node* p = kit::panel(root, "Panel", "PAUSED", {900, 480});
    // Starts at 60 percent: the 900 by 480 panel measures 540 by 288 until its scale is changed,
    // and PauseGame gets it as Window.
    p->localScale = {0.6f, 0.6f};
    auto* pause = root->addComponent<PauseGame>();
    pause->Window = p;

    kit::text(p, "LevelNumber", levelLabel(), {-200, 140}, {200, 40}, 28, kit::kBrown, {0, 0, 0, 0});
    kit::bind(kit::button(p, "ContinueGame", "UI/ButtonGreen", {-200, 50}, {280, 90}, "RESUME", nullptr), pause,
              &PauseGame::ContinueGame);
    engine::Button* replay = kit::button(p, "replayLevel", "UI/ButtonOrange", {-200, -50}, {280, 90}, "REPLAY", nullptr);
    // REPLAY and MAP both give up the running level and show its price; RESUME carries no heart.
    costsALife(replay->node(), 96);
    kit::bind(replay, pause, &PauseGame::replayLevel);
    engine::Button* map = kit::button(p, "goToMap", "UI/ButtonBlue", {-200, -150}, {280, 90}, "MAP", nullptr);
    costsALife(map->node(), 96);
    kit::bind(map, pause, &PauseGame::goToMap);
    // The volumes and the mutes, at hand while the level waits.
    scenes::addSoundControls(p, {170, 20}); // the mute switches clear of the frame
    root->setActive(false);
}

/// On the right-hand door, below the fourth customer's order bubble and patience bar.
void skipButton(Node* canvas) {
    // Unlike the screens, this is left active when built. At 596 with a width of 80 it ends at
    // 636, 4 inside the right edge of the 1280 wide design.
    engine::Button* b = kit::button(canvas, "SkipLevelBtn", "UI/Skip", {596, 70}, {80, 80}, "", nullptr);
    kit::bind(b, b->node()->addComponent<SkipLevelBtn>(), &SkipLevelBtn::onClick);
}

} // namespace

namespace scenes {

// The order matters: the builders attach their roots to the canvas first, then find picks them up
// by name, although they are inactive by then. A root renamed in its builder has to be renamed
// here too. The manager must not be null, as it is used unchecked.
void buildLevelEndScreens(engine::Node* canvas, RestaurantManager* manager, const std::string& /*sceneName*/) {
    skipButton(canvas);
    winScreen(canvas);
    loseScreen(canvas);
    pausePopup(canvas);
    manager->_gameWin = canvas->find("GameWin");
    manager->_gameLose = canvas->find("GameLose");
    manager->popupPause = canvas->find("PopupPause");
    manager->_CusBuyTime = canvas->world().instantiate("Game/CusBuyTime", canvas);
    // The check covers a template that gave no node; otherwise the offer starts hidden, like the
    // screens.
    if (engine::Node* offer = manager->_CusBuyTime.get()) offer->setActive(false);
}

} // namespace scenes
