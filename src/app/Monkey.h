#pragma once
// The monkey soak: from a seed, a bounded number of random steps on whatever the screen shows (a tap on
// a shown object, given as a press and a release at its screen point, the wall clock moved, adverts and
// lives switched, time let run), with the game's invariants checked after every step. A failing seed
// is written as a recording of its steps, monkey-SEED.rec, that replays them.
#include "platform/World.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct MonkeyOptions {
    uint64_t seed = 1;
    int seeds = 1;
    int steps = 1000;
    std::string outDir = ".";  ///< where failing seeds leave their recording
    std::string contentDir;    ///< empty: the game's own content
    double frameBoundMs = 250; ///< the longest a frame may take, in wall milliseconds (half of it computing)
};

struct MonkeyRun {
    uint64_t seed = 0;
    bool passed = false;
    int stepsRun = 0;
    long long frames = 0;
    double maxFrameMs = 0;    ///< the longest frame, wall time
    double maxFrameCpuMs = 0; ///< the most processor time a frame took
    long long stalledFrames =
        0; ///< frames over the bound that spent it waiting for the machine, not computing
    double wallSeconds = 0;
    std::string failure;                ///< the invariant broken (empty when passed)
    std::vector<std::string> recording; ///< the recording's lines, as written
    std::string recordingPath;          ///< the file written for a failure (empty when passed)
};

/// Soaks one seed on a fresh game whose profile is a file in a temporary folder.
MonkeyRun soakSeed(const MonkeyOptions& options, uint64_t seed);

/// Soaks seeds seed .. seed+seeds-1, one summary line each and a final line; 0 when every seed passed.
int runMonkey(const MonkeyOptions& options, std::ostream& out);

namespace monkey {

/// A negative coin, gem, life or booster balance, as "GlobalCoins = -3"; empty when none.
std::string negativeBalance();

/// Differences between the profile file at path, read by its own read-only connection, and the store in
/// memory: one line per key that differs; empty when they are equal.
std::vector<std::string> profileDifferences(const std::string& path);

/// Shown modal popups: the shown objects with a shown full-screen "Dim" child that covers taps, outermost
/// only (a card a popup opens within itself belongs to it).
std::vector<engine::Node*> shownPopups(engine::World& w);

/// A shown control of the popup that closes or leaves it and that a tap at its screen point reaches.
engine::Node* reachableExit(engine::World& w, engine::Node* popup);

} // namespace monkey
