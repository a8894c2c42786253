#pragma once
// The win screen: rates the level with stars from the coins earned, settles the level's gem reward,
// counts the rewards up, lights the stars, offers to double coins and gems for an advert and asks for a
// rating every fifth level. Nothing is credited until Next, which records the level once and moves on;
// the wallet shown is the one the player will have then. A game closed on this screen keeps its win.
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/Text.h"

#include <vector>

class GameWin : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> Star; ///< the three stars, lit in order
    engine::Handle<engine::Text> txtCoins, txtGems, txtXP, coinTips, clientServed, coinsLevel, coinsGlobal;
    engine::Handle<engine::Text> txtPinkGems; ///< the pink gem a first win brings: 1, or 0 on a replay
    engine::Handle<engine::Text> Message;     ///< why doubling paid nothing (no advert, or one not watched)
    engine::Handle<engine::Node> LevelType;
    engine::Handle<engine::Button> DoubleCoinsBtn;
    std::string litStarPicture = "UI/Star";

    /// Stars for coins c against the three targets: 3, 2, 1, or 0 below the first (a skipped level).
    static int starsFor(int c, int star1, int star2, int star3);
    /// Writes the rating to Current_Stars and the gem reward it leaves (never below 0) to Current_Gems.
    static void rateLevel();

    void start() override;

    /// The win of a game closed on its win screen: the screen stores it as it opens, Next and Replay
    /// settle it, and the next start records it as Next would have ("PendingWin": restaurant, level,
    /// stars, coins, experience, gems, customers, dishes). False when none was left.
    static constexpr const char* kPendingWin = "PendingWin";
    static bool settlePendingWin();

    void GoNext();
    void Replay();
    void DoubleCoins();
    void OnNextBtnClick();

private:
    /// Rates the level once, on the first frame or on a press that comes before it.
    void settle();
    /// What recording this play adds: all of it on a first win, the differences on a better replay, nothing
    /// on one with no more stars.
    struct Credit {
        bool record = false, first = false;
        int coins = 0, gems = 0, xp = 0, customers = 0, dishes = 0;
    };
    static Credit credit();
    static void recordWin();
    /// The level after the win is the one to play next (or the new restaurant is announced); true when
    /// the next level opens straight away rather than the map.
    static bool advance(int r, int l);
    void storePending();
    /// The wallet as it will be once this win is paid (the win is credited on Next).
    void showWallet();
    void moveOn();
    engine::Routine countUp(engine::Handle<engine::Text> text, int target, float duration);
    engine::Routine lightStars(int stars);
    void lightStar(size_t i);
    bool settled_ = false;
    void say(const std::string& term);
    bool doubling_ = false; ///< an advert for doubling is on screen
    bool nextPressed_ = false; ///< Next acts once: a second press while the map loads changes nothing
};
