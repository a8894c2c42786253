#pragma once
// The booster purchase popup "Game/PowerBoosterPopup": sells PowerBoosterValue boosters of one kind for
// PowerBoosterGemPrice gems, in one commit with the gems. While it is open the level stands still; on
// closing it puts back the state the level was in when it opened (a paused level stays paused, an ended
// one stays ended), so it never revives a level.
//
// Scene: the root carries this component; Message is a node with an engine::Text (itself or a child
// "Text"), hidden until a purchase is refused.
#include "data/GameSetting.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

#include <string>
#include <vector>

class PowerBoosterPopup : public engine::Component {
public:
    int PowerBoosterType = 0;                        ///< the kind on sale, from the button that opened it
    engine::Handle<engine::Node> PowerBoosterButton; ///< that button's node (with a PowerBooster)
    /// The kinds' pictures: index 0 candy, 1 universal food, 2 fast boots.
    std::vector<std::string> PowerBoosterImages = {"Game/PowerBoosterCandy", "Game/PowerBoosterUniversalFood",
                                                   "Game/PowerBoosterFastBoots"};
    std::vector<engine::Handle<engine::Image>> PowerBoosterPopupImages; ///< all show the kind's picture
    engine::Handle<engine::Text> PowerBoosterValue, PowerBoosterGemPrice;
    engine::Handle<engine::Text> Title;       ///< the kind's name
    engine::Handle<engine::Text> Description; ///< what the kind does
    engine::Handle<engine::Node> Message;     ///< why a purchase was refused

    /// Stops the level's time and remembers how the level stood; the opening button calls it at once, and
    /// the first frame does it for a popup opened any other way.
    void open();
    void start() override;

    /// Buys the pack when the gems suffice, then closes; otherwise says why and stays.
    void buyPowerBooster();
    /// Closes without buying.
    void ContinueGame();

private:
    void close();
    void showMessage(const std::string& s);
    bool frozen_ = false;
    GameSetting::GameState stateBefore_ = GameSetting::isPlaying;
    float timeScaleBefore_ = 1;
};
