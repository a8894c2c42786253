/*
 * Keeps one ready flag per advert source in memory, in a map filled from sources() at its first
 * use. setReady changes the flags that isReady reads, and nothing is stored between runs.
 */
#include "platform/Adverts.h"

#include <algorithm>

namespace engine {

namespace {
std::map<std::string, bool>& readiness() {
    // House adverts are always at hand offline, so every source starts ready.
    static std::map<std::string, bool> ready = [] {
        std::map<std::string, bool> m;
        for (const std::string& s : Adverts::sources()) m[s] = true;
        return m;
    }();
    return ready;
}
} // namespace

const std::vector<std::string>& Adverts::sources() {
    static const std::vector<std::string> s{"interstitial1", "interstitial2", "interstitial3",
                                            "videoHigh",     "videoMedium",   "video"};
    return s;
}

bool Adverts::isKnown(const std::string& source) {
    const auto& s = sources();
    return std::find(s.begin(), s.end(), source) != s.end();
}

bool Adverts::isReady(const std::string& source) {
    // Looked up with find, so asking about an unknown source answers false without adding it.
    auto it = readiness().find(source);
    return it != readiness().end() && it->second;
}

bool Adverts::setReady(const std::string& source, bool ready) {
    if (source == "all") {
        for (auto& [k, v] : readiness()) v = ready;
        return true;
    }
    // Checked first, as the map's [] would create an entry for an unknown name.
    if (!isKnown(source)) return false;
    readiness()[source] = ready;
    return true;
}

} // namespace engine
