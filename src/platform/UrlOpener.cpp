#include "platform/UrlOpener.h"

#include "platform/Log.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

bool launchingOn = false;

std::function<bool(const std::string&)>& launcher() {
    static std::function<bool(const std::string&)> f;
    return f;
}

std::vector<std::string>& openedList() {
    static std::vector<std::string> list;
    return list;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

/// Only the kinds of address the game links to; anything else (an option-like "-x", a file path) is refused.
bool acceptable(const std::string& url) {
    if (!(startsWith(url, "https://") || startsWith(url, "http://") || startsWith(url, "mailto:"))) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

bool launch(const std::string& url) {
#if defined(__unix__) || defined(__APPLE__)
#if defined(__APPLE__)
    const char* opener = "open";
#else
    const char* opener = "xdg-open";
#endif
    // Built before forking: the child only calls what is safe between fork and exec.
    char* argv[] = {const_cast<char*>(opener), const_cast<char*>(url.c_str()), nullptr};
    // Two forks: the middle child exits at once, so the opener is never left behind as a zombie and the
    // game does not wait for the browser.
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(opener, argv);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#else
    (void)url;
    return false;
#endif
}

} // namespace

bool openAddress(const std::string& url) {
    if (!acceptable(url)) {
        Log::write("Refused to open the address: " + url);
        return false;
    }
    openedList().push_back(url);
    if (!launchingOn) return true;
    if (launcher() ? launcher()(url) : launch(url)) return true;
    Log::write("Could not start the desktop's opener for: " + url);
    return false;
}

void UrlOpener::setLaunching(bool on) { launchingOn = on; }
void UrlOpener::setLauncher(std::function<bool(const std::string&)> f) { launcher() = std::move(f); }
bool UrlOpener::launching() { return launchingOn; }
const std::vector<std::string>& UrlOpener::opened() { return openedList(); }
void UrlOpener::clearOpened() { openedList().clear(); }

} // namespace engine
