// Fuzz target of the headless driver: an input is a driver script, one command a line, run on a fresh
// game with an in-memory profile (the content is loaded once). Each input is kept cheap: at most kMaxLines commands and kFrameBudget
// frames in all (longer waits are shortened), and screenshots go to a scratch file.
#include "FuzzRun.h"

#include "app/HeadlessDriver.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMaxLines = 120;
constexpr long long kFrameBudget = 1800; // 30 s of game
constexpr int kMaxScreenshots = 1;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

/// The frames a count or a time in seconds asks for, when it is a number; -1 when it is not.
long long framesOf(const std::string& text, bool seconds) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0') return -1;
    if (std::isnan(v) || v > 1e15) return kFrameBudget + 1;
    if (v < 0) return -1;
    return static_cast<long long>(std::ceil(seconds ? v * 60 : v));
}

std::string secondsText(long long frames) { return std::to_string(frames / 60.0); }

/// The line as the driver gets it: a run of frames beyond what is left of the budget is shortened to it.
std::string capped(const std::string& line, long long& budget, int& screenshots) {
    std::vector<std::string> w = words(line);
    if (w.empty()) return line;
    const std::string& cmd = w[0];
    // The argument that asks for frames, whether it counts frames or seconds, and its default.
    size_t at = 0;
    bool seconds = true;
    long long byDefault = 0;
    if (cmd == "frames") at = 1, seconds = false;
    else if (cmd == "wait") at = 1;
    else if (cmd == "until") at = 2, byDefault = 30 * 60;
    else if (cmd == "autoplay") at = 1, byDefault = 1800 * 60;
    else if (cmd == "screenshot") {
        if (++screenshots > kMaxScreenshots) return "";
        return "screenshot " + (fuzzrun::scratch("driver") / "shot.png").string();
    } else {
        budget = std::max(0LL, budget - 1); // scene and tap run one frame
        return line;
    }
    if (at >= w.size() && byDefault == 0) return line; // a usage error
    long long frames = at < w.size() ? framesOf(w[at], seconds) : byDefault;
    if (frames < 0) return line; // refused by the driver, runs nothing
    if (frames <= budget) {
        budget -= frames;
        return line;
    }
    w.resize(at + 1);
    w[at] = seconds ? secondsText(budget) : std::to_string(budget);
    budget = 0;
    std::string out;
    for (const std::string& s : w) out += (out.empty() ? "" : " ") + s;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameApp& app = [] () -> GameApp& {
        std::string error;
        static auto booted = fuzzrun::boot("", error);
        if (!booted) fuzzrun::fault("the shipped content does not boot: " + error);
        return *booted;
    }();
    fuzzrun::freshRun(app);
    std::ostringstream answers;
    HeadlessDriver driver(app, answers);
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    long long budget = kFrameBudget;
    int lines = 0, screenshots = 0;
    for (std::string line; lines < kMaxLines && !driver.quitRequested() && std::getline(script, line); ++lines) {
        std::string command = capped(line, budget, screenshots);
        if (command.empty()) continue;
        driver.execute(command);
    }
    return 0;
}
