#include "profile/PlayerNotices.h"

#include "platform/Log.h"
#include "platform/ProfileStore.h"

namespace {
std::vector<std::string>& pending() {
    static std::vector<std::string> lines;
    return lines;
}
} // namespace

void PlayerNotices::add(const std::string& line) {
    engine::Log::write(line);
    pending().push_back(line);
}

std::vector<std::string> PlayerNotices::take() {
    for (const std::string& line : engine::Prefs::store().takeNotices()) add(line);
    std::vector<std::string> out;
    out.swap(pending());
    return out;
}
