/*
 * Turns argv into a CommandLine in two stages. A loop reads the options from left to right,
 * range-checks the numbers and stores the values straight into the result; only then are rules
 * between options checked, such as --script needing --headless, so the order on the command line
 * does not matter. The first mistake ends the parse with one line of text, and fields set before
 * it stay set, so the result is fit for use only after a true return.
 */
#include "app/CommandLine.h"

#include <cstdlib>

namespace {
// Splits at the first 'x' and wants each number to fill its side: the first must stop exactly at
// the 'x', the second at the end of the text. "1280x720" gives 1280 and 720, while "1280x720x2"
// fails because the second number stops at another 'x'. w and h are written only on success, so a
// refused size leaves them as they were.
bool parseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    long a = std::strtol(s.c_str(), &end, 10);
    // For "x720" nothing is converted and end stays at the start, which is also where the 'x'
    // stands, so this check passes; the 0 from strtol is then refused by the lower limit.
    if (end != s.c_str() + x) return false;
    long b = std::strtol(s.c_str() + x + 1, &end, 10);
    // An empty right side, as in "1280x", reads as 0 and falls below 180. The limits are tested
    // while the numbers are still long, so the casts to int lose nothing.
    if (*end != '\0' || a < 320 || b < 180 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
} // namespace

// The limits and defaults in this text are written by hand, not taken from the parser or from
// CommandLine. Whoever changes one there, such as the 256 for --jobs or the 1000 steps, has to
// change it here too.
std::string usageText() {
    return "Usage: sizzlemoor [options]\n"
           "A restaurant time-management game: serve the customers before their patience runs out.\n"
           "\n"
           "Options:\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --fullscreen        play fullscreen\n"
           "  --window WxH        window size in points (default 1280x720)\n"
           "  --profile PATH      keep the player's profile in PATH\n"
           "  --content DIR       load the game content from DIR\n"
           "  --seed N            seed the game's randomness (same seed, same game)\n"
           "  --verbose           print the debug log to standard error\n"
           "  --validate          check the content and pictures, then exit\n"
           "  --headless          no window: read driver commands, answer one JSON line each\n"
           "  --script FILE       with --headless: read the commands from FILE\n"
           "  --demo              open the window and let the bot play, level after level\n"
           "  --balance           play every level headless with the bot and print the balance report;\n"
           "                      exits 1 when a level cannot be won with the upgrades expected by then\n"
           "  --restaurant R      with --balance or --demo: only restaurant R (1 to 8)\n"
           "  --level L           with --balance: only level L (1 to 25) of each restaurant played\n"
           "  --seeds N           with --balance: runs per level and upgrade profile (default 3)\n"
           "  --jobs N            with --balance: play N levels at once, in N processes (1 to 256; default:\n"
           "                      one per core); the report is the same whatever N is\n"
           "  --out FILE          with --balance: write the report to FILE; a FILE ending in .html gets the\n"
           "                      charts, and the tables go beside it with the ending .md\n"
           "  --bench             measure the game's speed and footprint against their targets\n"
           "  --json              with --bench: print the figures as one JSON object\n"
           "  --frames N          close the window after N frames (the benchmark times the window so)\n"
           "  --record FILE       record the play (window or --headless) into FILE, to be replayed\n"
           "  --replay FILE       play a recording back headless; prints its state digest and exits 1\n"
           "                      when it ends in another state than recorded\n"
           "  --monkey            soak the game with random taps, clock jumps, adverts and lives from a seed,\n"
           "                      checking its invariants after every step; exits 1 when a seed fails\n"
           "  --seeds K           with --monkey: seeds N to N+K-1 (N from --seed, default 1)\n"
           "  --steps S           with --monkey: steps per seed (default 1000)\n"
           "  --out DIR           with --monkey: where a failing seed's monkey-SEED.rec goes (default .)\n"
           "  --gallery DIR       draw every screen and popup (window size, default 1280x720) to DIR, with\n"
           "                      an index.html showing them all\n";
}

bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    // With --monkey anywhere, --seeds counts the seeds to soak, and --out names a folder.
    bool monkeyLater = false, stepsGiven = false;
    // --seeds has another field and another limit under --monkey, and it may come first, as in
    // "--seeds 500 --monkey". This pass over all arguments settles its meaning before the main
    // loop meets it.
    for (int i = 1; i < argc; ++i) monkeyLater = monkeyLater || std::string(argv[i]) == "--monkey";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves the loop's own i past it, so the
        // loop does not read the value as an option. The argument is taken whatever it looks like:
        // in "--steps -5" the -5 gets here and is then refused by the range check.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = "option " + a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        // Flags are only noted and the loop goes on, so "--help" followed by an unknown option
        // still fails.
        if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--version") out.version = true;
        else if (a == "--fullscreen") out.fullscreen = true;
        else if (a == "--verbose") out.verbose = true;
        else if (a == "--validate") out.validate = true;
        else if (a == "--headless") out.headless = true;
        else if (a == "--demo") out.demo = true;
        else if (a == "--balance") out.balance = true;
        else if (a == "--bench") out.bench = true;
        else if (a == "--json") out.json = true;
        else if (a == "--monkey") out.monkey = true;
        else if (a == "--steps") {
            if (!value(v)) return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // *end catches trailing text such as "10k", where strtol stops at the 'k'. A number
            // too large for long is clamped to its largest value, and so fails the upper limit as
            // well.
            if (v.empty() || *end != '\0' || n < 1 || n > 100000000) {
                error = "option --steps expects a whole number from 1 to 100000000, not '" + v + "'";
                return false;
            }
            out.monkeySteps = static_cast<int>(n);
            // The step count alone cannot tell whether the option was given, since "--steps 1000"
            // equals the default. The flag lets the check after the loop refuse --steps without
            // --monkey.
            stepsGiven = true;
        } else if (a == "--seeds" && monkeyLater) {
            // This branch has to stand before the shared one below, which also accepts --seeds but
            // stops at 100 and fills the seeds of the balance. With --monkey, "--seeds 500" is
            // taken here; without it, the same text is refused there.
            if (!value(v)) return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || n < 1 || n > 1000000) {
                error = "option --seeds expects a whole number from 1 to 1000000, not '" + v + "'";
                return false;
            }
            out.monkeySeeds = static_cast<int>(n);
        } else if (a == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            long long n = std::strtoll(v.c_str(), &end, 10);
            // 0 is refused because in CommandLine it means that the window has no frame limit.
            if (v.empty() || *end != '\0' || n < 1) {
                error = "option --frames expects a whole number above 0, not '" + v + "'";
                return false;
            }
            out.frames = n;
        } else if (a == "--out") {
            // The path is kept here for either use; after the loop it moves to the monkey's folder
            // if --monkey was given.
            if (!value(out.outPath)) return false;
        } else if (a == "--gallery") {
            if (!value(out.galleryDir)) return false;
        } else if (a == "--restaurant" || a == "--level" || a == "--seeds" || a == "--jobs") {
            if (!value(v)) return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // --seeds is the case left over and gets 100. The chain of conditionals after the
            // check picks the field in the same way: its branches are all int fields, so the
            // result can be assigned to. An option added to this branch needs a case in both
            // chains.
            const long most = a == "--restaurant" ? 8 : a == "--level" ? 25 : a == "--jobs" ? 256 : 100;
            // 0 is refused because for the restaurant, level and jobs fields it stands for "not
            // given".
            if (v.empty() || *end != '\0' || n < 1 || n > most) {
                error = "option " + a + " expects a whole number from 1 to " + std::to_string(most) + ", not '" + v +
                        "'";
                return false;
            }
            (a == "--restaurant" ? out.restaurant
             : a == "--level"    ? out.level
             : a == "--jobs"     ? out.jobs
                                 : out.seeds) = static_cast<int>(n);
        }
        else if (a == "--window") {
            if (!value(v)) return false;
            if (!parseSize(v, out.windowW, out.windowH)) {
                error = "option --window expects WIDTHxHEIGHT, from 320x180 to 16384x16384 (such as 1280x720), not '" +
                        v + "'";
                return false;
            }
        } else if (a == "--profile") {
            if (!value(out.profilePath)) return false;
        } else if (a == "--content") {
            if (!value(out.contentDir)) return false;
        } else if (a == "--script") {
            if (!value(out.scriptPath)) return false;
        } else if (a == "--record") {
            if (!value(out.recordPath)) return false;
        } else if (a == "--replay") {
            if (!value(out.replayPath)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // The test for an empty value matters here, because strtoull turns it into 0, which is
            // a valid seed. The minus sign needs its own test too: strtoull accepts "-1" and wraps
            // it to the largest unsigned value.
            if (v.empty() || *end != '\0' || v[0] == '-') {
                error = "option --seed expects a whole number, not '" + v + "'";
                return false;
            }
            // The field is an optional, so "--seed 0" counts as given, both for the replay check
            // below and when the game is seeded.
            out.seed = n;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return false;
        }
    }
    if (!out.scriptPath.empty() && !out.headless) {
        error = "option --script needs --headless";
        return false;
    }
    if (out.json && !out.bench) {
        error = "option --json needs --bench";
        return false;
    }
    if (out.monkey && !out.outPath.empty()) {
        // The path has to leave outPath, or the next check would refuse "--monkey --out DIR" for
        // lacking --balance.
        out.monkeyOutDir = out.outPath;
        out.outPath.clear();
    } else if (!out.monkey && stepsGiven) {
        error = "option --steps needs --monkey";
        return false;
    }
    if (!out.outPath.empty() && !out.balance) {
        error = "option --out needs --balance";
        return false;
    }
    // Any value the parser accepted is at least 1, so a nonzero count means that --jobs was given.
    if (out.jobs && !out.balance) {
        error = "option --jobs needs --balance";
        return false;
    }
    const bool replay = !out.replayPath.empty();
    // Each mode counts as 1, so a sum above 1 means that two were asked for: "--demo --bench"
    // gives 2 and is refused, while a sum of 0 is the plain window. A new mode that must run alone
    // has to join this sum and the message.
    const int modes = int(out.demo) + int(out.balance) + int(out.bench) + int(out.headless);
    if (modes + int(out.validate) + int(replay) + int(out.monkey) > 1) {
        error = "choose one of --headless, --demo, --balance, --bench, --validate, --replay and --monkey";
        return false;
    }
    // The bot's own decisions and the other modes' runs are not inputs a recording could hold.
    if (!out.recordPath.empty() && (out.demo || out.balance || out.bench || out.validate || replay || out.monkey)) {
        error = "option --record works with the window or --headless only";
        return false;
    }
    // A replay carries its seed and starts from its own profile, never the player's.
    if (replay && (out.seed || !out.profilePath.empty())) {
        error = "option --replay takes its seed and profile from the recording";
        return false;
    }
    return true;
}
