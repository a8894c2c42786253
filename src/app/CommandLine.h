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
};

/// Parses argv; false with one line in error for an unknown option or a bad value.
bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
std::string usageText();
