#pragma once
// One-line messages the player must see about their profile (a file set aside, a save that failed).
// Start-up and the profile store add them; the map shows them.
#include <string>
#include <vector>

class PlayerNotices {
public:
    static void add(const std::string& line);
    /// Pending lines, including those the profile store reported since the last call; clears them.
    static std::vector<std::string> take();
};
