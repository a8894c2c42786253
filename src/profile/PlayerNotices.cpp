/*
 * Collects notices in one process-wide list until a caller takes them together with those the
 * profile store holds.
 */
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
    // The store logged its lines when it raised them.
    std::vector<std::string> out;
    // The swap empties the shared list as it hands it over, so a line is not returned twice.
    out.swap(pending());
    for (std::string& line : engine::Prefs::store().takeNotices())
        out.push_back(std::move(line));
    return out;
}
