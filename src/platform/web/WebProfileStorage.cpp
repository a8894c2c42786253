#include "platform/web/WebProfileStorage.h"

#include "platform/Localisation.h"
#include "platform/Log.h"

#include <emscripten.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The page's side (WebProfileStorage.js) queues the problems, each its kind, a tab and the browser's own
// words; they come over one a line, null when none.
EM_JS(char*, takeStorageProblems, (), {
    const lines = Module["sizzlemoorProfileProblems"].splice(0);
    return lines.length ? allocateUTF8(lines.join("\n")) : 0;
});

namespace web {

namespace {

/// The folder WebProfileStorage.js mounts.
constexpr const char* kFolder = "/profile";

int onCommit(void*) {
    EM_ASM({ Module["sizzlemoorProfileChanged"](); });
    return 0; // let the commit go on
}

/// Runs for every connection SQLite opens; only the kept folder's files need syncing.
int watchConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
    const char* file = sqlite3_db_filename(db, "main");
    const size_t n = std::strlen(kFolder);
    if (file && std::strncmp(file, kFolder, n) == 0 && file[n] == '/') sqlite3_commit_hook(db, onCommit, nullptr);
    return SQLITE_OK;
}

} // namespace

void keepProfileInBrowser() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
    onCommit(nullptr);
}

std::vector<std::string> takeProfileStorageProblems() {
    char* text = takeStorageProblems();
    if (!text) return {};
    std::vector<std::string> out;
    std::string line;
    for (const char* c = text;; ++c) {
        if (*c != '\n' && *c != 0) {
            line += *c;
            continue;
        }
        const size_t tab = line.find('\t');
        const std::string kind = line.substr(0, tab), detail = tab == std::string::npos ? "" : line.substr(tab + 1);
        // The browser's words go to the log; the player reads the game's.
        engine::Log::write("browser storage: " + kind + ": " + detail);
        if (kind == "unread")
            out.push_back(engine::Localisation::format(
                "BrowserProfileUnread", {},
                "The saved profile could not be read from this browser's storage; this game's progress lasts "
                "until the page closes."));
        else
            out.push_back(engine::Localisation::format(
                "BrowserProfileUnsaved", {},
                "Your progress could not be saved on this device; it is kept while the game is open and saving "
                "will be retried."));
        line.clear();
        if (*c == 0) break;
    }
    std::free(text);
    return out;
}

} // namespace web
