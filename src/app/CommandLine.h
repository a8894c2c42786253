#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
    bool help = false, version = false;
    bool fullscreen = false;
    int windowW = 1280, windowH = 720;
    std::string profilePath;  ///< empty: the player's data folder (window) or memory (headless)
    std::string contentDir;   ///< empty: found next to the program or in the source tree
    std::optional<uint64_t> seed;
    bool verbose = false;
    bool validate = false;
    bool headless = false;
    std::string scriptPath;   ///< headless commands; empty: standard input
    bool demo = false;        ///< a window in which the bot plays
    bool balance = false;     ///< the balance report of every level, played by the bot
    int restaurant = 0;       ///< --balance and --demo: one restaurant (1..8); 0: every one (demo: the first)
    int level = 0;            ///< --balance: one level (1..25) of each restaurant; 0: every one
    int seeds = 3;            ///< --balance: runs per level and profile
    int jobs = 0;             ///< --balance: plays at once, each in a process of its own; 0: one per core
    std::string outPath;      ///< --balance: where the report goes (a .html name: the charts); empty: standard output
    bool bench = false;       ///< the speed and footprint benchmark
    std::string galleryDir;   ///< every screen as a PNG in this folder, with an index page
    bool json = false;        ///< --bench: one JSON object
    std::string recordPath;   ///< the window's or the driver's play is recorded into this file
    std::string replayPath;   ///< a recording played back headless
    long long frames = 0;     ///< the window closes itself after this many frames; 0: when the player closes it
    // The monkey soak: random steps on every screen with the invariants checked after each.
    bool monkey = false;
    int monkeySeeds = 1;         ///< --monkey --seeds K: seeds N .. N+K-1
    int monkeySteps = 1000;      ///< --monkey --steps S
    std::string monkeyOutDir = "."; ///< --monkey --out DIR: where failing seeds leave monkey-SEED.rec
};

/// Parses argv; false with one line in error for an unknown option or a bad value.
bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
std::string usageText();
