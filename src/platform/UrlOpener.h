#pragma once
// Opens an outside address (a web page or a mailto: link) with the desktop's opener. No shell is ever
// involved: the address reaches the opener as one argument. Until launching is allowed (the window
// run allows it), addresses are only recorded, so tests and headless runs open nothing.
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Hands url to the desktop's opener (or records it); false for an address that is not http(s) or mailto,
/// or when the opener could not be started.
bool openAddress(const std::string& url);

struct UrlOpener {
    /// Whether openAddress starts the desktop's opener (off by default).
    static void setLaunching(bool on);
    static bool launching();
    /// Opens addresses instead of the desktop's opener (a browser page opens them itself); an empty
    /// function restores the desktop's. Returns false when it could not open the address.
    static void setLauncher(std::function<bool(const std::string&)> launcher);
    /// Every address accepted by openAddress this run, oldest first.
    static const std::vector<std::string>& opened();
    static void clearOpened();
};

} // namespace engine
