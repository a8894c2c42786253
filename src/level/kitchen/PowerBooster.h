#pragma once
// One power booster button of the level's top bar: candy refills every waiting customer's patience,
// universal food makes the plates the chef holds serve any ordered dish, fast boots make the chef walk
// faster for the rest of the level. Each use takes one from its stored count; at 0 the button opens the
// purchase popup "Game/PowerBoosterPopup" instead. A use that would change nothing spends nothing and
// says why in the bar's hint.
//
// Scene: the button's node carries an engine::Button bound here when it wakes; PowerBoosterNbr is the
// count label (a node with an engine::Text, itself or a child "Text"), PowerBoosterPlus the buy badge,
// Hint a node with an engine::Text below the bar, shared by the three buttons.
#include "platform/Component.h"

#include <string>

class mainCharacter;

class PowerBooster : public engine::Component {
public:
    enum Type { Candy = 1, UniversalFood = 2, FastBoots = 3 };

    int PowerBoosterType = Candy;
    int BoosterValue = 0; ///< the count the button shows
    engine::Handle<engine::Node> PowerBoosterNbr;
    engine::Handle<engine::Node> PowerBoosterPlus;
    engine::Handle<engine::Node> mainCharacter; ///< the chef's node; looked up by tag when not set
    engine::Handle<engine::Node> Hint;
    float hintSeconds = 2.5f; ///< real seconds a hint stays

    /// The stored count of a kind ("PowerBoosterCandy", ...); empty for a type outside 1 to 3.
    static std::string storedKey(int type);

    void awake() override;
    void start() override;

    /// Runs the use of this button's kind.
    void Use();
    void UseCandy();
    void UseUniversalFood();
    void UseFastBoots();
    /// Shows the stored count, or the buy badge at 0 or less.
    void SetBoosterData();

    /// The hint shown last by a booster button, while it shows ("" otherwise).
    std::string hintShown() const;

private:
    bool levelOver() const;
    /// Takes one from the stored count and refreshes the button.
    void spend(int stored);
    void openPurchasePopup();
    void say(const std::string& term);
    ::mainCharacter* chef() const;
    int hintSerial_ = 0;
};
