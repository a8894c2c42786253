/*
 * Keeps the log lines in one process-wide list, with a mark separating those already handed out by
 * take() from the newer ones.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
struct State {
    std::vector<std::string> all;
    size_t taken = 0;
    bool verbose = false;
};
State& state() {
    static State s;
    return s;
}
constexpr size_t kKeep = 4000;
} // namespace

void Log::write(const std::string& line) {
    State& s = state();
    if (s.verbose) std::fprintf(stderr, "%s\n", line.c_str());
    s.all.push_back(line);
    if (s.all.size() > kKeep) {
        // Cuts back to half the limit, so the costly erase at the front is rare: the 4001st line
        // drops 2001 and leaves 2000.
        size_t drop = s.all.size() - kKeep / 2;
        s.all.erase(s.all.begin(), s.all.begin() + static_cast<long>(drop));
        // The mark shifts with the erased lines: 3000 becomes 999. If untaken lines were erased
        // too, it stops at 0.
        s.taken = s.taken > drop ? s.taken - drop : 0;
    }
}

std::vector<std::string> Log::take() {
    State& s = state();
    std::vector<std::string> out(s.all.begin() + static_cast<long>(s.taken), s.all.end());
    s.taken = s.all.size();
    return out;
}

const std::vector<std::string>& Log::all() { return state().all; }

bool Log::contains(const std::string& line) {
    auto& a = state().all;
    return std::find(a.begin(), a.end(), line) != a.end();
}

void Log::setVerbose(bool on) { state().verbose = on; }

void Log::clear() {
    state().all.clear();
    state().taken = 0;
}

} // namespace engine
