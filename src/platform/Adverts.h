#pragma once
// The two local advert networks: interstitial sources and named video placements. A shown advert is a
// house advert of the game's own; here each source only says whether it has one ready.
#include <map>
#include <string>
#include <vector>

namespace engine {

class Adverts {
public:
    /// The sources: "interstitial1".."interstitial3", "videoHigh", "videoMedium", "video".
    static const std::vector<std::string>& sources();
    static bool isKnown(const std::string& source);
    static bool isReady(const std::string& source);
    /// Sets one source, or every source for "all"; false for an unknown source.
    static bool setReady(const std::string& source, bool ready);
};

} // namespace engine
