#pragma once
// The kitchen layout of a restaurant scene: on the level's first frame it shows the sources and
// stations the level number allows and unlocks as many units of each station as the player's kitchen
// upgrade level for it, all as the kitchen table of the restaurant says. The scene registers every
// object under its table name; a name the table lays out but nobody registered is reported in one
// line. The layout only shows objects, hides lock overlays and unlocks units; everything is authored
// hidden, locked, with its overlay shown.
#include "platform/Component.h"

#include <map>
#include <string>
#include <vector>

class DishesStates : public engine::Component {
public:
    using Units = std::vector<engine::Handle<engine::Node>>;
    using Single = engine::Handle<engine::Node>;

    /// The units of that table name (cups, pans, lock overlays, portions), unit 1 first.
    Units& units(const std::string& name) { return units_[name]; }
    /// The object of that table name (a station, a source, a topping, the side-order treat).
    Single& single(const std::string& name) { return singles_[name]; }

    /// The level being played within the restaurant; read on the first frame.
    int currentLevel = 0;

    void start() override;

private:
    bool reached(int level) const;
    const Units* findUnits(const char* name);
    /// Unlocks units 1..stored upgrade level from fromLevel on, shown from shownFrom on, hiding as
    /// many lock overlays.
    void unlock(const char* name, const char* upgrade, int fromLevel, int shownFrom,
                const char* lockers = nullptr);
    void showFrom(const char* name, int level);

    std::map<std::string, Units> units_;
    std::map<std::string, Single> singles_;
    int restaurant_ = 0;
    std::vector<std::string> missing_;
};
